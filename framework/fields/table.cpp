// The table editor: rows of form items behind a window that scrolls.
#include "framework/fields/table.h"

#include "base/format.h"
#include "base/small_numbers.h"
#include "framework/fields/form_runner.h"
#include "framework/lists/auto_repeat.h"
#include "framework/screen/drawing.h"

#include <algorithm>
#include <type_traits>

namespace vx {
namespace {

// Runs a table as a form whose row items are rebuilt by `refresh` from the column descriptions,
// one group of items for each line, scrolled-away lines included. An item's index thus encodes its
// row and column; `indexOf` and `rowOf` convert between them. `offset_` and `table_.cursor.row`
// are shared by drawing, routing and scrolling: `refresh` pulls both into range, `arrive` follows
// the cursor, `scrollBy` moves both together. The item callbacks refer to the columns in place, so
// the column list must not change during a run. `awaitCompletion` wraps the table's callbacks
// before the run to hold back the empty row.
constexpr int rowNumberWidth = 2;

/// The items are those of the table's form, then the delete and insert buttons, then the columns row by row.
class TableRunner : public FormRunner {
public:
    TableRunner(Console& console, Table& table);

private:
    int rowCount() const { return table_.rowCount ? table_.rowCount() : table_.maxRows; }
    /// The rows and the empty row.
    int lineCount() const { return rowCount() + (hasEmptyRow() ? 1 : 0); }
    // A table without `rowCount` counts `maxRows` rows and so never gets an empty row.
    bool hasEmptyRow() const {
        return table_.insert && rowCount() < table_.maxRows && (!table_.emptyRowShown || table_.emptyRowShown());
    }
    // Also the greatest valid `offset_`: 12 lines in a window of 10 give 2.
    int hiddenLines() const { return std::max(lineCount() - layout_.visibleRows, 0); }
    int columnCount() const { return static_cast<int>(table_.columns.size()); }
    // With 2 items before the rows and 3 columns, row 2, column 1 is item 2 + 2 * 3 + 1 = 9.
    int indexOf(int row, int column) const { return firstRowItem_ + row * columnCount() + column; }
    // Holds only from `firstRowItem_` on. The division rounds towards zero, so an item just before
    // the rows would pass for row 0; callers test for that first.
    int rowOf(int index) const { return (index - firstRowItem_) / columnCount(); }
    int screenRow(int row) const;
    int thumbRow() const;

    void refresh() override;
    int itemIndex(const Next& next) const override;
    void arrive() override;
    Next usualFieldRoute(FieldExit exit) const override;
    Next usualPageRoute(FieldExit exit) const override;
    bool answersHotKey(int item) const override;
    Next strayJump(const Jump& jump) override;

    template <class Item, class Column>
    Item fieldItem(const Column& column, int row, int index);
    Button buttonItem(const ButtonColumn& column, int row);
    template <class Commit>
    Next append(int row, Commit commit);
    Next deleteRow();
    Next insertRow();
    Next refuse(int message);
    Next afterRowChange();
    Next scroll(int clickedRow);
    bool scrollBy(int lines);

