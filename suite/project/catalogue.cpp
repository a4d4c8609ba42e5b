// The catalogue `cpr00000.000` of a drive's projects.
#include "suite/project/catalogue.h"

#include "base/format.h"
#include "base/records.h"
#include "platform/os/files.h"
#include "suite/project/position_record.h"

namespace vx {
namespace {

constexpr std::string_view nameKey = "$NAME:";
constexpr std::string_view folderKey = "$PFAD:";
constexpr int valueColumn = 20;
// Where the project's folder begins in "D:\VESTRIX\W3\D1\".
constexpr int folderColumn = 12;

std::string folderAt(std::string_view text, int column) {
    return upperCase(columns(text, column, column + 2));
}

std::string nameIn(std::string_view line) {
    return std::string(trimRight(columns(line, valueColumn, valueColumn + ProjectCatalogue::nameLength - 1)));
}

std::string keyLine(std::string_view key, std::string_view value) {
    return padded(key, valueColumn - 1).append(value);
}

} // namespace

std::string cataloguePath(char drive) {
    return drive + std::string(":\\VESTRIX\\cpr00000.000");
}

ProjectCatalogue ProjectCatalogue::parse(std::string_view bytes) {
    ProjectCatalogue catalogue;
    catalogue.lines_ = splitLines(bytes);
    return catalogue;
}

std::string ProjectCatalogue::write() const {
    return joinLines(lines_);
}

ProjectCatalogue ProjectCatalogue::load(char drive) {
    return parse(os::readFileIfExists(cataloguePath(drive)).value_or(""));
}

std::vector<ProjectCatalogue::Entry> ProjectCatalogue::entries() const {
    std::vector<Entry> found;
    std::string name;
    for (const std::string& line : lines_) {
        if (line.starts_with(nameKey))
            name = nameIn(line);
        else if (line.starts_with(folderKey))
            found.push_back({name, folderAt(line, valueColumn)});
    }
    return found;
}

std::string ProjectCatalogue::nameOf(std::string_view projectDirectory) const {
    for (const Entry& entry : entries())
        if (entry.folder == folderAt(projectDirectory, folderColumn))
            return entry.name;
    return {};
}

std::optional<int> ProjectCatalogue::numberOf(std::string_view name) const {
    for (const Entry& entry : entries())
        if (entry.name == trimRight(name.substr(0, nameLength)))
            return parseInteger(entry.folder.substr(1, entry.folder.ends_with('\\') ? 1 : 2));
    return std::nullopt;
}

void ProjectCatalogue::add(int number, std::string_view name, const os::LocalTime& created) {
    const std::string folder = "W" + std::to_string(number) + "\\";
    // A project that was deleted by hand has left its entry behind. Without a folder, that no longer counts.
    std::string owner;
    std::erase_if(lines_, [&](const std::string& line) {
        if (line.starts_with(nameKey))
            owner = nameIn(line);
        return line.starts_with(folderKey) && (owner == name || folderAt(line, valueColumn) == folderAt(folder, 1));
    });
    lines_.insert(lines_.end(),
                  {keyLine(nameKey, name), keyLine(folderKey, folder), keyLine(createdKey, storedDateForm(created)),
                   keyLine(changedKey, storedDateForm(created))});
}

} // namespace vx
