// A project's positions and their files, as one user works on them. Nothing here talks to the user.
#pragma once

#include "framework/batch/batch_values.h"
#include "framework/files/path_table.h"
#include "framework/positions/description.h"
#include "framework/positions/position.h"
#include "platform/os/files.h"
#include "suite/project/position_list.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// Whether a search takes positions that were only saved temporarily.
enum class Accept { Any, Complete };

/// Which way `Project::Datu` copies.
enum class CopyDirection { ToWork, ToProject };

/// How a position is stored.
struct StoreRequest {
    std::string version; ///< of the storing program
    /// For a temporary save, the mask that the input has reached. The position then stays locked.
    std::optional<int> temporaryAtMask;
};

enum class StoreOutcome {
    Stored,
    Renamed, ///< stored under a name of its own, because somebody else has stored that name meanwhile
    HeldByOther,
    ListFull,
};

/// A store that failed and could not put back a file it had replaced: the project is not as it was.
class StoreLeftChanges : public os::FileError {
public:
    using FileError::FileError;
};

/// The control file of the project that `paths` names. Throws `os::FileError`.
ControlFile readControlFile(const PathTable& paths);

/// Every call reads the position list afresh and writes single records, so that other users' work is never undone.
/// Failures throw `os::FileError`.
class Project {
public:
    /// `paths` names the project directory and the working directory; `user` is Windows text.
    explicit Project(PathTable paths, ControlFile control = {}, std::string user = currentUserName());
    /// Releases the position that is still held.
    ~Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    /// Ends in a backslash.
    std::string directory() const { return paths_.Pfadx_getPath(PathGroup::Project); }
    /// The full name of a position's file of that kind, and of the work file of that kind.
    std::string positionFile(int number, int kind) const;
    std::string workFile(int kind) const;

    /// Every position, in the order of the list.
    std::vector<Position> positions(Accept accept = Accept::Any) const;
    /// The first position of that name that has one of `programCodes`; without codes, any program's.
    std::optional<Position> Possr(std::string_view name, std::span<const std::string> programCodes = {},
                                  Accept accept = Accept::Any) const;
    /// Writes a program's positions that have input and whose names fit `pattern` into the open work file
    /// `matches` (`pos_dum`), from its first record on, and returns their number.
    int Posss_filter(os::File& matches, std::string_view pattern, std::string_view programCode, Accept accept) const;
    /// The number that a new position of that name would get; nothing when the name is taken or the list is full.
    std::optional<int> freeNumber(std::string_view name) const;

    /// Takes a listed position for this user, in place of the one held so far. False when another user holds it;
    /// whatever that user then stores, our own `store` will not overwrite.
    bool lock(const Position& position);
    /// Gives up the position that `lock` or a temporary save took, if any. Never throws.
    void release();
    /// Always false for a position that is not listed yet.
    bool isHeldByOther(const Position& position) const;
    /// Whether this user holds the position, through `lock` or a temporary save.
    bool holds(const Position& position) const { return held_ == position.number; }

    /// Copies a position's file to its work file or back. A read-only position file is refused either way.
    void Datu(int number, int kind, CopyDirection direction) const;
    Description description(int number) const;

    /// Makes `arb1` and `arb0` the position's input and description, deletes the files that they outdate, and writes
    /// its record. A position whose number or name was taken meanwhile gets another. When a file cannot be written,
    /// nothing has changed and the position stays held as before, unless `StoreLeftChanges` or `RecordLeftChanged` is
    /// thrown.
    StoreOutcome store(Position& position, const StoreRequest& request);
    /// Writes the record of a listed position, keeping its lock, creator and dates.
    void Plwr(const Position& position, std::string_view version) const;

    /// Whether the position has its file of load bindings, which the binding library writes straight into the project.
    bool hasBindingFile(int number) const { return os::exists(positionFile(number, fileKind::loadBindings)); }
    /// Flags a file of that kind in the listed position's record, and in `position`, once something other than a
    /// store has written it; the rest of the record stays as it is.
    void flagFile(Position& position, int kind) const;

private:
    /// A position that we work on without its lock, and what it held when we began.
    struct Unlocked {
        int number = 0;
        std::string contents;
    };

    std::string contentsOf(int number) const;
    bool wasStoredByOther(const Position& position) const;
    std::span<const PositionRecord> addressed(const std::vector<PositionRecord>& records) const;
    const PositionRecord& recordOf(const PositionListUpdate& list, const Position& position) const;
    PositionRecord storedRecord(const Position& position, const StoreRequest& request) const;
    void deleteOutdatedFiles(const Position& position) const;

    PathTable paths_;
    ControlFile control_;
    std::string user_;
    std::optional<int> held_;
    std::optional<Unlocked> unlocked_;
};

} // namespace vx
