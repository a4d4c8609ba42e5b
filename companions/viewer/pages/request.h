// What the viewer is asked to show, and where that list lies.
#pragma once

#include "suite/project/position_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::viewer {

/// `Lister32 [/p] [/s PROGRAM] /prj DRIVE:\PROJECT /pos POSITION`
struct Request {
    bool printAtOnce = false;
    std::string successor; ///< the program to start when the window closes; UTF-8, may be empty
    std::string project;   ///< "C:\Beispiele": drive and name, DOS text
    std::string position;  ///< DOS text
};

/// `arguments` are UTF-8. Throws `Error`, with the usage, for anything else.
Request parseRequest(const std::vector<std::string>& arguments);

/// A list file. Texts are DOS text.
struct ListLocation {
    std::string directory; ///< holds the list's pictures too
    std::string fileName;
    std::string pdfName; ///< a plain file name
    std::string projectName;
    std::optional<PositionRecord> position; ///< nothing for the list of the profile library
};

/// Makes the suite's program folder the current directory: that of the current drive, else that of C:.
void enterProgramFolder();

/// Finds the project in its drive's catalogue and the position in the project. Throws `Error` when one is unknown.
ListLocation locateList(std::string_view project, std::string_view position);

/// As `locateList`, for the text that a running viewer is handed: "C:\Beispiele\P1" or "druck.lst".
ListLocation locateHandedOverList(std::string_view text);

} // namespace vx::viewer
