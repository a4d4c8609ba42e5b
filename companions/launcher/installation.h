// Setting up what the programs expect around them: the program folder, the settings and the projects.
#pragma once

#include "framework/positions/project_folders.h"

#include <string_view>

namespace vx {

struct SetupOptions {
    int resolutionClass = 2; ///< used only when vestrix.ini names none yet
    /// Whether the first project receives the sample positions.
    bool withSamples = true;
};

/// Whether a set-up has run to its end.
bool isInstalled();

/// Creates whatever is missing, with a first project "Beispiele" when there is none, and refreshes the shipped masks,
/// help and catalogues. Projects, settings and the profile library that exist stay as they are.
/// Leaves the program folder as the current directory.
void setUpInstallation(const SetupOptions& options = {});

/// Creates the drive's next free project, empty, and enters it in the catalogue. The name is UTF-8.
/// Throws `Error` for a name that is unfit or taken, and when the drive has no room for another project.
ProjectFolder createProject(char drive, std::string_view name);

} // namespace vx
