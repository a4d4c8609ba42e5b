// Which setting of which statement becomes which parameter of a mask group.
#include "data/converters/mask_source.h"

#include "base/text.h"
#include "framework/screen/colour.h"

#include <algorithm>
#include <map>

namespace vx {
namespace {

// Walks the statements of all sources: a mask statement opens a mask, and each other statement
// becomes a group of the mask opened last. The keyword selects a group type and a GroupBuilder
// method, which takes the settings out of the statement and stores them as numbered parameters.
// Whatever is still in the statement afterwards is an error. A finished group is checked by
// itself, then against the groups before it. The masks are collected in a map by number, which
// finds duplicates and sorts the result.
constexpr int highestMaskNumber = 9999;
// The strip codes are added to the row count in a table's parameter 5: 12 rows with both strips
// give 1112.
constexpr int headerStripCode = 1000;
constexpr int footerStripCode = 100;

// The position is the code: text is stored as 1 and hot-letter as 19, so another order would
// change the parameters of existing sources.
constexpr std::array<std::string_view, colourCount> colourNames{
    "text",        "background", "marker",      "field-text", "field-background", "field-entered", "button-text",
    "button-face", "bevel-dark", "bevel-light", "outline",    "pressed-text",     "pressed-face",  "heading",
    "drawing",     "emphasis",   "panel-text",  "panel-face", "hot-letter"};

/// Fills a group's parameters from the settings of its statement.
class GroupBuilder {
public:
    GroupBuilder(Statement& statement, MaskGroup& group) : statement_(statement), group_(group) {}

    void text() {
        place();
        // A width that is left out, or is 0, becomes that of the longest line. One that is given
        // must hold every line.
        if (parameter(4) == 0)
            parameter(4) = statement_.longestLine();
        statement_.limitLines(maskMaxLines, parameter(4));
    }

    void box() {
        text();
        colour("colour", 5);
        colour("background", 6);
    }

    void list() {
        place();
        number("mode", 5);
        number("entries", 7);
        // Both numbers share one parameter: value=3:20 is stored as 320.
        if (const auto value = pair("value"))
            parameter(6) = value->first * 100 + value->second;
    }

    void table() {
        place();
        number("rows", 5);
        // Adds to the row count, so it must follow the rows setting, which would overwrite the
        // codes.
        parameter(5) += (statement_.takeFlag("header-strip") ? headerStripCode : 0) +
                        (statement_.takeFlag("footer-strip") ? footerStripCode : 0);
        if (const auto title = pair("title"))
            std::tie(parameter(6), parameter(7)) = *title;
        if (statement_.takeFlag("no-scroll-bar"))
            parameter(8) = 1;
    }

    void frames() { number("skip", 1); }

    void graphic() {
        parameter(4) = statement_.longestLine();
        // Top, left and bottom are stored one lower than written, but right as it stands: left=11
        // right=70 gives 10 and 70.
        number("top", 6, -1);
        number("left", 7, -1);
        number("bottom", 8, -1);
        number("right", 9);
    }

    void data() { place(); }

    // The settings p1, p2 and so on reach the parameters directly. p3 stays in the statement for
    // finish() to reject, because parameter 3 is the counted number of text lines.
    void numberedParameters() {
        for (int index = 1; index <= maskParameterCount; ++index)
            if (index != 3)
                number("p" + std::to_string(index), index);
    }

private:
    // Parameters are numbered from 1, the array from 0.
    int& parameter(int index) { return group_.parameters[index - 1]; }

    // Without the setting the parameter keeps its value, for instance one that
    // numberedParameters() has stored.
    void number(std::string_view name, int index, int shift = 0) {
        if (const std::optional<int> value = statement_.takeInteger(name))
            parameter(index) = *value + shift;
    }

    void place() {
        number("row", 1);
        number("column", 2);
        number("width", 4);
    }

    void colour(std::string_view name, int index) {
        const std::optional<std::string> value = statement_.takeSetting(name);
        if (!value)
            return;
        const auto* found = std::ranges::find(colourNames, *value);
        if (found == colourNames.end())
            statement_.reject("'" + *value + "' is no colour");
        parameter(index) = static_cast<int>(found - colourNames.begin()) + 1;
    }

    std::optional<std::pair<int, int>> pair(std::string_view name) {
        const std::optional<std::string> value = statement_.takeSetting(name);
        if (!value)
            return std::nullopt;
        const std::size_t colon = value->find(':');
        if (colon == std::string::npos)
            statement_.reject(std::string(name) + " takes two numbers with a colon between them");
        return std::pair(statement_.integer(value->substr(0, colon)), statement_.integer(value->substr(colon + 1)));
    }

