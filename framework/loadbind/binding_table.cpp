// The load bindings of the current position, and their way through libBindlink.
#include "framework/loadbind/binding_table.h"

#include "base/code_page.h"
#include "base/text.h"
#include "platform/os/files.h"
#include "platform/window/window.h"

#include <algorithm>

namespace vx {
namespace {

/// The numbers name the failing step in a message.
enum class Step { ReadFile = 2, GetRecord, GetPath, PrepareWrite, SetPath, SetRecord, WriteFile };

// True means failure, and the message has then been shown. Callers chain steps with ||, so the
// first failure skips the rest. The numbers count on from 2, so a failing `SetRecord` shows as
// "7".
bool fails(Step step, int status) {
    return Loadbind_reportError("Error \"" + std::to_string(static_cast<int>(step)) + "\"", status);
}

/// The text of a status. A status that has none repeats the text shown last (blank before the first).
const std::string& errorText(int status) {
    // It outlives the call because the function returns a reference to it; the next known status
    // overwrites the text.
    static std::string shownLast; // the program's thread is the only one that reports
    switch (status) {
    case BindNoSpace:
        shownLast = "No enough available memory or disk space!";
        break;
    case BindBadIndex:
        shownLast = "Index is out of range!";
        break;
    case BindBadVersion:
        shownLast = "Old version of file!";
        break;
    case BindCannotOpen:
        shownLast = "File cannot be open!";
        break;
    default:
        break;
    }
    return shownLast;
}

} // namespace

bool Loadbind_reportError(std::string_view operation, int status, std::string_view caption) {
    if (status != BindOk)
        window::showMessage(
            {std::string(caption), std::string(operation) + '\n' + errorText(status), window::MessageIcon::Warning});
    return status != BindOk;
}

void BindingTable::lw_ausg_setup(std::string_view file, Slot extents) {
    if (std::ranges::min(extents) < 1)
        return;
    // Has to precede the reading, which uses the extents to tell the table's bindings from the
    // carried ones. With extents of 0 every binding would be carried.
    extents_ = extents;
    Loadbind_file(BindingAccess::Read, file);
    for (auto& [slot, binding] : bindings_) {
        char name[BindTextSize];
        // Paths are DOS text in the table and Windows text for the library, hence the conversion
        // both ways. Without a positive result the path stays as read. Carried bindings are not
        // shortened.
        if (Get_Position_Name(dosToWindows(binding.sourcePath).c_str(), name, nullptr, nullptr, nullptr) > 0)
            binding.sourcePath = windowsToDos(name);
    }
}

void BindingTable::Loadbind_file(BindingAccess access, std::string_view file) {
    if (access == BindingAccess::Read)
        read(file);
    else if (access != BindingAccess::Release)
        write(file);
    // Runs after failed reads and writes too, since both just return here. The table keeps its own
    // copies, so it does not need the library's data afterwards.
    LoadBindFree();
    // The reset also clears the extents and the name of an unread file. Until the next
    // `lw_ausg_setup` every slot lies outside the table, and `set` stores nothing.
    if (access == BindingAccess::WriteAndRelease || access == BindingAccess::Release)
        *this = {};
}

StoredBinding BindingTable::at(Slot slot) const {
    const auto found = bindings_.find(slot);
    return found != bindings_.end() ? found->second : StoredBinding{};
}

void BindingTable::set(Slot slot, StoredBinding binding) {
    // The record carries its own slot into the file, so it must name the slot it is stored under,
    // also when it was copied from another one.
    std::ranges::copy(slot, binding.record.slot);
    if (binding.record.id == 0)
        lw_ausg_clear(slot);
    else if (contains(slot))
        bindings_[slot] = std::move(binding);
}

// Copying an unbound slot clears `to`, because `at` then gives id 0. The copy keeps the id of the
// original; `lw_ausg_renumber` gives it one of its own.
void BindingTable::lw_ausg_copyBinding(Slot from, Slot to) {
    if (contains(from))
        set(to, at(from));
}

// The old id still counts as held during the search, so the binding gets a different one: with 1,
// 2 and 3 held, the binding with 3 becomes 4. The sign, and with it the kind, is kept.
void BindingTable::lw_ausg_renumber(Slot slot) {
    if (const auto found = bindings_.find(slot); found != bindings_.end())
        found->second.record.id = Numein_firstFreeId(kindOfId(found->second.record.id));
}

std::string BindingTable::lw_ausg_marker(std::string text, Slot slot) const {
    const int id = lw_ausg_bindingId(slot);
    if (id == 0)
        return text;
    const int length = static_cast<int>(text.size());
    const std::string marker(trim(Numein_bindButton(id, length + 1)));
    // The letter alone means that the number was too long.
    return rightAligned(marker.size() > 1 ? marker : "", length);
}

// Carried bindings count as well: they go into the same file as the table's, so a new id must not
// repeat one of theirs.
bool BindingTable::holds(int id) const {
    return std::ranges::any_of(bindings_, [&](const auto& entry) { return entry.second.record.id == id; }) ||
           std::ranges::any_of(carried_, [&](const StoredBinding& binding) { return binding.record.id == id; });
}

// Live links count up from 1 and frozen copies down from -1. With 1, 2, 4 and -1 held, the results
// are 3 and -2.
int BindingTable::Numein_firstFreeId(BindingKind kind) const {
    const int step = kind == BindingKind::LiveLink ? 1 : -1;
    int id = step;
    while (holds(id))
        id += step;
    return id;
}

bool BindingTable::contains(Slot slot) const {
    return std::ranges::equal(slot, extents_, [](int index, int extent) { return index >= 1 && index <= extent; });
}

void BindingTable::read(std::string_view file) {
    bindings_.clear();
    carried_.clear();
    // Until the reading is complete, the file holds bindings that the table does not.
    unreadFile_ = file;
    // After a failure, the bindings read up to that point stay in the table, and `unreadFile_`
    // keeps `write` from replacing the file with this partial set.
    if (readBindings(file)) {
        unreadFile_.clear();
        return;
    }
    window::showMessage({"Fehler",
                         "Die Lastbindungen der Position in der Datei \"" + fromDos(unreadFile_) +
                             "\" konnten nicht gelesen werden. Die Datei bleibt unverändert; solange sie da ist, "
                             "werden keine Lastbindungen der Position gespeichert.",
                         window::MessageIcon::Error});
}

bool BindingTable::readBindings(std::string_view file) {
    std::int32_t count = 0;
    // A file that is not there holds no bindings. One that is there but cannot be read is reported.
    const int status = InitBindData(dosToWindows(file).c_str(), BindRead, &count);
    // Both conditions are needed: a file that exists but cannot be opened must count as a failure,
    // or a later write could replace its bindings.
    if (status == BindCannotOpen && !os::exists(file))
        return true;
    // The contents are loaded only if there are records; both calls report as the same step.
    if (fails(Step::ReadFile, status) || (count > 0 && fails(Step::ReadFile, LoadBindSerializeData(BindRead))))
        return false;
    for (std::int32_t index = 0; index < count; ++index) {
        LoadBindRecord record{};
        char path[BindTextSize];
        if (fails(Step::GetRecord, GetIBindStructData(index, &record)) ||
            fails(Step::GetPath, GetIPathName(index, path)))
            return false;
        // A binding of the table goes into its slot; one beyond the table is carried, to be written back as read.
        if (const Slot slot = std::to_array(record.slot); contains(slot))
            set(slot, {record, windowsToDos(path)});
        else if (record.id != 0)
            carried_.push_back({record, windowsToDos(path)});
    }
    return true;
}

bool BindingTable::wouldLoseBindings() const {
    // The check concerns the file that failed to read, not the target of the write, so writing to
    // another file is refused too. Once the unread file is gone, writing works again.
    return !unreadFile_.empty() && os::exists(unreadFile_);
}

void BindingTable::write(std::string_view file) const {
    if (wouldLoseBindings()) {
        window::showMessage({"Fehler",
                             "Die Lastbindungen werden nicht gespeichert: Die Datei \"" + fromDos(unreadFile_) +
                                 "\" konnte nicht gelesen werden und bleibt unverändert.",
                             window::MessageIcon::Error});
        return;
    }
    // Pointers suffice, as neither container changes while they are in use. The table's bindings
    // come first, in slot order, then the carried ones in the order they were read.
    std::vector<const StoredBinding*> written;
    for (const auto& [slot, binding] : bindings_)
        written.push_back(&binding);
    for (const StoredBinding& binding : carried_)
        written.push_back(&binding);
    // The library gets the number of records before the first one is set. It may be 0: a table
    // without bindings is written as well.
    auto count = static_cast<std::int32_t>(written.size());
    if (fails(Step::PrepareWrite, InitBindData(dosToWindows(file).c_str(), BindWrite, &count)))
        return;
    for (std::int32_t index = 0; const StoredBinding* binding : written) {
        // Path and record of a binding share one index. A failure in either leaves before the
        // final step that writes the file.
        if (fails(Step::SetPath, SetIPathName(index, dosToWindows(binding->sourcePath).c_str())) ||
            fails(Step::SetRecord, SetIBindStructData(index, &binding->record)))
            return;
        ++index;
    }
    // The result is not needed: `fails` has shown the message, and nothing follows.
    fails(Step::WriteFile, LoadBindSerializeData(BindWrite));
}

} // namespace vx
