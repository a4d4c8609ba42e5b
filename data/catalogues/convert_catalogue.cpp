// Turns the UTF-8 source of an error catalogue into the installed file: DOS code page, no comments.
#include "base/code_page.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: convert_catalogue SOURCE CATALOGUE\n";
        return 2;
    }
    // The results program reads the codes by column and prints 66 characters of the text.
    const std::regex layout(R"(\d{4} \d (  \d| [1-9]\d|[1-9]\d\d)   [^ ].{0,65})");
    std::ifstream source(argv[1]);
    std::string catalogue;
    for (std::string line; std::getline(source, line);) {
        if (line.empty() || line.starts_with("//"))
            continue;
        if (!vx::fitsDos(line) || !std::regex_match(vx::toDos(line), layout)) {
            std::cerr << argv[1] << ": not \"1004 2 105   text\" with at most 66 DOS characters: " << line << '\n';
            return 1;
        }
        catalogue += vx::toDos(line) + "\r\n";
    }
    std::filesystem::create_directories(std::filesystem::absolute(argv[2]).parent_path());
    if (!source.eof() || !(std::ofstream(argv[2], std::ios::binary) << catalogue << std::flush)) {
        std::cerr << "cannot turn " << argv[1] << " into " << argv[2] << '\n';
        return 1;
    }
}
