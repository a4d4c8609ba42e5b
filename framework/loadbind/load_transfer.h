// Taking a field's value from a support reaction of another position (Ctrl+L).
//
// Any numeric field takes the chosen value once. A program whose fields are to stay bound sets the table up, and gives
// each such field a `SlotBinding`:
//
//     transfer.table().lw_ausg_setup(file, {loadCases, 1, 3});
//     SlotBinding binding(transfer, {loadCase, 1, 1}, BindKilonewton);
//     Numein(console, {.cell = cell, .format = "F8.2", .value = force, .binding = &binding});
#pragma once

#include "framework/loadbind/binding_table.h"
#include "framework/shell/shell.h"

#include <functional>
#include <utility>

namespace vx {

/// What goes into the load-transfer dialog, and comes out of it.
struct LoadDialogWords {
    StoredBinding binding;
    int unit = BindAnyUnit;
    std::string name; ///< describes the reaction; DOS text
};

class LoadTransfer {
public:
    /// `directory` gives that of the project which is current when it is called.
    explicit LoadTransfer(std::function<std::string()> directory) : directory_(std::move(directory)) {}

    BindingTable& table() { return table_; }

    /// Runs the load-transfer dialog for a new value, on the dialog's words, which it changes unless it is cancelled.
    std::optional<TransferredValue> choose();
    /// Replaces the dialog's words, and returns those it had.
    LoadDialogWords exchangeLoadDialogWords(LoadDialogWords words) { return std::exchange(words_, std::move(words)); }

    /// Shows the value of a slot's binding, which the user may change or delete.
    void showLoadValueInfo(Slot slot, int unit);

private:
    std::optional<TransferredValue> runDialog();
    void change(Slot slot, int unit);

    std::function<std::string()> directory_;
    BindingTable table_;
    LoadDialogWords words_;
};

/// Keeps the binding of one field in a slot of the table.
class SlotBinding : public LoadBinding {
public:
    /// The dialog offers only reactions in `unit`.
    SlotBinding(LoadTransfer& transfer, Slot slot, BindUnit unit) : transfer_(transfer), slot_(slot), unit_(unit) {}

    int id() const override { return transfer_.table().lw_ausg_bindingId(slot_); }
    void inspect() override;
    std::optional<TransferredValue> choose() override;
    void bind(BindingKind kind) override;

private:
    LoadTransfer& transfer_;
    Slot slot_;
    BindUnit unit_;
    StoredBinding chosen_;
    int deletedId_ = 0; ///< goes to a new binding of the same kind
};

} // namespace vx
