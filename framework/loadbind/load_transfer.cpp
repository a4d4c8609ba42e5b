// The load-transfer dialog, and the dialog behind a bound field's button.
#include "framework/loadbind/load_transfer.h"

#include "base/text.h"
#include "companions/bindlink/c_text.h"
#include "companions/bindpick/bindpick.h"
#include "framework/loadbind/binding_values.h"

#include <cstdlib>

namespace vx {
namespace {

// The controls of `DialogId::LoadValueInfo`. Two hidden labels hold the titles.
constexpr int changeButton = 1020;
constexpr int deleteButton = 1021;
constexpr int valueLabel = 1025;
constexpr int liveLinkTitle = 1027;
constexpr int frozenCopyTitle = 1028;

std::string titleOf(const window::Dialog& dialog, int id) {
    const std::string pattern = dialog.text(id < 0 ? frozenCopyTitle : liveLinkTitle);
    return pattern.substr(0, pattern.find("%i")) + std::to_string(std::llabs(id));
}

} // namespace

std::optional<TransferredValue> LoadTransfer::choose() {
    words_.binding.record.id = 0;
    return runDialog();
}

std::optional<TransferredValue> LoadTransfer::runDialog() {
    const std::string directory = directory_();
    LoadBindRecord& record = words_.binding.record;
    char path[BindTextSize];
    char name[BindTextSize] = "";
    copyText(fullSourcePath(directory, words_.binding), path);
    if (!DoModalLoadTransferDialog(&record.id, static_cast<std::int16_t>(words_.unit), &record.support, &record.load,
                                   &record.reaction, &record.factor, &record.value, &record.spare[0], &record.spare[1],
                                   &record.spare[2], path, name))
        return std::nullopt;
    const std::string source = windowsToDos(path);
    words_.binding.sourcePath = source.substr(source.starts_with(directory) ? directory.size() : 0);
    words_.name = windowsToDos(name);
    return TransferredValue{kindOfId(record.id), record.factor * record.value};
}

void LoadTransfer::showLoadValueInfo(Slot slot, int unit) {
    const std::unique_ptr<window::Dialog> dialog = createDialog(DialogId::LoadValueInfo);
    if (!dialog)
        return;
    int command = 0;
    do {
        const StoredBinding binding = table_.at(slot);
        dialog->setTitle(titleOf(*dialog, binding.record.id));
        dialog->setText(valueLabel, lw_ausg_valueText(directory_(), binding, unit));
        command = dialog->waitCommand();
        if (command == changeButton)
            change(slot, unit);
    } while (command == changeButton);
    if (command == deleteButton)
        table_.lw_ausg_clear(slot);
}

void LoadTransfer::change(Slot slot, int unit) {
    words_ = {table_.at(slot), unit};
    const BindingKind before = kindOfId(words_.binding.record.id);
    if (const std::optional<TransferredValue> choice = runDialog()) {
        if (choice->kind != before)
            words_.binding.record.id = table_.Numein_firstFreeId(choice->kind);
        table_.set(slot, words_.binding);
    }
    words_ = {};
}

void SlotBinding::inspect() {
    const int before = id();
    transfer_.showLoadValueInfo(slot_, unit_);
    deletedId_ = id() == 0 ? before : 0;
}

std::optional<TransferredValue> SlotBinding::choose() {
    transfer_.exchangeLoadDialogWords({.unit = unit_});
    const std::optional<TransferredValue> choice = transfer_.choose();
    chosen_ = transfer_.exchangeLoadDialogWords({}).binding;
    return choice;
}

void SlotBinding::bind(BindingKind kind) {
    BindingTable& table = transfer_.table();
    const int deleted = std::exchange(deletedId_, 0);
    const bool reusable = deleted != 0 && kindOfId(deleted) == kind && !table.holds(deleted);
    chosen_.record.id = reusable ? deleted : table.Numein_firstFreeId(kind);
    table.set(slot_, chosen_);
}

} // namespace vx
