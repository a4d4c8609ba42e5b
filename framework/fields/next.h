// Where the input of a form or table goes on: the answer of every callback.
#pragma once

#include "framework/fields/field_exit.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace vx {

/// The next place of the cursor. A field that is not shown hands the cursor on to the one after it.
struct Next {
    enum class Kind { Forward, Back, Stay, Item, Column, PageButton, Finish, Leave };

    Kind kind = Kind::Forward;
    int index = 0;
    std::optional<int> row{};
    FieldExit exit = FieldExit::Enter;
    std::variant<std::monostate, float, std::string> offer{};

    /// The field after the cursor's, or the page button after the last. From the final check: all is well.
    static Next forward() { return {Kind::Forward}; }
    /// The field before the cursor's.
    static Next back() { return {Kind::Back}; }
    /// Where the cursor is: a value is refused, or a button has done its work.
    static Next stay() { return {Kind::Stay}; }
    /// Item `index` of the form, as `Form::add` returned it: items count from 0, buttons included.
    static Next item(int index) { return {Kind::Item, index}; }
    /// Column `index` (from 0) of a table's current row.
    static Next column(int index) { return {Kind::Column, index}; }
    /// A column of table row `row` (from 0). Beyond the end of the table, the last row is taken.
    static Next toRow(int row, int column = 0) { return {Kind::Column, column, row}; }
    static Next pageButton() { return {Kind::PageButton}; }
    /// Runs the final check, and leaves with `exit` when it passes.
    static Next finish(FieldExit exit = FieldExit::PageDown) { return {Kind::Finish, 0, {}, exit}; }
    /// Leaves without the final check.
    static Next leave(FieldExit exit) { return {Kind::Leave, 0, {}, exit}; }
    /// `stay` for a refused value, else `forward`.
    static Next stayIf(bool refused) { return refused ? stay() : forward(); }

    /// The same, but the field opens with this value instead of the stored one.
    Next offering(float value) const { return {kind, index, row, exit, value}; }
    Next offering(std::string text) const { return {kind, index, row, exit, std::move(text)}; }
};

} // namespace vx
