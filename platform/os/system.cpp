// The user, the time and the machine.
#include "platform/os/system.h"

#include <array>
#include <clocale>
#include <cstdlib>

#include <langinfo.h>
#include <pwd.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace vx::os {

LocalTime localTime(std::time_t time) {
    std::tm parts{};
    ::localtime_r(&time, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

std::string userName() {
    for (const char* variable : {"LOGNAME", "USER"})
        if (const std::optional<std::string> name = environmentVariable(variable))
            return *name;
    passwd account{};
    passwd* found = nullptr;
    std::array<char, 4096> texts{};
    ::getpwuid_r(::getuid(), &account, texts.data(), texts.size(), &found);
    return found ? found->pw_name : "uid" + std::to_string(::getuid());
}

char decimalSeparator() {
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale)
        return '.';
    const char separator = *::nl_langinfo_l(RADIXCHAR, locale);
    ::freelocale(locale);
    return separator == ',' ? ',' : '.';
}

Memory memory() {
    struct sysinfo info {};
    ::sysinfo(&info);
    return {std::uint64_t{info.totalram} * info.mem_unit, std::uint64_t{info.freeram} * info.mem_unit};
}

} // namespace vx::os
