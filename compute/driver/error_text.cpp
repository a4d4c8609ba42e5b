// The texts of the computation's error codes.
#include "compute/driver/error_text.h"

#include "compute/driver/failures.h"
#include "kernel/faults.h"
#include "kernel/text_list.h"
#include "platform/os/files.h"

namespace vx::compute {

std::optional<std::string> errorText(const calcErrorRecord& error) {
    constexpr std::pair<int, std::string_view> catalogues[] = {
        {driverCatalogue, "sxverte.err"}, {kernel::kernelCatalogue, "velmor.err"}, {solidCatalogue, "dickqs.err"}};
    for (const auto& [code, file] : catalogues)
        if (code == error.code1) {
            // The kernel's lookup keeps the blank before a message; the lists print the text alone.
            std::optional<std::string> text = kernel::catalogueMessage(os::readFile(file), error);
            if (text)
                text->erase(0, text->find_first_not_of(' '));
            return text;
        }
    return std::nullopt;
}

} // namespace vx::compute
