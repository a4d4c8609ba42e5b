// Keeps exceptions from crossing the C interface of the suite's libraries, and texts within the callers' buffers.
#pragma once

#include <cstddef>
#include <exception>
#include <string_view>

namespace vx {

/// The result of `work`, or `failure` when it throws.
template <typename Result, typename Work>
Result resultOr(Result failure, const Work& work) noexcept {
    try {
        return work();
    } catch (const std::exception&) {
        return failure;
    }
}

/// Whether `work` ran to its end.
template <typename Work>
bool attempt(const Work& work) noexcept {
    return resultOr(false, [&] {
        work();
        return true;
    });
}

/// Copies `text` into a caller's buffer of `size` bytes, cut to fit and NUL-terminated. Returns the characters copied.
inline std::size_t copyOut(std::string_view text, char* buffer, std::size_t size) {
    const std::size_t length = text.copy(buffer, size - 1);
    buffer[length] = '\0';
    return length;
}

} // namespace vx
