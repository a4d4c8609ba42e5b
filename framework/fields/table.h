// The editor of every table: polygon points, plates, holes, parts, load cases, stress points, lines of text.
//
//     rdmsk(console, "sxvein.msk", 24);
//     Table table{.layout = tabelle_frame(console, console.mask()), .maxRows = 30, .rowCount = [&] { return
//     int(points.size()); }}; table.add(NumberColumn{
//         .field = {.cell = {0, table.layout.left + 5}, .format = "f8.2", .help = {-9}},
//         .value = [&](int row) { return points[row].y; },
//         .commit = [&](int row, float y) { points[row].y = y; return Next::forward(); }});
//     table.insert = [&](int row) { points.insert(points.begin() + row, Point{}); };
//     table.remove = [&](int row) { points.erase(points.begin() + row); };
//     table.buttons = {.deleteLabel = ..., .insertLabel = ..., .cannotDelete = -31, .cannotInsert = -33, .full = -32};
//     table.form.check = [&] { return isValid(points) ? Next::forward() : Next::column(0); };
//     return tabelle_run(console, table);
//
// Rows count from 0. Tab takes the value of the row above (in the first row, the row's own). Below the last row
// stands an empty row while there is room. It shows only its first column, with the value written in that column's
// `field`; confirming it calls `insert` and then the column's `commit` (and `remove`, if that answers `Next::stay()`).
// So the columns' callbacks are only ever asked about rows that exist; `entered` alone also sees the empty row.
//
// A table is a form (form.h) and has its keys, but for PgUp: that goes to the first field, and from there leaves with
// `FieldExit::PageUp`. With no field above the rows, it leaves from the whole first row and from the page button
// reached from it. Up on the page button returns to the last field of the current row; Enter there leaves with
// `PageDown`.
#pragma once

#include "framework/fields/form.h"
#include "framework/lists/table_layout.h"

namespace vx {

/// A column of numbers; see `NumberItem`. Only the column of `field.cell` counts.
struct NumberColumn {
    NumberField field{};
    std::function<float(int row)> value{};
    std::function<Next(int row, float)> commit{};
    std::function<ChoiceList(int row, int screenRow)> list{}; ///< also asked for the empty row's first column
    std::function<bool(int row)> shown{};
    std::function<bool(int row)> editable{};
    std::function<void(int row)> entered{};
    Routes routes{};
};

/// A column of texts.
struct TextColumn {
    TextField field{};
    std::function<std::string(int row)> value{};
    std::function<Next(int row, const std::string&)> commit{};
    std::function<ChoiceList(int row, int screenRow)> list{};
    std::function<bool(int row)> shown{};
    std::function<bool(int row)> editable{};
    std::function<void(int row)> entered{};
    Routes routes{};
    bool keepsTyped = false; ///< see `TextItem`
};

/// A button in every row. A click makes its row the current one; the hot letter presses that of the current row.
struct ButtonColumn {
    int column = 0;
    std::string label{};
    int hotPosition = 0;
    std::function<Next(int row)> press{};
    std::function<bool(int row)> down{};
};

using TableColumn = std::variant<NumberColumn, TextColumn, ButtonColumn>;

/// The delete and insert buttons at the left of the button row, and the numbers of the messages that refuse them.
struct RowButtons {
    std::string deleteLabel{}; ///< 6 characters; without labels there are no buttons
    std::string insertLabel{}; ///< 7 characters
    int cannotDelete = 0;      ///< on the empty row
    int cannotInsert = 0;      ///< on the empty row
    int full = 0;
};

/// Where the cursor of a table is.
struct TableCursor {
    int row = 0;               ///< the current row; equal to the row count on the empty row
    std::optional<int> column; ///< none on the page button and in the fields of `Table::form`
};

struct Table {
    TableLayout layout{};
    int maxRows = 0;
    std::function<int()> rowCount{}; ///< left out: always `maxRows`
    std::vector<TableColumn> columns{};
    /// Puts a cleared row before `row`, or behind the last. Left out: the rows are fixed, and no empty row follows.
    std::function<void(int row)> insert{};
    std::function<void(int row)> remove{};
    /// Whether the empty row stands below the rows while there is room. Left out: it always does.
    std::function<bool()> emptyRowShown{};
    RowButtons buttons{};
    /// Runs after the delete or insert button has changed the rows: to redraw a picture.
    std::function<void()> rowsChanged{};
    /// All that is no row: fields (they come before the rows), further buttons, `display`, `check`, routes.
    Form form{};
    /// Kept up to date by `tabelle_run`, for the callbacks of `form`.
    TableCursor cursor{};

    /// Appends a column and returns its index, for `Next::column`.
    int add(TableColumn column);
};

/// Shows the rows and takes input until the user leaves. The frame is the mask's; see `tabelle_frame`.
FieldExit tabelle_run(Console& console, Table& table);

/// Lets a row started on the empty row take that row's place until it is completed: the next empty row appears when
/// the last row's last field (the last that the row shows) is confirmed with Enter, when a deleted row makes room in
/// a full table, or when the row being completed is deleted or refused, so that the table never lacks a row to type
/// into. Call it once the columns are in. `completing` outlives the table's run; a mask that replaces all rows at
/// once clears it.
void awaitCompletion(Table& table, bool& completing);

} // namespace vx
