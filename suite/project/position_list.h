// The position list `PLANN` of a project, which several people change at the same time.
#pragma once

#include "platform/os/files.h"
#include "suite/project/position_record.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

constexpr std::string_view positionListName = "PLANN";

/// The login name in the Windows code page, as the lock field holds it; "ANONYMOUS" when there is none.
std::string currentUserName();

/// The whole records of a position list; position n is element n - 1.
std::vector<PositionRecord> parsePositionList(std::string_view bytes);

/// The list of the project in `directory` as it is now. Throws `os::FileError`.
std::vector<PositionRecord> readPositionList(std::string_view directory);

/// Whether any program's position has that name.
bool isNameTaken(std::span<const PositionRecord> records, std::string_view name);

/// A record whose write failed midway and whose old bytes could not be put back: the list holds part of each.
class RecordLeftChanged : public os::FileError {
public:
    RecordLeftChanged(std::string_view path, int number, const os::FileError& cause);
};

/// The list, held for a change: nobody else changes it while this object lives, and only the records that are
/// written reach the file. Never ask the user anything meanwhile. Failures throw `os::FileError`; a record is
/// replaced whole or not at all, unless `RecordLeftChanged` is thrown.
class PositionListUpdate {
public:
    explicit PositionListUpdate(std::string_view directory);

    const std::vector<PositionRecord>& records() const { return records_; }
    const PositionRecord& record(int number) const;
    void write(int number, const PositionRecord& record);

    /// Makes `user` the holder, whoever held the position. Converts a record of the older layout.
    void lock(int number, std::string_view user);
    void unlock(int number);

private:
    std::string directory_;
    std::string path_;
    os::FileLock lock_;
    os::File file_;
    std::vector<PositionRecord> records_;
};

} // namespace vx
