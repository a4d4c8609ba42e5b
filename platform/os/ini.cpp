// INI files, through SimpleIni.
#include "platform/os/ini.h"

#include "base/code_page.h"
#include "base/format.h"
#include "platform/os/host_files.h"
#include "platform/os/paths.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace vx::os {
namespace {

// Parses the whole file anew for each call, so nothing is cached and a change on disk shows at the
// next read. Each access pairs a host path with the name that errors use and goes through `load`;
// a write changes the key in the parsed copy and replaces the file with the result.
HostFile iniFile(std::string_view file) {
    return {installationRoot() / file, toDos(file)};
}

void load(CSimpleIniA& ini, const HostFile& file) {
    // A missing file counts as empty text: a read then finds no key, and a write starts from
    // nothing.
    if (ini.LoadData(readHostFile(file).value_or("")) < 0)
        throw FileError(file.name, "Die Einstellungen sind nicht lesbar.");
}

std::optional<std::string> valueOf(const HostFile& file, std::string_view section, std::string_view key) {
    CSimpleIniA ini;
    load(ini, file);
    // The pointer leads into `ini`, which ends with this function, so the value is returned as a
    // copy.
    const char* value = ini.GetValue(std::string(section).c_str(), std::string(key).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

std::optional<std::string> readIni(std::string_view file, std::string_view section, std::string_view key) {
    return valueOf(iniFile(file), section, key);
}

std::optional<std::string> readIniAt(std::string_view dosPath, std::string_view section, std::string_view key) {
    return valueOf({hostPath(dosPath), std::string(dosPath)}, section, key);
}

int readIniInteger(std::string_view file, std::string_view section, std::string_view key, int fallback) {
    return parseInteger(readIni(file, section, key).value_or("")).value_or(fallback);
}

void writeIni(std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
    CSimpleIniA ini;
    // Saves `key=value` without blanks around the equals sign.
    ini.SetSpaces(false);
    load(ini, iniFile(file));
    std::string text;
    if (ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), std::string(value).c_str()) < 0 ||
        ini.Save(text) < 0)
        throw FileError(toDos(file), "Die Einstellung lässt sich nicht eintragen.");
    replaceHostFile(iniFile(file), text);
}

} // namespace vx::os
