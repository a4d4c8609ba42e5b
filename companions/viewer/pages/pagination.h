// Lays a print list out on pages. See docs/formats/print_list.md for what the control records ask.
#pragma once

#include "companions/viewer/pages/figure.h"
#include "framework/print/print_list.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx::viewer {

enum class ItemKind { Text, Heading, TableHead, Figure };

/// A line or a figure on a page.
struct PageItem {
    ItemKind kind = ItemKind::Text;
    std::string text; ///< DOS text without trailing blanks
    std::shared_ptr<const Figure> figure;

    int rows() const { return figure ? figure->rows : 1; }
    bool blank() const { return text.empty() && !figure; }
};

/// From top to bottom, without gaps.
using Page = std::vector<PageItem>;

/// What stands in the list for the picture `name`, for which the list plans `rows` lines.
using PictureSource = std::function<std::vector<PageItem>(const std::string& name, int rows)>;

/// At least one page, each of at most `pageRows` rows. No line is lost, except empty ones at a page break.
std::vector<Page> paginate(const PrintList& list, const PictureSource& pictures, int pageRows);

} // namespace vx::viewer
