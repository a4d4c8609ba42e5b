// What a program does with its current position.
#include "framework/positions/current_position.h"

#include "base/code_page.h"
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "platform/os/files.h"

#include <algorithm>

namespace vx {
namespace {

// Carries the current position between the project, the work files and the header through which
// programs hand it on. `Pllir_readHeader` takes it over, `Ldatena` fetches its input, `Pabspr`
// stores the result and `Plsir` writes the header. The functions share the position and project
// held by `Program`. In the lock mode the lock is taken after the header is read and released
// after one is written. File errors while storing are shown and returned as a result, while those
// of reading the header or fetching input go to the caller.
constexpr Cell nameCell{statusRow, 27};
constexpr int nameBoxWidth = 43;
// Masks of the start-mask file.
constexpr int listFullMessage = 101;
constexpr int readOnlyMessage = 401;

constexpr std::string_view notStored = "Die Position konnte nicht gespeichert werden.\n";

std::string headerPath(const Program& program) {
    return program.paths().fullName(PathGroup::Work, workHeaderName);
}

void lockHeaderPosition(Program& program, const WorkHeader& header) {
    if (header.position.name.empty())
        throw Error("Es ist keine Position zur Berechnung gewählt.");
    // Must come before the lock, which is asked of the program's current project.
    program.useProject(header.projectDirectory);
    if (program.project().lock(header.position))
        return;
    Message_LockPosition(nullptr);
    Chai30_exitAndChain(program, nextProgram::batcher);
}

StoreResult store(Program& program, StoreKind kind) {
    // A reference, because the store may give the position another number or name. The wanted name
    // and the number are therefore copied first, to tell afterwards what has changed.
    Position& position = program.position();
    const std::string wantedName = position.name;
    const int proposedNumber = position.number;
    StoreRequest request{program.identity().version};
    // Notes the mask at which the input was interrupted; a final store leaves this unset.
    if (kind == StoreKind::Temporary)
        request.temporaryAtMask = program.input().mask;

    StoreOutcome outcome{};
    try {
        outcome = program.project().store(position, request);
    } catch (const os::FileError& error) {
        // The error names what was left changed; otherwise everything is as before the store.
        const bool leftChanges = dynamic_cast<const StoreLeftChanges*>(&error) != nullptr ||
                                 dynamic_cast<const RecordLeftChanged*>(&error) != nullptr;
        // Used only when the error reports no changes left behind. Whether the position is still
        // held decides if the user is also told that the lock remains.
        const char* unchanged = program.project().holds(position)
                                    ? "\nIm Projekt ist nichts verändert, und die Position bleibt für Sie gesperrt."
                                    : "\nIm Projekt ist nichts verändert.";
        showError(std::string(notStored) + error.what() + (leftChanges ? "" : unchanged));
        return StoreResult::Failed;
    }
    if (outcome == StoreOutcome::HeldByOther) {
        Message_LockPosition(nullptr);
        return StoreResult::Refused;
    }
    if (outcome == StoreOutcome::ListFull) {
        // Not through `rdmsk`: a temporary save must leave the current mask alone.
        showError(fromDos(trimRight(loadMask(startMaskFile, listFullMessage).msktxt(1))));
        return StoreResult::Failed;
    }
    // The header on disk still has the old number or name, so it is written again for the next
    // program. When both stayed the same, it is left alone.
    if (position.number != proposedNumber || outcome == StoreOutcome::Renamed)
        Plsir(program, currentHeader(program));
    // `position` now has the name that was really stored, so the status line is redrawn and the
    // message can set it against the wanted one.
    if (outcome == StoreOutcome::Renamed) {
        showPositionName(program.console(), program.position().name);
        window::showMessage({"Warnung",
                             "Eine Position \"" + fromDos(wantedName) + "\" wurde inzwischen von anderer Seite " +
                                 "gespeichert.\nIhre Eingabe steht deshalb unter \"" + fromDos(position.name) + "\".",
                             window::MessageIcon::Warning});
    }
    return StoreResult::Stored;
}

} // namespace

// Without the lock mode only the current position changes; the program's project stays as it is,
// even if the header names another directory.
WorkHeader Pllir_readHeader(Program& program) {
    WorkHeader header = os::parseFile(headerPath(program), WorkHeader::parse);
    program.position() = header.position;
    if (program.lockMode())
        lockHeaderPosition(program, header);
    return header;
}

WorkHeader currentHeader(Program& program) {
    const ProgramIdentity& identity = program.identity();
    WorkHeader header = WorkHeader::of(program.position(), program.project().directory());
    header.version = identity.version;
    header.programTitle = identity.title;
    // The index counts from 1, so the third related code gives 3. A code that is not in the list
    // leaves the index as `WorkHeader::of` set it.
    if (const auto code = std::ranges::find(identity.relatedCodes, header.position.programCode);
        code != identity.relatedCodes.end())
        header.programIndex = static_cast<int>(code - identity.relatedCodes.begin()) + 1;
    return header;
}

// The header is written before the lock is released. If writing throws, the position stays locked.
void Plsir(Program& program, const WorkHeader& header) {
    os::replaceFile(headerPath(program), header.write());
    if (program.lockMode())
        program.project().release();
}

void Ldatena(Program& program) {
    const int number = program.position().number;
    if (program.lockMode()) {
        showPositionName(program.console(), program.position().name);
        // Checked before the copy, so that no input is fetched for a position that could not be
        // stored again. Outside the lock mode a read-only file is copied like any other.
        if (os::isReadOnly(program.project().positionFile(number, fileKind::input))) {
            rdmsk(program.console(), startMaskFile, -readOnlyMessage);
            endProgram(failureStatus);
        }
    }
    program.project().Datu(number, fileKind::input, CopyDirection::ToWork);
}

void showPositionName(Screen& screen, std::string_view name) {
    Lmtief(screen, nameCell, nameBoxWidth, std::string(" ").append(name));
}

void showError(std::string_view text) {
    window::showMessage({"Fehler", std::string(text), window::MessageIcon::Error});
}

// A given title, even an empty one, is printed as it is, and `Pronsl` is not called. `whenMissing`
// therefore matters only without a title.
void Potxa(Program& program, std::optional<std::string_view> title, WhenMissing whenMissing) {
    const Position& position = program.position();
    Potxa(program.print(), position.name,
          title ? std::string(*title) : Pronsl(program.paths(), position.programCode, whenMissing).title,
          program.project().description(position.number));
}

// `store` reports a failure of the storing itself. This catch takes the file errors of the steps
// around it, such as writing the header again after a rename.
StoreResult Pabspr(Program& program, StoreKind kind) {
    try {
        return store(program, kind);
    } catch (const os::FileError& error) {
        showError(std::string(notStored) + error.what());
        return StoreResult::Failed;
    }
}

} // namespace vx