    Statement& statement_;
    MaskGroup& group_;
};

// A row of the table that turns a keyword into a group type and the method that reads its
// settings. The type alone does not identify the keyword: picture and data share one, but picture
// is read like a box.
struct GroupKind {
    std::string_view keyword;
    GroupType type;
    void (GroupBuilder::*build)();
};

constexpr GroupKind groupKinds[] = {
    {"text", GroupType::Text, &GroupBuilder::text},       {"box", GroupType::Box, &GroupBuilder::box},
    {"list", GroupType::List, &GroupBuilder::list},       {"table", GroupType::Table, &GroupBuilder::table},
    {"frames", GroupType::Frames, &GroupBuilder::frames}, {"graphic", GroupType::Graphic, &GroupBuilder::graphic},
    {"picture", GroupType::Data, &GroupBuilder::box},     {"data", GroupType::Data, &GroupBuilder::data},
};

MaskGroup compileGroup(Statement& statement) {
    const auto* kind = std::ranges::find(groupKinds, statement.keyword(), &GroupKind::keyword);
    if (kind == std::end(groupKinds))
        statement.reject("'" + statement.keyword() + "' is no kind of group");
    // Has to precede the padding, which brings the lines to this full width.
    statement.limitLines(maskMaxLines, maskLineWidth);
    MaskGroup group{.type = kind->type, .current = statement.takeFlag("current")};
    for (const std::string& line : statement.lines()) {
        if (line.starts_with('#'))
            statement.reject("a text line must not begin with '#', which opens a mask");
        group.lines.push_back(padded(line, maskLineWidth));
    }
    group.parameters[2] = static_cast<int>(group.lines.size());
    GroupBuilder builder(statement, group);
    // Runs before the named settings so that these win: with p1=5 row=7 the row is 7.
    builder.numberedParameters();
    (builder.*kind->build)();
    statement.finish();
    if (const std::optional<std::string> complaint = checkMaskGroup(group))
        statement.reject(*complaint);
    return group;
}

/// Rejects a group that does not go with those before it in its mask.
void checkAgainstMask(const Statement& statement, const MaskGroup& group, const MaskDefinition& mask) {
    // The new group is not in the mask yet, so only earlier groups count. A current group may
    // therefore follow a table, but a table may not follow a current group.
    const bool captured = std::ranges::any_of(mask.groups, &MaskGroup::current);
    if (captured && group.current)
        statement.reject("the mask already has a current group");
    if (captured && group.type == GroupType::Table)
        statement.reject("a table is drawn from the current group, so no group before it may be current");
    if (group.type == GroupType::List &&
        std::ranges::count(mask.groups, GroupType::List, &MaskGroup::type) == maskMaxLists)
        statement.reject("a mask has at most 10 lists");
}

// Holds a copy of the opening statement, because the statements of a source may be gone when a
// duplicate or an empty mask has to be reported with its place.
struct SourceMask {
    Statement opening;
    MaskDefinition mask;
};

MaskDefinition& openMask(std::map<int, SourceMask>& masks, Statement& statement) {
    const int number = statement.integer(statement.takeWord("the mask's number"));
    statement.finish();
    statement.limitLines(0, 0);
    if (number < 1 || number > highestMaskNumber)
        statement.reject("masks are numbered from 1 to 9999");
    const auto [entry, added] = masks.try_emplace(number, SourceMask{statement, {number, {}}});
    if (!added)
        statement.reject("mask " + std::to_string(number) + " is already defined at " + entry->second.opening.place());
    // The reference outlives later insertions, since a std::map does not move its elements;
    // compileMasks() relies on this while it adds groups.
    return entry->second.mask;
}

} // namespace

std::vector<MaskDefinition> compileMasks(const std::vector<Source>& sources) {
    std::map<int, SourceMask> masks;
    for (const Source& source : sources) {
        // Starts afresh for each source, so that groups at the top of a file cannot fall into the
        // last mask of the file before it.
        MaskDefinition* mask = nullptr;
        for (Statement& statement : parseStatements(source)) {
            if (statement.keyword() == "mask") {
                mask = &openMask(masks, statement);
                continue;
            }
            if (!mask)
                statement.reject("a group before the first mask");
            MaskGroup group = compileGroup(statement);
            checkAgainstMask(statement, group, *mask);
            mask->groups.push_back(std::move(group));
        }
    }
    std::vector<MaskDefinition> result;
    for (auto& [number, entry] : masks) {
        // Shows only after all statements are read, as the groups follow their mask.
        if (entry.mask.groups.empty())
            entry.opening.reject("the mask has no group");
        result.push_back(std::move(entry.mask));
    }
    return result;
}

} // namespace vx
