// Help files: the input is two index records, then the text. Whatever is found fits the screen.
#include "tests/support/fuzz.h"

#include "framework/helpfile/help_file.h"

#include <cstdlib>

void fuzz(std::string_view input) {
    const std::string_view index = input.substr(0, 56);
    const vx::HelpFiles files{std::string(index), std::string(input.substr(index.size()))};
    for (const auto& entry :
         {vx::parseHelpText(files, 1), vx::parseHelpText(files, -1), vx::parseHelpPicture(index, 2)})
        if (entry && (!vx::fitsMaskArea(entry->window) || std::ssize(entry->lines) > entry->window.rows))
            std::abort();
}
