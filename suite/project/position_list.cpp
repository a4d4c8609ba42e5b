// The position list `PLANN` of a project.
#include "suite/project/position_list.h"

#include "base/code_page.h"
#include "base/format.h"

#include <algorithm>

namespace vx {
namespace {

/// Writes `before` back over the bytes at `offset`. Only the bytes that differ from what the file holds now are
/// written: a write that a full disk or a size limit cut off changed those before the cut, and there is room for them.
void putBack(os::File& file, std::uint64_t offset, std::string_view before) {
    std::size_t first = 0;
    std::size_t end = before.size();
    try {
        const std::string now = file.readAt(offset, before.size());
        first =
            static_cast<std::size_t>(std::mismatch(before.begin(), before.end(), now.begin()).first - before.begin());
        end =
            static_cast<std::size_t>(before.rend() - std::mismatch(before.rbegin(), before.rend(), now.rbegin()).first);
    } catch (const os::FileError&) {
        // What the file holds now is unknown: the whole record goes back.
    }
    if (first < end)
        file.writeAt(offset + first, before.substr(first, end - first));
    file.sync();
}

} // namespace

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

RecordLeftChanged::RecordLeftChanged(std::string_view path, int number, const os::FileError& cause)
    : FileError(path, "Der Eintrag der Position Nr. " + std::to_string(number) +
                          " ist nur zum Teil geschrieben, und sein voriger Stand ließ sich nicht wiederherstellen. " +
                          "Ursache: " + cause.what()) {}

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
    const auto offset = static_cast<std::uint64_t>(number - 1) * PositionRecord::size;
    const std::string before = file_.readAt(offset, PositionRecord::size);
    try {
        file_.writeAt(offset, changed.write());
        file_.sync();
    } catch (const os::FileError& error) {
        try {
            putBack(file_, offset, before);
        } catch (const os::FileError&) {
            throw RecordLeftChanged(path_, number, error);
        }
        throw;
    }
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
