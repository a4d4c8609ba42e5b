// The viewer's command line, and the way from names to a list file.
#include "companions/viewer/pages/request.h"

#include "base/code_page.h"
#include "framework/files/path_file.h"
#include "framework/files/position_names.h"
#include "framework/positions/position.h"
#include "platform/os/files.h"
#include "suite/project/catalogue.h"
#include "suite/project/position_list.h"

#include <algorithm>

namespace vx::viewer {

namespace {

// Turns the arguments into a Request, and the names of a project and a position into the place of
// a list file. The drive letter leads to a catalogue, the catalogue to the project's directory,
// and the position's place in that directory's list to the number in the file name. One fixed pair
// of names bypasses all this and leads to the program folder. Project and position stay DOS text
// throughout and are converted only for messages.
constexpr std::string_view libraryProject = "c:\\vestrix";
// Serves as position name, as file name and as the whole text handed to a running viewer.
constexpr std::string_view libraryList = "druck.lst";
/// "C:\" in front of a project's name.
constexpr std::size_t driveLength = 3;

Error usageError(const std::string& complaint) {
    return Error(complaint + "\nAufruf: Lister32 [/p] [/s PROGRAMM] /prj LAUFWERK:\\PROJEKT /pos POSITION");
}

// The project name stays empty and the position unset; loadReport and defaultImprint go by the
// missing position.
ListLocation libraryLocation() {
    return {std::string(programFolder), std::string(libraryList), "druck.pdf"};
}

std::string currentProjectDirectory() {
    try {
        // An empty result starts with no drive letter, so findProject then skips the current
        // project.
        return PathFile::load().entry(PathGroup::Project);
    } catch (const Error&) {
        return {}; // the catalogue alone will do
    }
}

/// The directory of the project "C:\name".
std::optional<std::string> findProject(std::string_view project) {
    // "C:\" alone passes, with an empty project name; "C:" is too short.
    if (project.size() < driveLength || project.substr(1, 2) != ":\\")
        return std::nullopt;
    const char drive = upperCase(project).front();
    const std::string_view name = project.substr(driveLength);
    const ProjectCatalogue catalogue = ProjectCatalogue::load(drive);
    // Two projects may bear one name, or none: then it is the current one that has just printed.
    const std::string current = currentProjectDirectory();
    // The catalogue covers one drive, so it is asked only about a current directory on that drive.
    if (upperCase(current).starts_with(drive) && catalogue.nameOf(current) == name)
        return current;
    if (const auto number = catalogue.numberOf(name))
        return projectDirectoryOf(drive, *number);
    return std::nullopt;
}

/// A name that had to be changed gets the position's number, so that "1/2" and "1:2" do not share a file.
std::string pdfNameOf(std::string_view position, int number) {
    std::string name(position);
    std::ranges::replace_if(
        name,
        [](char character) {
            // Between two letters the character is judged for itself, not as a name that consists
            // of it alone.
            return !os::isPlainName(std::string{'x', character, 'x'});
        },
        '_');
    return name + (name == position ? "" : "-" + std::to_string(number)) + ".pdf";
}

} // namespace

Request parseRequest(const std::vector<std::string>& arguments) {
    Request request;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string option = lowerCase(*argument);
        // Moves the loop's own iterator on, so the value is not read as an option afterwards. It
        // is taken whatever it looks like: "/s /p" names "/p" as the successor.
        const auto value = [&] {
            if (++argument == arguments.end())
                throw usageError("Hinter " + option + " fehlt die Angabe.");
            return *argument;
        };
        if (option == "/p")
            request.printAtOnce = true;
        else if (option == "/s")
            request.successor = trim(value());
        else if (option == "/prj")
            request.project = toDos(value());
        else if (option == "/pos")
            request.position = toDos(value());
        else
            throw usageError("\"" + *argument + "\" ist unbekannt.");
    }
    if (request.project.empty() || isBlank(request.position))
        throw usageError("Projekt und Position müssen angegeben werden.");
    return request;
}

void enterProgramFolder() {
    // The test without a drive letter applies to the current drive; if it fails, "C:" is put in
    // front.
    const bool onOwnDrive = os::currentDirectory() && os::isDirectory(programFolder);
    os::changeDirectory(std::string(onOwnDrive ? "" : "C:").append(programFolder));
}

ListLocation locateList(std::string_view project, std::string_view position) {
    position = trimRight(position);
    if (equalsIgnoringCase(project, libraryProject) && equalsIgnoringCase(position, libraryList))
        return libraryLocation();

    const auto directory = findProject(project);
    if (!directory)
        throw Error("Das Projekt \"" + fromDos(project) + "\" steht nicht im Projektkatalog.");
    const std::vector<PositionRecord> records = readPositionList(*directory);
    // Case counts here, unlike in the library's names, and the first of several equal names wins.
    const auto record = std::ranges::find(records, position, [](auto& r) { return r.text(PositionRecord::name); });
    if (record == records.end() || position.empty())
        throw Error("Im Projekt \"" + fromDos(project) + "\" gibt es keine Position \"" + fromDos(position) + "\".");
    // Numbers count from 1 in the order of the position list, so the third record has number 3.
    const int number = static_cast<int>(record - records.begin()) + 1;
    return {*directory, Posnsr(number, fileKind::list), pdfNameOf(position, number),
            std::string(project.substr(driveLength)), *record};
}

// Borders are tried from the left: "C:\A\B\C" is first project "C:\A" with position "B\C", then
// "C:\A\B" with "C". The first known project decides.
ListLocation locateHandedOverList(std::string_view text) {
    if (equalsIgnoringCase(text, libraryList))
        return libraryLocation();
    // Either name may hold a backslash of its own.
    for (std::size_t end = text.find('\\', driveLength); end != text.npos; end = text.find('\\', end + 1))
        if (findProject(text.substr(0, end)))
            return locateList(text.substr(0, end), text.substr(end + 1));
    throw Error("Zur Liste \"" + fromDos(text) + "\" steht kein Projekt im Projektkatalog.");
}

} // namespace vx::viewer
