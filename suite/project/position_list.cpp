// The position list `PLANN` of a project.
#include "suite/project/position_list.h"

#include "base/code_page.h"
#include "base/format.h"

namespace vx {

std::string currentUserName() {
    const std::string name = toWindows(trim(os::userName()));
    return name.empty() ? "ANONYMOUS" : name;
}

std::vector<PositionRecord> parsePositionList(std::string_view bytes) {
    std::vector<PositionRecord> records;
    for (; bytes.size() >= PositionRecord::size; bytes.remove_prefix(PositionRecord::size))
        records.push_back(PositionRecord::parse(bytes.substr(0, PositionRecord::size)));
    return records;
}

std::vector<PositionRecord> readPositionList(std::string_view directory) {
    return parsePositionList(os::readFile(std::string(directory).append(positionListName)));
}

bool isNameTaken(std::span<const PositionRecord> records, std::string_view name) {
    return std::ranges::any_of(
        records, [&](const PositionRecord& record) { return record.text(PositionRecord::name) == trimRight(name); });
}

PositionListUpdate::PositionListUpdate(std::string_view directory)
    : directory_(directory), path_(directory_ + std::string(positionListName)), lock_(path_),
      file_(path_, os::File::Mode::Update), records_(parsePositionList(file_.readAt(0, file_.size()))) {}

const PositionRecord& PositionListUpdate::record(int number) const {
    if (number < 1 || number > std::ssize(records_))
        throw os::FileError(path_, "Die Positionsliste hat keine Position Nr. " + std::to_string(number) + ".");
    return records_[number - 1];
}

void PositionListUpdate::write(int number, const PositionRecord& changed) {
    if (changed == record(number))
        return;
    file_.writeAt(static_cast<std::uint64_t>(number - 1) * PositionRecord::size, changed.write());
    file_.sync();
    records_[number - 1] = changed;
}

void PositionListUpdate::lock(int number, std::string_view user) {
    PositionRecord locked = record(number);
    if (locked.hasOlderLayout())
        locked.convert(storedDateOf(directory_ + formatted("('dat',I4.4,'.001')", number)));
    locked.lock(user);
    write(number, locked);
}

void PositionListUpdate::unlock(int number) {
    PositionRecord released = record(number);
    released.unlock();
    write(number, released);
}

} // namespace vx