    Table& table_;
    const TableLayout& layout_;
    int firstRowItem_ = 0;
    int offset_ = 0; // rows scrolled away above the window
};

TableRunner::TableRunner(Console& console, Table& table)
    : FormRunner(console, table.form), table_(table), layout_(table.layout) {
    if (const RowButtons& buttons = table.buttons; !buttons.deleteLabel.empty()) {
        items_.push_back(Button{.cell = {layout_.buttonRow, layout_.left + 1},
                                .label = buttons.deleteLabel,
                                .hotPosition = 3,
                                .press = [this] { return deleteRow(); }});
        // The six characters of the delete label end at `left + 6`, so this one follows without a
        // gap.
        items_.push_back(Button{.cell = {layout_.buttonRow, layout_.left + 7},
                                .label = buttons.insertLabel,
                                .hotPosition = 2,
                                .press = [this] { return insertRow(); }});
    }
    // Taken once the fixed items are in: `refresh` throws away everything from this index on.
    firstRowItem_ = static_cast<int>(items_.size());
    // The table may still hold the cursor of an earlier run.
    table_.cursor = {};
}

// Returns 0 for a row outside the window, which `arrive` takes as the sign to scroll. With
// `firstRow` 5, 10 visible rows and `offset_` 3, row 12 stands on 14 and row 13 gives 0.
int TableRunner::screenRow(int row) const {
    const int line = row - offset_;
    return line >= 0 && line < layout_.visibleRows ? layout_.firstRow + line : 0;
}

// Spreads the offsets evenly over the rows between the two ends of the bar, rounded to the
// nearest. For a bar from 4 to 14 with 5 hidden lines, `travel` is 8; offset 2 gives 5 + 37 / 10 =
// 8, and offset 5 gives 13, just above the lower end.
int TableRunner::thumbRow() const {
    const ScrollBar& bar = *layout_.scrollBar;
    const int travel = bar.bottomRow - bar.topRow - 2;
    // At least 1, so that a table that fits its window does not divide by zero.
    const int hidden = std::max(hiddenLines(), 1);
    return bar.topRow + 1 + (2 * travel * offset_ + hidden) / (2 * hidden);
}

void TableRunner::refresh() {
    offset_ = std::min(offset_, hiddenLines());
    // Rows may have gone since the last call. The inner `max` keeps the upper bound at 0 when
    // there is no line at all, as `clamp` needs bounds in order.
    table_.cursor.row = std::clamp(table_.cursor.row, 0, std::max(lineCount() - 1, 0));

    items_.erase(items_.begin() + firstRowItem_, items_.end());
    // Hidden lines get items too, so scrolling changes their screen rows but not their indexes.
    for (int row = 0; row < lineCount(); ++row) {
        for (const TableColumn& column : table_.columns) {
            // The place the item is about to take, equal to `indexOf` of its row and column.
            const int index = static_cast<int>(items_.size());
            if (const auto* number = std::get_if<NumberColumn>(&column))
                items_.push_back(fieldItem<NumberItem>(*number, row, index));
            else if (const auto* text = std::get_if<TextColumn>(&column))
                items_.push_back(fieldItem<TextItem>(*text, row, index));
            else
                items_.push_back(buttonItem(std::get<ButtonColumn>(column), row));
        }
    }

    // The empty row is numbered as well; window lines below it get an empty text.
    for (int row = offset_; layout_.numberColumn > 0 && row < offset_ + layout_.visibleRows; ++row)
        Fnw(console_, {screenRow(row), layout_.numberColumn}, rowNumberWidth,
            row < lineCount() ? formatInteger(row + 1, rowNumberWidth) : "");
    if (layout_.scrollBar)
        Lmbalk_scrollBar(console_, *layout_.scrollBar, thumbRow(), ScrollBarParts::WithoutArrows);
}

// Binds a column's callbacks to one row. Whether the row exists is settled here and not when a
// callback runs, so the item is valid only until rows are added or removed and `refresh` builds it
// anew.
template <class Item, class Column>
Item TableRunner::fieldItem(const Column& column, int row, int index) {
    const bool exists = row < rowCount();
    Item item{.field = column.field, .routes = column.routes};
    if constexpr (std::is_same_v<Item, TextItem>)
        item.keepsTyped = column.keepsTyped;
    item.field.cell.row = screenRow(row);
    item.shown = [=, this, &column] { return exists ? !column.shown || column.shown(row) : index == indexOf(row, 0); };
    // The empty row is editable without asking, because the column's callback may only see rows
    // that exist.
    item.editable = [=, &column] { return !exists || !column.editable || column.editable(row); };
    if (column.value && exists)
        item.value = [=, &column] { return column.value(row); };
    // The empty row has a default too, from the last row above it. In a table without rows there
    // is none to ask.
    if (column.value && rowCount() > 0)
        item.defaultValue = [=, &column] { return column.value(Irz(row + 1) - 1); }; // rows count from 0 here
    if (column.list) // a list may be costly to build, and only the field with the cursor opens one
        item.list = [=, this, &column] { return cursor_ == index ? column.list(row, screenRow(row)) : ChoiceList{}; };
    if (column.entered)
        item.entered = [=, &column] { column.entered(row); };
    // Generic over the value, a number or a text. A value for the empty row goes through `append`,
    // so that the row exists before the column's `commit` is called.
    item.commit = [=, this, &column](const auto& value) {
        const auto commit = [&] { return column.commit ? column.commit(row, value) : Next::forward(); };
        return exists ? commit() : this->append(row, commit);
    };
    return item;
}

Button TableRunner::buttonItem(const ButtonColumn& column, int row) {
    const bool exists = row < rowCount();
    return {.cell = {screenRow(row), column.column},
            .label = column.label,
            .hotPosition = column.hotPosition,
            .press =
                [=, this, &column] {
                    // `exchange` sets the current row and hands back the former one. Only a press
                    // in another row moves `cursor_`, to that row's first item, so that both agree
                    // before `press` runs.
                    if (std::exchange(table_.cursor.row, row) != row)
                        cursor_ = indexOf(row, 0);
                    return column.press(row);
                },
            .down = [=, &column] { return column.down && column.down(row); },
            .shown = [exists] { return exists; }};
}

// Inserts first, so that `commit` can write into the row. If the value is refused with `Stay`, the
// new row is taken out again and the empty row returns.
template <class Commit>
Next TableRunner::append(int row, Commit commit) {
    table_.insert(row);
    Next next = commit();
    if (next.kind == Next::Kind::Stay && table_.remove)
        table_.remove(row);
    return next;
}

int TableRunner::itemIndex(const Next& next) const {
    if (next.kind == Next::Kind::Item)
        return next.index;
    // A route may name a row past either end; it lands on the nearest line. Without a row it stays
    // in the current one.
    const int row = std::clamp(next.row.value_or(table_.cursor.row), 0, std::max(lineCount() - 1, 0));
    // The empty row shows only its first column, so another column asked for there becomes 0.
    return indexOf(row, row < rowCount() ? next.index : 0);
}

void TableRunner::arrive() {
    // Cleared before the early return, which leaves the current row as it was while the cursor is
    // outside the rows.
    table_.cursor.column.reset();
    if (!cursor_ || *cursor_ < firstRowItem_)
        return;
    const int row = rowOf(*cursor_);
    table_.cursor = {row, *cursor_ - indexOf(row, 0)};
    if (screenRow(row) == 0) {
        // The smallest shift that brings the row into the window. With 10 visible rows, going from
        // offset 0 to row 12 gives 3, the row on the last line; from offset 8 to row 5 gives 5,
        // the row on the first.
        offset_ = std::clamp(offset_, row - layout_.visibleRows + 1, row);
        display();
    }
}

Next TableRunner::usualFieldRoute(FieldExit exit) const {
    // If a field precedes the rows, only the form's first field counts as the top; otherwise the
    // whole first row does.
    const bool atTop = fieldBefore(firstRowItem_) ? cursor_ == fieldFrom(0) : table_.cursor.row == 0;
    if (exit == FieldExit::PageUp && atTop)
        return Next::leave(exit);
    return FormRunner::usualFieldRoute(exit);
}

Next TableRunner::usualPageRoute(FieldExit exit) const {
    // Searches back from the first item of the next row, which finds the last field of the current
    // one. Below the last line that index is the end of the items.
    if (exit == FieldExit::Up)
        return Next::item(fieldBefore(indexOf(table_.cursor.row + 1, 0)).value_or(0));
    return FormRunner::usualPageRoute(exit == FieldExit::Enter ? FieldExit::PageDown : exit);
}

// Each row repeats the same button letters, so only those of the current row may answer. Items
// before the rows are let through before `rowOf` is asked.
bool TableRunner::answersHotKey(int item) const {
    return item < firstRowItem_ || rowOf(item) == table_.cursor.row;
}

// A current row at or past the row count is the empty row, which has nothing to delete.
Next TableRunner::deleteRow() {
    if (table_.cursor.row >= rowCount())
        return refuse(table_.buttons.cannotDelete);
    table_.remove(table_.cursor.row);
    return afterRowChange();
}

Next TableRunner::insertRow() {
    if (table_.cursor.row >= rowCount())
        return refuse(table_.buttons.cannotInsert);
    if (rowCount() >= table_.maxRows)
        return refuse(table_.buttons.full);
    // The new row pushes the current one down, and the cursor stays on the same number: inserting
    // at row 2 makes the old row 2 row 3 and leaves the cursor in the new one.
    table_.insert(table_.cursor.row);
    return afterRowChange();
}

Next TableRunner::refuse(int message) {
    Belmsk(console_);
    Lmhelp(console_, console_.helpBase(), {message}, HelpMode::Remark);
    return Next::column(0);
}

Next TableRunner::afterRowChange() {
    // The items behind the change now stand for other rows, so what was noted about them no longer
    // fits.
    visited_.clear();
    if (table_.rowsChanged)
        table_.rowsChanged();
    return Next::column(0);
}

Next TableRunner::strayJump(const Jump& jump) {
    const auto& bar = layout_.scrollBar;
    // The area includes both end rows: a bar from 4 to 14 is 11 rows high. It is two columns wide.
    if (bar && jump.hits({bar->topRow, bar->column, bar->bottomRow - bar->topRow + 1, 2}))
        return scroll(jump.cell.row);
    return FormRunner::strayJump(jump);
}

/// Serves a click on the scroll bar. The cursor keeps its line of the window.
Next TableRunner::scroll(int clickedRow) {
    const ScrollBar& bar = *layout_.scrollBar;
    // A page keeps one line of the old window in sight: 10 visible rows move by 9. A window of one
    // line still moves by 1.
    const int page = std::max(layout_.visibleRows - 1, 1);
    if (clickedRow == bar.topRow || clickedRow == bar.bottomRow) {
        const int direction = clickedRow == bar.topRow ? -1 : 1;
        // With nothing left to scroll, the arrow moves the cursor by one row instead; `itemIndex`
        // holds it within the lines.
        if (offset_ == (direction < 0 ? 0 : hiddenLines()))
            return Next::toRow(table_.cursor.row + direction);
        Lmtast(console_, [&] { return scrollBy(direction); });
    } else if (clickedRow < thumbRow()) {
        scrollBy(-page);
    } else if (clickedRow > thumbRow()) {
        // Paging down at the end of the table leads to the page button.
        if (!scrollBy(page))
            return Next::pageButton();
    } else if (const int dropped = Lmbalk_drag(console_, bar, clickedRow); dropped != clickedRow) {
        const int travel = bar.bottomRow - bar.topRow - 2;
        // The inverse of `thumbRow`, also rounded. For a bar from 4 to 14 with 5 hidden lines, a
        // thumb dropped on 8 gives 38 / 16 = 2. `scrollBy` wants a difference, hence the
        // subtraction.
        scrollBy((2 * (dropped - bar.topRow - 1) * hiddenLines() + travel) / (2 * travel) - offset_);
    }
    return Next::column(0);
}

// Moves by what the limits allow and returns false when that is nothing: at offset 3 of 5, a page
// of 9 moves 2. The current row shifts by the same amount before the display is drawn.
bool TableRunner::scrollBy(int lines) {
    const int moved = std::clamp(offset_ + lines, 0, hiddenLines()) - offset_;
    offset_ += moved;
    table_.cursor.row += moved;
    display();
    return moved != 0;
}

/// Whether the user can type into `column` of an existing `row`.
bool entersColumn(const TableColumn& column, int row) {
    return std::visit(
        [row](const auto& each) {
            // Decided at compile time, since a button column has no `shown` or `editable` to ask.
            if constexpr (std::is_same_v<std::decay_t<decltype(each)>, ButtonColumn>)
                return false;
            else
                return (!each.shown || each.shown(row)) && (!each.editable || each.editable(row));
        },
        column);
}

std::optional<std::size_t> lastColumnOf(const Table& table, int row) {
    // Compares before it decrements, so the unsigned index ends at 0 without wrapping.
    for (std::size_t column = table.columns.size(); column-- > 0;)
        if (entersColumn(table.columns[column], row))
            return column;
    return std::nullopt;
}

} // namespace

int Table::add(TableColumn column) {
    columns.push_back(std::move(column));
    return static_cast<int>(columns.size()) - 1;
}

FieldExit tabelle_run(Console& console, Table& table) {
    return TableRunner(console, table).run();
}

void awaitCompletion(Table& table, bool& completing) {
    if (!table.insert)
        return; // no empty row
    // Asks for the count at each call. An empty table gives -1, so `lastRow() + 1` is always the
    // place of the empty row.
    const auto lastRow = [&table] { return (table.rowCount ? table.rowCount() : table.maxRows) - 1; };
    // The capture copies the former `insert` before the assignment, so the wrapper calls that one
    // and not itself.
    table.insert = [=, &completing, insert = table.insert](int row) {
        // Judged before the insertion changes the count: with 3 rows, only an insertion at 3
        // starts a completion. One further up leaves the state alone.
        completing = completing || row == lastRow() + 1;
        insert(row);
    };
    table.remove = [=, &table, &completing, remove = table.remove](int row) {
        // Also judged on the old count. Deleting the last row ends the completion, and so does a
        // deletion in a full table: with `maxRows` 30 and 30 rows, 30 < 30 fails and the empty row
        // appears.
        completing = completing && row != lastRow() && lastRow() + 1 < table.maxRows;
        if (remove)
            remove(row);
    };
    for (std::size_t index = 0; index < table.columns.size(); ++index)
        std::visit(
            [=, &table, &completing](auto& column) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(column)>, ButtonColumn>)
                    column.commit = [=, &table, &completing, commit = column.commit](int row, const auto& value) {
                        // Runs before the test below, because the value may change which fields
                        // the row shows.
                        const Next next = commit ? commit(row, value) : Next::forward();
                        // If the row hides its last column, the field before it completes the row.
                        if (next.kind == Next::Kind::Forward && row == lastRow() && lastColumnOf(table, row) == index)
                            completing = false;
                        return next;
                    };
            },
            table.columns[index]);
    table.emptyRowShown = [&completing] { return !completing; };
}

} // namespace vx
