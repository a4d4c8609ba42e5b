// The result of a computation as plain text, and the messages of the error catalogue.
#pragma once

#include "kernel/section.h"

#include <optional>
#include <string>
#include <string_view>

namespace vx::kernel {

/// The list of all values and plates.
std::string valueList(const SectionResult& result);

/// The framed report of `error` with its `message`.
std::string errorReport(const calcErrorRecord& error, std::string_view message);

/// The message that the text of a `catalogue` has for the first three codes of `error`, if any, with the column before
/// it: mostly the blank that parts it from the codes.
std::optional<std::string> catalogueMessage(std::string_view catalogue, const calcErrorRecord& error);

} // namespace vx::kernel
