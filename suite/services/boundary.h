// Keeps exceptions from crossing the C interface of the suite's libraries.
#pragma once

#include <exception>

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

} // namespace vx
