// An interactive program between its start-up and its successor.
#include "framework/positions/program.h"

#include "base/code_page.h"
#include "framework/files/path_file.h"
#include "framework/positions/project_dialogs.h"
#include "framework/screen/status_line.h"
#include "platform/os/files.h"

namespace vx {
namespace {

/// Programs that work on a series of plans, not on positions.
bool isSeriesProgram(std::string_view code) {
    return code == "K.412" || code == "K.413";
}

PathTable readPaths() {
    if (!os::exists(pathFileName))
        throw Error("Die Pfaddatei \"rechnen\" fehlt im Arbeitsverzeichnis.\n"
                    "Bitte starten Sie das Programm mit dem Befehl \"vestrix\".");
    try {
        return Pfadx_readPathFile();
    } catch (const NoProjectError& error) {
        // Only a missing project ends the program with a message here; other errors go on to the
        // caller. `endProgram` must not return, since there is no path table to give back.
        window::showMessage({"Bemerkung", error.what(), window::MessageIcon::Error});
        endProgram();
    }
}

ChainContext chainContext(Program& program) {
    const std::string directory = program.project().directory();
    // The padding gives an empty directory a first character, a blank; `front` on an empty string
    // would be undefined.
    return {.printMode = program.print().mode(),
            .managerName = Pronsl(program.paths(), program.identity().code).managerName,
            .projectText = Chai30_readProjectText(ProjectCatalogue::load(padded(directory, 1).front()), directory),
            .positionName = program.position().name,
            .commandLinePrint = program.isCommandLinePrint()};
}

} // namespace

std::optional<std::string> Invocation::soleArgument() const {
    return arguments.size() == 1 ? std::optional(toDos(arguments.front())) : std::nullopt;
}

Program::Program(ProgramIdentity identity, Invocation invocation)
    : identity_(std::move(identity)), invocation_(std::move(invocation)), paths_(readPaths()) {
    // The order of these steps matters. The version may come from the recorded one, and the title
    // from the program's record, so both must be settled before the headings are read. The project
    // must be open before the rest of the program asks for it, and the window comes last because
    // it shows the headings and checks `requestedState_`.
    exchangeVersion();
    batch_ = readBatchValues(paths_);
    requestedState_ = batch_.state;
    print_.setMode(batch_.printMode());
    openProject();
    readLastPosition();
    identity_.title = Pronsl(paths_, identity_.code).title;
    headings_ = Headings::read(identity_.title, identity_.version);
    openWindow();
}

bool Program::isCommandLinePrint() const {
    // Only a program that opens positions takes its argument for a position's name.
    return requestedState_ == ProgramState::PrintListing && invocation_.soleArgument() &&
           !identity_.programFiles.empty();
}

OutputFile Program::Pofnz() {
    // `runCounter_` belongs to this run and never reaches the position's record. The other counter
    // is `integers[0]` of the position, which `Plwr` writes along with the other integers.
    return state() == ProgramState::PrintListing
               ? vx::Pofnz(paths_, position_.number, runCounter_, OutputCounter::BatchRun)
               : vx::Pofnz(paths_, position_.number, position_.outputCounter());
}

void Program::Inialr_switchProject() {
    // Reading the path file again also drops a directory that `useProject` had set. `position_` is
    // not touched, so it still describes a position of the former project until the caller
    // replaces it.
    paths_ = readPaths();
    openProject();
}

void Program::useProject(std::string_view directory) {
    // A `Project` keeps its own copy of the path table, so a changed path has no effect on it
    // until `openProject` builds a new one.
    paths_.Pfadx_setPath(PathGroup::Project, directory);
    openProject();
}

void Program::Loadbind_positionFile(BindingAccess access) {
    BindingTable& table = loadTransfer_.table();
    // Number 0 is the state before any position has been chosen, although `origin` is `Listed` by
    // default; hence both tests.
    const bool listed = position_.number != 0 && position_.origin == PositionOrigin::Listed;
    const bool writes = access == BindingAccess::WriteAndKeep || access == BindingAccess::WriteAndRelease;
    try {
        // The list is read for this check only when the access writes. Reading the bindings of a
        // position that another user holds is allowed.
        if (listed && !(writes && project_->isHeldByOther(position_))) {
            const std::string file = project_->positionFile(position_.number, fileKind::loadBindings);
            table.Loadbind_file(access, file);
            // A write after the save made the file where the position had none: the next store must keep it.
            if (writes && !position_.hasKind(fileKind::loadBindings) && os::exists(file))
                project_->flagFile(position_, fileKind::loadBindings);
            return;
        }
    } catch (const os::FileError& error) {
        window::showMessage({"Fehler", error.what(), window::MessageIcon::Error});
    }
    // This is reached when the file was left alone or failed. An access that ends with a release
    // must still give up the table, or its contents would stay for the next position.
    if (access == BindingAccess::WriteAndRelease || access == BindingAccess::Release)
        table.lw_ausg_release();
}

void Program::exchangeVersion() {
    const std::string path = paths_.fullName(PathGroup::Batch, programVersionFile);
    const int record = programRecordNumber(identity_.code);
    // The mode must be noted before the recorded version is filled in below, because afterwards
    // `identity_.version` no longer tells the two cases apart.
    lockMode_ = identity_.version.empty();
    if (lockMode_) {
        const ProgramVersion recorded =
            os::parseFile(path, [&](std::string_view file) { return ProgramVersion::parse(file, record); });
        identity_.version = recorded.version;
        identity_.date = recorded.date;
        return;
    }
    const std::string before = os::readFile(path);
    // The new contents are built from the old bytes, and the file is replaced only if they differ,
    // so a repeated start with the same version and date writes nothing.
    const std::string after = ProgramVersion{identity_.version, identity_.date}.write(before, record);
    if (after != before)
        os::replaceFile(path, after);
}

void Program::openProject() {
    // `emplace` destroys the former project first, and its destructor releases the position that
    // it held. The control file is read before that, so if reading it throws, the former project
    // is still there.
    project_.emplace(paths_, readControlFile(paths_));
}

void Program::readLastPosition() {
    const std::string path = paths_.fullName(PathGroup::Project, lastPositionName);
    try {
        // A missing file is parsed as empty text. When no last position comes out of it, a blank
        // entry is written; otherwise the position counts as `Listed` by default, and `Project`
        // compares number and name with the list before it relies on that.
        const std::optional<LastPosition> last =
            LastPosition::Lsteun_readLposn(os::readFileIfExists(path).value_or(""));
        if (last)
            position_ = {.number = last->number,
                         .name = last->name,
                         .programCode = last->programCode,
                         .title1 = last->title1,
                         .title2 = last->title2};
        else
            os::replaceFile(path, LastPosition{}.Lsteun_writeLposn());
    } catch (const os::FileError&) {
        // The file only saves typing a name; a write-protected project must still start.
    }
}

void Program::openWindow() {
    ShellSetup setup{.title = headings_.windowTitle, .programCode = identity_.code};
    if (isCommandLinePrint() && identity_.code != "K.413")
        setup.batchPrintPosition = invocation_.soleArgument();
    // The shell must exist before the console, which is built on it, and before the menu items and
    // hooks below.
    shell_ = iniqwwin_init(setup);
    // Not before: setting the window up may lower the resolution in the settings file.
    console_ = std::make_unique<Console>(*shell_, PlotSettings::Lbconf(paths_.fullName(PathGroup::Settings, "bconf")));
    console_->maskState().seriesProgram = isSeriesProgram(identity_.code);
    Inimsk(*console_);
    print_.setLayout(printLayoutOf(console_->plot().settings()));

    if (!lockMode_)
        for (const MenuCommand item : {MenuCommand::Help, MenuCommand::Copy, MenuCommand::Paste})
            shell_->menufont_enableMenuItem(false, item);
    // The hooks hold `this`, so the program must stay at its address while the shell lives; that
    // is one reason why it cannot be copied.
    shell_->hooks().saveBindings = [this] { Loadbind_positionFile(BindingAccess::WriteAndKeep); };
    shell_->hooks().loadTransfer = [this] { return loadTransfer_.choose(); };
    // The directory is fetched at each call, so the hook follows a project switch.
    shell_->hooks().currentProject = [this](bool switchAllowed) {
        return currentProjectProc(project_->directory(), switchAllowed);
    };
}

PrintLayout printLayoutOf(const PlotSettings& settings) {
    const auto word = [&](int parameter) { return static_cast<int>(settings.Uwbcx_getPar(parameter)); };
    // The numbers stand in the order of the members of `PrintLayout`, not in rising order. Whoever
    // moves a member there must move its number here.
    PrintLayout layout{word(10), word(11), word(14), word(15), word(16), word(13), word(59),
                       word(60), word(67), word(68), word(73), word(72), word(70), word(71)};
    // Margins that leave no sensible line take those of the shipped file.
    constexpr int defaultLeftMargin = 7;
    constexpr int defaultRightMargin = 77;
    // The left margin is settled first because the second test uses the result: with 1 and 5, left
    // becomes 7, and 7 >= 5 then sets right to 77.
    if (layout.leftMargin <= 1)
        layout.leftMargin = defaultLeftMargin;
    if (layout.leftMargin >= layout.rightMargin)
        layout.rightMargin = defaultRightMargin;
    return layout;
}

ProgramName Pronsl(const PathTable& paths, std::string_view programCode, WhenMissing whenMissing) {
    const std::string path = paths.fullName(PathGroup::Work, programNameFile);
    if (whenMissing == WhenMissing::Blank && !os::exists(path))
        return {};
    return os::parseFile(
        path, [&](std::string_view file) { return ProgramName::parse(file, programRecordNumber(programCode)); });
}

BatchValues readBatchValues(const PathTable& paths) {
    return BatchValues::Lstapcom_read(os::readFile(paths.fullName(PathGroup::Batch, batchValuesName)));
}

void writeBatchValues(const PathTable& paths, const BatchValues& values) {
    os::replaceFile(paths.fullName(PathGroup::Batch, batchValuesName), values.Sstapcom_write());
}

void Chai30_exitAndChain(Program& program, std::string_view next) {
    setClockMode(program.console(), ClockMode::Loading);
    // The successor is worked out while the project is still held, so if that throws, the lock and
    // the window are still in place. The lock is dropped and the screen closed before the next
    // program starts.
    const Successor successor = Chai30_chain(next, chainContext(program));
    program.project().release();
    program.shell().Endmsk();
    program.invocation().start(successor);
    endProgram();
}

} // namespace vx
