// The build's converter: readable mask and help sources to the installed files.
#include "base/error.h"
#include "data/converters/help_source.h"
#include "data/converters/mask_source.h"
#include "data/support/build_files.h"

#include <iostream>

// Reads all sources into memory, compiles them as masks or as help according to the first
// argument, and writes the result. A standard exception ends the run with its message on the error
// stream and exit code 1.
int main(int argc, char** argv) try {
    const std::string_view kind = argc > 2 ? argv[1] : "";
    if (kind != "masks" && kind != "help")
        throw vx::Error("usage: convert_data masks FILE.msk SOURCE...\n       convert_data help BASE SOURCE...");
    const std::filesystem::path output = argv[2];
    std::vector<vx::Source> sources;
    for (int argument = 3; argument < argc; ++argument)
        sources.push_back({argv[argument], vx::readSourceFile(argv[argument])});

    if (kind == "masks") {
        vx::writeOutputFile(output, vx::writeMaskFile(vx::compileMasks(sources)));
    } else {
        // Everything is compiled before the first file is written, so a fault in a source leaves
        // the existing files as they were.
        for (const auto& [name, bytes] : vx::compileHelp(output.filename().string(), sources))
            vx::writeOutputFile(output.parent_path() / name, bytes);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
