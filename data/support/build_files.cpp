// What the build's converters share.
#include "data/support/build_files.h"

#include "base/error.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace vx {

// Carries one file through a conversion in memory: it is read whole, converted, and only then is
// the output opened, so a source that fails to convert leaves an older output as it was. Binary
// mode on both sides keeps the bytes free of line-end translation.
std::string readSourceFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Error(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeOutputFile(const std::filesystem::path& path, const std::string& bytes) {
    // `absolute` gives a bare file name such as `zgra.dat` a parent directory; without it the path
    // to create would be empty.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the test: a full disk may show only when the buffer is written, and the
    // destructor could not report it.
    if (!(file << bytes << std::flush))
        throw Error(path.string() + ": cannot be written");
}

int runConverter(int argc, char** argv, const std::function<std::string(const std::string& source)>& convert) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " SOURCE OUTPUT\n";
        // 2 marks a wrong call, 1 a failed conversion.
        return 2;
    }
    try {
        writeOutputFile(argv[2], convert(readSourceFile(argv[1])));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace vx
