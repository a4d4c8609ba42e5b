// A project's positions and their files, as one user works on them.
#include "framework/positions/project.h"

#include "base/code_page.h"
#include "framework/batch/batch_list.h"
#include "framework/files/position_names.h"
#include "framework/positions/selection_file.h"
#include "platform/os/files.h"
#include "suite/services/kitbase.h"

#include <algorithm>
#include <utility>

namespace vx {
namespace {

// A position file's name has four digits for the number.
constexpr int lastPositionNumber = 9999;

bool isTaken(std::span<const PositionRecord> records, std::string_view name) {
    // The name that marks a free entry counts as taken, so that no position can be given it.
    return trimRight(name) == freeEntryName || isNameTaken(records, name);
}

/// `preferred` if that record is free, else the first one that is.
std::optional<int> freeRecord(std::span<const PositionRecord> records, int preferred = 0) {
    // The default 0 fails the range test and goes straight to the search. Numbers count from 1, so
    // record 1 is `records[0]`.
    if (preferred >= 1 && preferred <= std::ssize(records) && records[preferred - 1].isFree())
        return preferred;
    const auto found = std::ranges::find_if(records, &PositionRecord::isFree);
    return found == records.end() ? std::nullopt : std::optional(static_cast<int>(found - records.begin()) + 1);
}

/// `name`, or the first of "name-2", "name-3" ... that nobody has.
std::string unusedName(std::span<const PositionRecord> records, const std::string& name) {
    std::string candidate = name;
    for (int count = 2; isTaken(records, candidate); ++count) {
        const std::string suffix = "-" + std::to_string(count);
        // The suffix is put on the original name each time, so "A1" leads to "A1-2" and then
        // "A1-3", not "A1-2-3". A long name loses its end to make room for the suffix within
        // `positionNameWidth`.
        candidate = name.substr(0, positionNameWidth - suffix.size()) + suffix;
    }
    return candidate;
}

bool isListedAt(std::span<const PositionRecord> records, const Position& position) {
    // The name is compared too, because another user may have freed the record and given its
    // number to a new position. The range tests come first and guard the index.
    return position.origin == PositionOrigin::Listed && position.number >= 1 &&
           position.number <= std::ssize(records) &&
           records[position.number - 1].text(PositionRecord::name) == position.name;
}

void requireWritable(std::string_view path) {
    if (os::isReadOnly(path))
        throw os::FileError(path, "Die Datei ist schreibgeschützt.");
}

/// A file of the project as it was before a store replaced it.
struct Previous {
    // `path` must stay declared before `bytes`, whose initializer reads the file at `path`.
    std::string path;
    std::optional<std::string> bytes; ///< nothing when there was no such file

    explicit Previous(std::string file) : path(std::move(file)), bytes(os::readFileIfExists(path)) {}

