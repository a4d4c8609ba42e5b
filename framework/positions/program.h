// An interactive program between its start-up and its successor:
//
//     void Sxv2(const Invocation& invocation) {
//         Program program({.code = "K.503", .title = "QUERSCHNITTSWERTE"}, invocation);
//         WorkHeader header = Pllir_readHeader(program);        // see current_position.h
//         ...
//         Chai30_exitAndChain(program, nextProgram::viewer);
//     }
//
// A test runs such a function through `test::Installation` (tests/support/installation).
#pragma once

#include "framework/fields/console.h"
#include "framework/fields/field_exit.h"
#include "framework/files/position_names.h"
#include "framework/loadbind/load_transfer.h"
#include "framework/positions/project.h"
#include "framework/positions/successor.h"
#include "framework/print/headings.h"
#include "framework/shell/shell.h"
#include "suite/project/program_files.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vx {

/// The masks that all programs share.
constexpr std::string_view startMaskFile = "..\\HOPK.MSK";

/// How a program was started, and how it starts the next one.
struct Invocation {
    std::vector<std::string> arguments; ///< UTF-8, without the program's name
    std::function<void(const Successor&)> start = startSuccessor;

    /// The only argument as DOS text; nothing when there is none, or more than one.
    std::optional<std::string> soleArgument() const;
};

/// Texts are DOS text without trailing blanks.
struct ProgramIdentity {
    std::string code;  ///< such as "K.503"
    std::string title; ///< gives way to the one in `pronamew`
    /// Recorded in `versv`. Without one, the recorded version is taken and the program runs in the lock mode.
    std::string version;
    std::string date;
    std::vector<std::string> relatedCodes; ///< of the positions that the program may open
    /// The program's own file, then for each related code the program that computes its positions.
    std::vector<std::string> programFiles;
};

/// What the input of a position tells the start mask and the store.
struct InputProgress {
    FieldExit result = FieldExit::Enter; ///< `Escape`: left without storing; `PageUp`: paged back to the description
    int mask = 0;                        ///< the input mask reached; 0 before the first
};

class Program {
public:
    /// The start-up `Inialr_init`: reads the path file and the hand-over files and opens the window.
    Program(ProgramIdentity identity, Invocation invocation);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const ProgramIdentity& identity() const { return identity_; }
    const Invocation& invocation() const { return invocation_; }
    const Headings& headings() const { return headings_; }
    /// Whether reading the work header locks its position, and writing it releases the lock.
    bool lockMode() const { return lockMode_; }

    /// `shell().hooks().save` is where a program puts its `Ippa`.
    Shell& shell() { return *shell_; }
    Console& console() { return *console_; }
    /// Its mode begins as that of `STAPCOM`.
    PrintStream& print() { return print_; }

    const PathTable& paths() const { return paths_; }
    /// Do not keep the reference: a project switch replaces the object.
    Project& project() { return *project_; }
    Position& position() { return position_; }
    InputProgress& input() { return input_; }
    LoadTransfer& loadTransfer() { return loadTransfer_; }
    /// Reads, writes or releases the current position's load bindings. The file of a position that is not listed yet,
    /// or that another user holds, is left alone. A write that makes the file flags it in the position's record.
    void Loadbind_positionFile(BindingAccess access);

    /// `STAPCOM` as it was read at the start, with the program's changes.
    BatchValues& batch() { return batch_; }
    ProgramState state() const { return batch_.state; }
    void setState(ProgramState state) { batch_.state = state; }
    /// What `STAPCOM` asked for at the start; it steers a program that was given a position on its command line.
    ProgramState requestedState() const { return requestedState_; }
    /// Whether the program was started only to print the listing of the position on its command line.
    bool isCommandLinePrint() const;
    /// Notes that this run creates the new position its command line asked for, and says whether it had done so
    /// already: there is only one.
    bool noteCommandLineCreation() { return std::exchange(commandLineCreated_, true); }

    /// Names the next picture file of the current position's list. An input listing counts for itself.
    OutputFile Pofnz();

    /// Takes up the project that the path file names now.
    void Inialr_switchProject();
    /// Works in `directory` for the rest of this run, whatever the path file says.
    void useProject(std::string_view directory);

private:
    void exchangeVersion();
    void openProject();
    void readLastPosition();
    void openWindow();

    ProgramIdentity identity_;
    Invocation invocation_;
    PathTable paths_;
    bool lockMode_ = false;
    BatchValues batch_;
    ProgramState requestedState_ = ProgramState::None;
    bool commandLineCreated_ = false;
    Position position_;
    std::int16_t runCounter_ = 0;
    InputProgress input_;
    Headings headings_;
    PrintStream print_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<Console> console_;
    std::optional<Project> project_;
    LoadTransfer loadTransfer_{[this] { return project_->directory(); }};
};

/// The print layout that the start-up takes from the settings file.
PrintLayout printLayoutOf(const PlotSettings& settings);

/// What a reader does when the file that it reads is missing.
enum class WhenMissing {
    Fail,  ///< throws `os::FileError`, which ends the program with the file's name
    Blank, ///< goes on with blank contents
};

/// A program's record in `pronamew`. A file that is there but damaged always throws.
ProgramName Pronsl(const PathTable& paths, std::string_view programCode, WhenMissing whenMissing = WhenMissing::Fail);

/// `STAPCOM` as it is now, and its replacement.
BatchValues readBatchValues(const PathTable& paths);
void writeBatchValues(const PathTable& paths, const BatchValues& values);

/// Releases the position and the guard, hands over to `next` (see `nextProgram`) and ends the program.
[[noreturn]] void Chai30_exitAndChain(Program& program, std::string_view next);

} // namespace vx
