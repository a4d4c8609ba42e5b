// The load bindings of the current position, by the three indices of their fields.
#pragma once

#include "companions/bindlink/binding_file.h"
#include "framework/fields/load_binding.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// Three indices, each from 1. Which field has which slot is up to the program.
using Slot = std::array<int, 3>;

/// What `BindingTable::Loadbind_file` does.
enum class BindingAccess { WriteAndRelease, Read, Release, WriteAndKeep };

/// A slot outside the table holds no binding and takes none; the bindings that the file holds for such slots are kept
/// as they were read and written back with the others. The source path of a position of the same project is just its
/// name, so that a copied project refers to its own positions.
class BindingTable {
public:
    /// Gives the table `extents` slots and reads it from `file`, the position's file of load bindings or its work file.
    /// Does nothing unless all three extents are positive.
    void lw_ausg_setup(std::string_view file, Slot extents);
    void lw_ausg_save(std::string_view file) { Loadbind_file(BindingAccess::WriteAndRelease, file); }
    void lw_ausg_release() { Loadbind_file(BindingAccess::Release, {}); }
    /// Failures are shown to the user. A missing file reads as one without bindings. While a file that could not be
    /// read is there, nothing is written: a write is refused with a message that names it, and the file keeps its
    /// bindings.
    void Loadbind_file(BindingAccess access, std::string_view file);

    /// The bound slots, in the order of their indices; without those that lie outside the table.
    const std::map<Slot, StoredBinding>& bindings() const { return bindings_; }
    /// An unbound slot gives id 0.
    StoredBinding at(Slot slot) const;
    /// Id 0 clears the slot.
    void set(Slot slot, StoredBinding binding);

    int lw_ausg_bindingId(Slot slot) const { return at(slot).record.id; }
    void lw_ausg_copyBinding(Slot from, Slot to);
    /// Gives a binding the first free id of its kind.
    void lw_ausg_renumber(Slot slot);
    void lw_ausg_clear(Slot slot) { bindings_.erase(slot); }
    /// For a bound slot, blanks of the length of `text` that end in "V12" or "Ü3"; otherwise `text`.
    std::string lw_ausg_marker(std::string text, Slot slot) const;

    bool holds(int id) const;
    /// The id of that kind with the smallest number that no slot holds.
    int Numein_firstFreeId(BindingKind kind) const;

private:
    bool contains(Slot slot) const;
    void read(std::string_view file);
    /// Reads the bindings of `file` into the table; false, after the library's message, when it cannot be read whole.
    bool readBindings(std::string_view file);
    void write(std::string_view file) const;

    /// Whether a write would replace bindings that the table does not hold.
    bool wouldLoseBindings() const;

    Slot extents_{};
    std::map<Slot, StoredBinding> bindings_;
    /// The bindings read for slots outside the table, in the order of the file.
    std::vector<StoredBinding> carried_;
    /// The file of the latest read, if it could not be read whole.
    std::string unreadFile_;
};

inline BindingKind kindOfId(int id) {
    return id < 0 ? BindingKind::FrozenCopy : BindingKind::LiveLink;
}

/// Shows what a `BindStatus` other than 0 means for `operation`, and says whether there was anything to show. A status
/// outside the four known ones shows the text of the one shown last.
bool Loadbind_reportError(std::string_view operation, int status,
                          std::string_view caption = "Error by Operation with Bind Data");

} // namespace vx
