// A list as it is shown and printed: its pages, and what stands above and below each of them.
#pragma once

#include "companions/viewer/pages/pagination.h"
#include "companions/viewer/pages/request.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vx::viewer {

/// Head and foot of every page, in UTF-8.
struct PageFrame {
    std::string project;
    std::string position; ///< name and titles
    std::string program;  ///< title and version
    std::string date;     ///< on which the list was written
    std::array<std::string, 3> office;
    std::optional<int> firstPageNumber; ///< nothing when the pages are not numbered
};

struct Report {
    ListLocation location;
    PageFrame frame;
    std::vector<Page> pages;

    /// Names the report in a window title or a printer's queue; UTF-8.
    std::string title() const;
};

/// Reads a list with its pictures. A picture that cannot be read leaves a note in its place; a list that cannot be
/// read throws `Error`.
Report loadReport(const ListLocation& location);

} // namespace vx::viewer
