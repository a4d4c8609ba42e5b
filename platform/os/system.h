// What the machine knows of the user, the time and itself.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace vx::os {

struct LocalTime {
    int year = 1900;
    int month = 1; ///< 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalTime&) const = default;
};

LocalTime localTime(std::time_t time = std::time(nullptr));

/// An environment variable, unless it is missing or empty.
std::optional<std::string> environmentVariable(const char* name);

/// The login name in UTF-8: $LOGNAME, else $USER, else that of the account.
std::string userName();

/// The decimal separator of the user's locale. The process's own locale is not touched.
char decimalSeparator();

struct Memory {
    std::uint64_t total = 0; ///< bytes
    std::uint64_t free = 0;
};

Memory memory();

} // namespace vx::os
