// Turns the UTF-8 source of an error catalogue into the installed file: DOS code page, no comments.
#include "base/code_page.h"
#include "base/error.h"
#include "base/records.h"
#include "data/support/build_files.h"

#include <regex>

namespace vx {
namespace {

std::string compileCatalogue(const std::string& source) {
    // The results program reads the codes by column and prints 66 characters of the text.
    const std::regex layout(R"(\d{4} \d (  \d| [1-9]\d|[1-9]\d\d)   [^ ].{0,65})");
    std::vector<std::string> catalogue;
    for (const std::string& line : splitLines(source)) {
        if (line.empty() || line.starts_with("//"))
            continue;
        if (!fitsDos(line) || !std::regex_match(toDos(line), layout))
            throw DataError("not \"1004 2 105   text\" with at most 66 DOS characters: " + line);
        catalogue.push_back(toDos(line));
    }
    return joinLines(catalogue);
}

} // namespace
} // namespace vx

int main(int argc, char** argv) {
    return vx::runConverter(argc, argv, vx::compileCatalogue);
}
