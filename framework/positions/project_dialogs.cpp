// The dialogs "Aktuelles Projekt" and "Projekt wechseln" of the frame menu.
#include "framework/positions/project_dialogs.h"

#include "base/code_page.h"
#include "framework/batch/batch_values.h"
#include "framework/files/path_file.h"
#include "framework/positions/project_folders.h"
#include "platform/os/paths.h"
#include "suite/resources/resources.h"

namespace vx {
namespace {

// Controls of the two dialogs.
constexpr int changeButton = 3;
constexpr int nameLabel = 1009;
constexpr int driveLabel = 1010;
constexpr int driveList = 1010;
constexpr int projectList = 1011;

void showDrives(window::Dialog& dialog, const std::string& drives, char chosen) {
    std::vector<std::string> entries;
    for (const char drive : drives)
        entries.push_back(std::string("[-") + drive + "-]");
    const std::size_t place = drives.find(chosen);
    dialog.setEntries(driveList, entries, place == std::string::npos ? std::nullopt : std::optional<int>(place));
}

/// Selects project `chosen`, or without one the first.
void showProjects(window::Dialog& dialog, const std::vector<ProjectFolder>& projects, std::optional<int> chosen) {
    std::vector<std::string> entries;
    std::optional<int> selected;
    for (const ProjectFolder& project : projects) {
        if (project.number == chosen.value_or(projects.front().number))
            selected = static_cast<int>(entries.size());
        entries.push_back(fromDos(project.name));
    }
    dialog.setEntries(projectList, entries, selected);
}

/// The project that the user confirms, if any.
std::optional<ProjectFolder> changeProjectProc(const ProjectFolder& chosen) {
    const auto dialog = createDialog(DialogId::ChangeProject);
    const std::string drives = drivesWithProjects();
    std::vector<ProjectFolder> projects = projectsOn(chosen.drive);
    showDrives(*dialog, drives, chosen.drive);
    showProjects(*dialog, projects, chosen.number);

    int command = 0;
    while ((command = dialog->waitCommand()) == driveList || command == projectList) {
        if (const std::optional<int> drive = dialog->selection(driveList); drive && command == driveList) {
            projects = projectsOn(drives.at(*drive));
            showProjects(*dialog, projects, std::nullopt);
        }
    }
    const std::optional<int> selected = dialog->selection(projectList);
    return command == window::okCommand && selected ? std::optional(projects.at(*selected)) : std::nullopt;
}

void showProject(window::Dialog& dialog, const ProjectFolder& project) {
    dialog.setText(driveLabel, std::string{project.drive, ':'});
    dialog.setText(nameLabel, fromDos(project.name));
}

/// Whether the project in `directory` can be opened. A project is made current only then: the path file names the
/// current project for every later start, which would otherwise fail on it too.
bool opens(const std::string& directory) {
    try {
        readControlFile(directory);
        return true;
    } catch (const os::FileError& error) {
        window::showMessage(
            {"Fehler", std::string(error.what()) + "\nDas Projekt bleibt das bisherige.", window::MessageIcon::Error});
        return false;
    }
}

} // namespace

bool currentProjectProc(std::string_view directory, bool switchAllowed) {
    const auto dialog = createDialog(DialogId::CurrentProject);
    if (!dialog)
        return false;
    const std::optional<ProjectFolder> named = projectFromDirectory(directory);
    const ProjectFolder current = named.value_or(ProjectFolder{});
    if (named)
        showProject(*dialog, current);
    dialog->setEnabled(changeButton, switchAllowed);

    ProjectFolder chosen = current;
    int command = 0;
    while ((command = dialog->waitCommand()) == changeButton) {
        if (const std::optional<ProjectFolder> picked = changeProjectProc(chosen)) {
            chosen = *picked;
            showProject(*dialog, chosen);
        }
        dialog->setFocus(window::okCommand);
    }
    if (command != window::okCommand || !switchAllowed ||
        (chosen.drive == current.drive && chosen.number == current.number))
        return false;
    const std::string chosenDirectory = projectDirectoryOf(chosen.drive, chosen.number);
    if (!opens(chosenDirectory))
        return false;
    recordProject(chosenDirectory);
    return true;
}

} // namespace vx
