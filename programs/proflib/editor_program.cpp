// The profile library editor `stkat_n`: its start, its write-backs and its end.
#include "programs/proflib/editor_program.h"

#include "framework/positions/current_position.h"
#include "platform/os/files.h"
#include "programs/proflib/library_list.h"
#include "programs/proflib/model/return_file.h"
#include "programs/proflib/screens.h"
#include "programs/proflib/window_parts.h"

namespace vx {
namespace {

constexpr const char* programCode = "K.420";
constexpr std::size_t relatedCodeCount = 5;

ProgramIdentity identity() {
    return {.code = programCode,
            .title = "STAHLPROFILE",
            .version = "4.50b",
            .date = "03.03.1993",
            .relatedCodes = std::vector<std::string>(relatedCodeCount, programCode),
            .programFiles = {}};
}

/// The argument, which is noted for the start that follows the viewer; without one, what was noted.
std::string returnCommand(const Invocation& invocation) {
    const std::optional<std::string> argument = invocation.soleArgument();
    if (!argument)
        return parseReturnFile(os::readFileIfExists(returnFile).value_or(""));
    os::replaceFile(returnFile, writeReturnFile(*argument));
    return argument->substr(0, returnCommandWidth);
}

void recordInWorkHeader(Program& program) {
    WorkHeader header = Pllir_readHeader(program);
    header.commandLine = "STKAT_N.EXE " + program.invocation().soleArgument().value_or("");
    header.listFile = lowerCase(libraryListFile);
    header.position.programCode = programCode;
    header.version = program.identity().version;
    header.projectDirectory = program.paths().fullName(PathGroup::Batch, "");
    Plsir(program, header);
}

/// False, after telling the user, when the library could not be written.
bool writeBack(WorkCopy& copy) {
    try {
        copy.Schrbib();
        return true;
    } catch (const os::FileError& error) {
        showError(std::string("Die Profilbibliothek konnte nicht gespeichert werden; die Datei ist unverändert.\n") +
                  error.what());
        return false;
    }
}

/// Offers the intermediate save for as long as it lives.
class SaveHook {
public:
    SaveHook(Program& program, WorkCopy& copy) : program_(program), copy_(copy) {
        program_.shell().hooks().save = [this] { Ippa(); };
        program_.shell().menufont_enableSaveItem(true);
    }
    SaveHook(const SaveHook&) = delete;
    SaveHook& operator=(const SaveHook&) = delete;
    ~SaveHook() {
        program_.shell().menufont_enableSaveItem(false);
        program_.shell().hooks().save = nullptr;
    }

private:
    void Ippa() {
        program_.position().number = 0;
        writeBack(copy_);
    }

    Program& program_;
    WorkCopy& copy_;
};

/// Loads the library and lets the user edit it, until it is written back or the changes are given up. A write-back
/// that fails leads back to the main screen, with all changes still there; so does a window that an installed file
/// fails, and when the main screen itself fails, the changes are offered for saving.
EditorExit editLibrary(Program& program) {
    showWaitNotice(program.console());
    WorkCopy copy = WorkCopy::Lesebib_load();
    const SaveHook hook(program, copy);
    for (;;) {
        EditorExit exit = EditorExit::Escape;
        try {
            exit = Stkat2_editorLoop(program.console(), copy);
        } catch (const Error& error) {
            // The main screen itself cannot be shown: as if the user had left it, so that the changes can be kept.
            showError(error.what());
        }
        if (exit == EditorExit::Escape && !askTemporarySave())
            return exit;
        showWaitNotice(program.console());
        if (writeBack(copy)) {
            os::removeFiles(workCopyFile);
            return exit;
        }
    }
}

} // namespace

void Stkat(const Invocation& invocation) {
    const std::string caller = returnCommand(invocation);
    Program program(identity(), invocation);
    recordInWorkHeader(program);
    program.console().setHelpBase("stkat_n");
    while (editLibrary(program) == EditorExit::Print)
        Stkat3(program);
    os::removeFiles(returnFile);
    Chai30_exitAndChain(program, caller);
}

} // namespace vx