    /// False when the file could not be put back.
    bool putBack() const noexcept {
        // No bytes means that the file did not exist, so it is removed; a file that was empty is
        // written back empty. Since the function is `noexcept`, an exception other than `Error`
        // would end the program.
        try {
            if (bytes)
                os::replaceFile(path, *bytes);
            else
                os::removeFiles(path);
            return true;
        } catch (const Error&) {
            return false;
        }
    }
};

} // namespace

ControlFile readControlFile(const PathTable& paths) {
    return readControlFile(paths.Pfadx_getPath(PathGroup::Project));
}

Project::Project(PathTable paths, ControlFile control, std::string user)
    : paths_(std::move(paths)), control_(control), user_(std::move(user)) {}

Project::~Project() {
    // `release` swallows an `Error` from the list, so that none escapes from the destructor.
    release();
}

std::string Project::positionFile(int number, int kind) const {
    return paths_.fullName(PathGroup::Project, Posnsr(number, kind));
}

std::string Project::workFile(int kind) const {
    return paths_.fullName(PathGroup::Work, "arb" + std::to_string(kind));
}

/// The records that the control file's pages reach.
std::span<const PositionRecord> Project::addressed(const std::vector<PositionRecord>& records) const {
    // With a count of 12000 and 10050 records, the first 9999 are reached. The span points into
    // the caller's vector, which must outlive it.
    const auto reached = static_cast<std::size_t>(std::min(control_.positionCount(), lastPositionNumber));
    return std::span(records).first(std::min(records.size(), reached));
}

std::vector<Position> Project::positions(Accept accept) const {
    const std::vector<PositionRecord> records = readPositionList(directory());
    std::vector<Position> found;
    int number = 0;
    // The record is a copy, because `convert` below changes it; the list on disk stays as it is.
    for (PositionRecord record : addressed(records)) {
        // Counted before the skips, so that the number remains the record's place in the list.
        ++number;
        if (record.isFree() || (accept == Accept::Complete && !record.isComplete()))
            continue;
        // A record without dates takes the date of its input file, for this result only.
        if (!record.hasDates())
            record.convert(storedDateOf(positionFile(number, fileKind::input)));
        found.push_back(Plrr(record, number));
    }
    return found;
}

std::optional<Position> Project::Possr(std::string_view name, std::span<const std::string> programCodes,
                                       Accept accept) const {
    // The first match in list order wins, and an empty `programCodes` admits every program. Only
    // the right end of `name` is trimmed, as stored names have no trailing blanks.
    for (Position& position : positions(accept))
        if (position.name == trimRight(name) &&
            (programCodes.empty() || std::ranges::count(programCodes, position.programCode) > 0))
            return std::move(position);
    return std::nullopt;
}

int Project::Posss_filter(os::File& matches, std::string_view pattern, std::string_view programCode,
                          Accept accept) const {
    int count = 0;
    for (const Position& position : positions(accept))
        if (position.programCode == programCode && position.hasKind(fileKind::input) &&
            wildcard(position.name, pattern))
            Posss_writeEntry(matches, ++count, {position.name, position.number, position.programCode});
    return count;
}

std::optional<int> Project::freeNumber(std::string_view name) const {
    const std::vector<PositionRecord> records = readPositionList(directory());
    // Nothing is returned both for a taken name and for a full list. The name is compared with all
    // records, but the number must lie within the reach of the control file.
    return isTaken(records, name) ? std::nullopt : freeRecord(addressed(records));
}

/// The position's record, which must not have gone to another position.
const PositionRecord& Project::recordOf(const PositionListUpdate& list, const Position& position) const {
    const PositionRecord& record = list.record(position.number);
    if (!isListedAt(list.records(), position))
        throw os::FileError(directory().append(positionListName),
                            "Die Position \"" + fromDos(position.name) + "\" steht nicht in der Positionsliste.");
    // The reference leads into `list`, so callers that change the record work on a copy and hand
    // it back through `list.write`.
    return record;
}

bool Project::lock(const Position& position) {
    // A user holds one position at a time. The release opens the list for itself, so it comes
    // before the update below.
    release();
    PositionListUpdate list(directory());
    if (recordOf(list, position).isHeldByOther(user_)) {
        // The position may still be opened without a lock. Its contents are kept so that a later
        // store can tell whether the holder has changed them in the meantime.
        unlocked_ = {position.number, contentsOf(position.number)};
        return false;
    }
    list.lock(position.number, user_);
    // Noted only after the lock is in the list, so a failed `lock` leaves nothing to release.
    held_ = position.number;
    return true;
}

void Project::release() {
    unlocked_.reset();
    // `held_` is emptied before the list is touched, so a second call, such as the destructor's
    // after an explicit release, does nothing.
    const std::optional<int> number = std::exchange(held_, std::nullopt);
    if (!number)
        return;
    try {
        PositionListUpdate list(directory());
        // If another user has taken over the record since, that user's lock must stay.
        if (!list.record(*number).isHeldByOther(user_))
            list.unlock(*number);
    } catch (const Error&) {
        // The list is out of reach. The lock stays, and goes when this user next opens the position.
    }
}

bool Project::isHeldByOther(const Position& position) const {
    const std::vector<PositionRecord> records = readPositionList(directory());
    return isListedAt(records, position) && records[position.number - 1].isHeldByOther(user_);
}

/// A position's description and input.
std::string Project::contentsOf(int number) const {
    // The description passes through `parse` and `write`, so differences that these level out,
    // such as text beyond the last line kept, do not count as a change. A missing input file
    // counts as empty.
    return description(number).write() + os::readFileIfExists(positionFile(number, fileKind::input)).value_or("");
}

bool Project::wasStoredByOther(const Position& position) const {
    // There is a snapshot only when `lock` found the position held by someone else; otherwise this
    // is false without reading a file.
    return unlocked_ && unlocked_->number == position.number && unlocked_->contents != contentsOf(position.number);
}

void Project::Datu(int number, int kind, CopyDirection direction) const {
    const std::string stored = positionFile(number, kind);
    // This applies in both directions: a write-protected file already fails when it is fetched
    // into the work directory, not only when it is stored.
    requireWritable(stored);
    if (direction == CopyDirection::ToWork)
        os::copyFile(stored, workFile(kind));
    else
        os::copyFile(workFile(kind), stored);
}

Description Project::description(int number) const {
    return Dat0_readFile(positionFile(number, fileKind::description));
}

StoreOutcome Project::store(Position& position, const StoreRequest& request) {
    PositionListUpdate list(directory());
    // All work is done on a copy. `position` changes only after the record is written, so a
    // refusal or an exception leaves the caller's data as it was.
    Position stored = position;
    // Without this flag, `deleteOutdatedFiles` would remove the input file that this store has
    // just written.
    stored.setKind(fileKind::input, true);
    const bool listed = isListedAt(list.records(), stored);
    if (listed && list.record(stored.number).isHeldByOther(user_))
        return StoreOutcome::HeldByOther;
    // Two cases need a record of their own: a position not yet listed, which gets its proposed
    // number if that is still free, and one that another user stored after it was opened here. In
    // the second case "A1" is still in the list, so this version is stored as "A1-2" under another
    // number and the other user's remains.
    if (!listed || wasStoredByOther(stored)) {
        const std::optional<int> number = freeRecord(addressed(list.records()), stored.number);
        if (!number)
            return StoreOutcome::ListFull;
        stored.number = *number;
        stored.name = unusedName(list.records(), stored.name);
    }
    // The work file is read and both targets are checked before anything is replaced, so these
    // failures need no putting back.
    const Description text = Dat0_readWork(workFile(fileKind::description));
    const std::string descriptionFile = positionFile(stored.number, fileKind::description);
    requireWritable(descriptionFile);

    const std::string inputFile = positionFile(stored.number, fileKind::input);
    requireWritable(inputFile);

    // Every file first, and the record last: until the record is written, the position stays with this user. A
    // failure puts back what was replaced, so that nobody sees a half-stored position.
    std::vector<Previous> replaced;
    const auto replace = [&](const std::string& path, const auto& write) {
        // The old bytes must be read before `write` runs, because afterwards they are gone.
        Previous before(path);
        write();
        replaced.push_back(std::move(before));
    };
    PositionRecord record;
    try {
        replace(descriptionFile, [&] { os::replaceFile(descriptionFile, text.write()); });
        replace(inputFile, [&] { Datu(stored.number, fileKind::input, CopyDirection::ToProject); });
        // Built after the input file is in place, because `storedRecord` takes the date of change
        // from that file.
        record = storedRecord(stored, request);
        list.write(stored.number, record);
    } catch (const os::FileError& error) {
        std::optional<std::string> changed;
        // The loop goes on after a file that cannot be restored, so that the others still are. If
        // all were put back, the first error is passed on unchanged.
        for (const Previous& file : replaced)
            if (!file.putBack())
                changed = file.path;
        if (changed)
            throw StoreLeftChanges(
                *changed, std::string("Der vorige Stand ließ sich nicht wiederherstellen. Ursache: ") + error.what());
        throw;
    }
    // Results of the earlier input go only now: had the store failed sooner, the restored position
    // would still need them.
    deleteOutdatedFiles(stored);

    // Compared before the next line overwrites the old name.
    const bool renamed = stored.name != position.name;
    // Reading the record back makes the position `Listed` and gives it the creator, dates and
    // temporary marks just stored.
    position = Plrr(record, stored.number);
    // A temporary store wrote the record with this user's lock, so the position stays held. A
    // complete one wrote it without a lock and has thereby released it.
    held_ = request.temporaryAtMask ? std::optional(position.number) : std::nullopt;
    unlocked_.reset();
    Aktualisieren_VestrixPKManager();
    return renamed ? StoreOutcome::Renamed : StoreOutcome::Stored;
}

PositionRecord Project::storedRecord(const Position& position, const StoreRequest& request) const {
    Position stored = position;
    stored.title1.clear();
    stored.title2.clear();
    stored.markTemporary(request.temporaryAtMask);

    // Starting from a blank record drops any earlier lock, unlike `Project::Plwr`, which changes
    // the existing record and keeps it.
    PositionRecord record;
    vx::Plwr(record, stored, request.version);
    if (request.temporaryAtMask)
        record.lock(user_);
    // Only a `New` position gets this user as creator and the input's date as its creation date; a
    // `Copy` keeps both from the position it carries.
    const bool isNew = position.origin == PositionOrigin::New;
    const std::string changed = storedDateOf(positionFile(position.number, fileKind::input));
    record.set(PositionRecord::creator, isNew ? user_ : position.creator);
    record.setDate(PositionRecord::created, isNew ? changed : position.created);
    record.setDate(PositionRecord::changed, changed);
    return record;
}

void Project::deleteOutdatedFiles(const Position& position) const {
    // Starts at 1, so the description, kind 0, is never deleted here.
    for (int kind = 1; kind <= KindFlags::width; ++kind)
        if (position.kinds.at(kind) == '0' && kind != fileKind::kept)
            os::removeFiles(positionFile(position.number, kind));
    // The pictures of the list: kinds 100 to 999.
    for (int hundreds = 1; hundreds <= 9; ++hundreds) {
        std::string pattern = positionFile(position.number, hundreds * 100);
        os::removeFiles(pattern.replace(pattern.size() - 2, 2, "??"));
    }
}

void Project::Plwr(const Position& position, std::string_view version) const {
    PositionListUpdate list(directory());
    PositionRecord record = recordOf(list, position);
    vx::Plwr(record, position, version);
    list.write(position.number, record);
    Aktualisieren_VestrixPKManager();
}

void Project::flagFile(Position& position, int kind) const {
    PositionListUpdate list(directory());
    PositionRecord record = recordOf(list, position);
    // The flags come from the record, not from `position`, so other changes that are not yet
    // stored do not slip into the list. The position's own flag follows once the write has
    // succeeded.
    KindFlags kinds = record.raw(PositionRecord::kinds);
    kinds.at(kind) = '1';
    record.set(PositionRecord::kinds, kinds);
    list.write(position.number, record);
    position.setKind(kind, true);
    Aktualisieren_VestrixPKManager();
}

} // namespace vx
