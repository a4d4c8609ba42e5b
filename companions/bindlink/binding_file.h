// A position's file of load bindings; see docs/formats/load_binding.md.
#pragma once

#include "companions/bindlink/bindlink.h"

#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct StoredBinding {
    LoadBindRecord record{};
    std::string sourcePath; ///< DOS text
};

/// Throws `DataError` for another format or version, a wrong length, or a factor or value that is no number.
std::vector<StoredBinding> parseBindingFile(std::string_view bytes);
std::string writeBindingFile(const std::vector<StoredBinding>& bindings);

} // namespace vx
