// The build's converter: readable mask and help sources to the installed files.
#include "base/error.h"
#include "data/converters/help_source.h"
#include "data/converters/mask_source.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

// These are paths of the build tree, not DOS paths of an installation.
vx::Source readSource(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw vx::Error(path + ": cannot be read");
    return {path, {std::istreambuf_iterator<char>(file), {}}};
}

void writeOutput(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush))
        throw vx::Error(path.string() + ": cannot be written");
}

} // namespace

int main(int argc, char** argv) try {
    const std::string_view kind = argc > 2 ? argv[1] : "";
    if (kind != "masks" && kind != "help")
        throw vx::Error("usage: convert_data masks FILE.msk SOURCE...\n       convert_data help BASE SOURCE...");
    const std::filesystem::path output = argv[2];
    std::vector<vx::Source> sources;
    for (int argument = 3; argument < argc; ++argument)
        sources.push_back(readSource(argv[argument]));

    if (kind == "masks") {
        writeOutput(output, vx::writeMaskFile(vx::compileMasks(sources)));
    } else {
        for (const auto& [name, bytes] : vx::compileHelp(output.filename().string(), sources))
            writeOutput(output.parent_path() / name, bytes);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
