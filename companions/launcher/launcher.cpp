// The command `vestrix`.
#include "companions/launcher/launcher.h"

#include "base/code_page.h"
#include "companions/launcher/batch_run.h"
#include "companions/launcher/installation.h"
#include "framework/files/path_file.h"
#include "framework/positions/program.h"

#include <algorithm>
#include <span>

namespace vx {
namespace {

using Arguments = std::span<const std::string>;

// Runs the command `vestrix`: runLauncher looks up the first argument in a table, hands the rest
// to the function found there and turns errors into an exit status. The commands check their
// arguments before they touch the installation, so a wrong call does not set one up. Those that
// work on projects then call enterInstallation, which sets up what is missing and makes the
// program folder current, as the files read afterwards depend on it.
constexpr int usageStatus = 2;
constexpr std::string_view inputProgram = "sxv1";

constexpr std::string_view usage = R"(Vestrix PK - Querschnittswerte und Spannungen

Aufruf:
  vestrix                        zeigt die Startmaske
  vestrix open POSITION          öffnet eine Position des aktuellen Projekts zum Ändern
  vestrix compute [POSITION...]  berechnet diese oder alle Positionen des aktuellen Projekts, auch ohne Bildschirm
  vestrix new-project NAME       legt ein Projekt an und macht es zum aktuellen
  vestrix setup                  richtet die Installation ein, oder erneuert ihre Masken, Hilfen und Kataloge;
                                 Projekte, Einstellungen und die Profilbibliothek bleiben, wie sie sind
  vestrix --help                 zeigt diese Hilfe

Fehlt die Installation, wird sie zuerst eingerichtet: in $VESTRIX_HOME, sonst in ~/.local/share/vestrix.
Rückgabewert: 0 bei Erfolg, 1 nach einem Fehler, 2 bei falschem Aufruf.
)";

// A type of its own, so that runLauncher can tell a wrong call from a failed one: it adds the hint
// to the help and returns 2 instead of failureStatus.
class UsageError : public Error {
public:
    using Error::Error;
};

// Counts only what follows the command. For `open Pos 3` the expected count is 1, so arguments[1],
// the "3", is the one named as too much.
void expectArguments(Arguments arguments, std::size_t count) {
    if (arguments.size() < count)
        throw UsageError("Der Name fehlt.");
    if (arguments.size() > count)
        throw UsageError("\"" + arguments[count] +
                         "\" ist zu viel. Namen mit Leerzeichen gehören in Anführungszeichen.");
}

void setUp(const LauncherHost& host) {
    SetupOptions options;
    // Without a screen the height is 0 and the default class of SetupOptions stays.
    if (const window::Size screen = host.screenSize(); screen.height > 0)
        options.resolutionClass = largestResolutionClass(screen);
    setUpInstallation(options);
    host.out << "Vestrix PK ist in " << os::installationRoot().string() << " eingerichtet." << std::endl;
}

/// Makes the program folder the current directory, after setting it up if need be.
void enterInstallation(const LauncherHost& host) {
    if (!isInstalled())
        setUp(host);
    // Needed when the installation already existed; after a set-up the folder is current anyway.
    os::changeDirectory(os::installedProgramFolder);
}

int start(const LauncherHost& host) {
    enterInstallation(host);
    return host.run({std::string(inputProgram)});
}

// Does not enter the installation, so the help can be shown without setting one up.
int help(Arguments, const LauncherHost& host) {
    host.out << usage;
    return 0;
}

// Runs the set-up even if the installation is complete, which is how the shipped files are
// renewed.
int setup(Arguments arguments, const LauncherHost& host) {
    expectArguments(arguments, 0);
    setUp(host);
    return 0;
}

int newProject(Arguments arguments, const LauncherHost& host) {
    expectArguments(arguments, 1);
    enterInstallation(host);
    // The new project goes to the drive of the current one. If the recorded directory is no
    // project directory, the default drive of ProjectFolder is used.
    const std::optional<ProjectFolder> current = projectFromDirectory(PathFile::load().entry(PathGroup::Project));
    const ProjectFolder project = createProject(current.value_or(ProjectFolder{}).drive, arguments.front());
    const std::string directory = projectDirectoryOf(project.drive, project.number);
    // Comes after createProject, so a refused name leaves the current project as it was.
    recordProject(directory);
    host.out << "Das Projekt \"" << fromDos(project.name) << "\" liegt in " << directory
             << " und ist jetzt das aktuelle.\n";
    return 0;
}

int open(Arguments arguments, const LauncherHost& host) {
    expectArguments(arguments, 1);
    const std::string& name = arguments.front();
    // The width is compared with the DOS text, in which an umlaut takes one character, not two
    // bytes as in UTF-8.
    if (isBlank(name) || !fitsDos(name) || toDos(name).size() > positionNameWidth)
        throw Error("\"" + name + "\" ist kein Positionsname: er hat 1 bis 16 Zeichen.");
    enterInstallation(host);

    const PathTable paths = Pfadx_readPathFile();
    const std::vector<PositionRecord> records = readPositionList(paths.Pfadx_getPath(PathGroup::Project));
    // Tested before the batch values are changed, so a mistyped name leaves them untouched.
    if (!isNameTaken(records, toDos(name)))
        throw Error("Die Position \"" + name + "\" gibt es im aktuellen Projekt nicht.");

    // The program takes what it is to do from the batch values, where the last run has left its own state.
    BatchValues values = readBatchValues(paths);
    // Only the state is replaced; the other values are written back as read. This has to happen
    // before the program starts, as it reads them itself.
    values.state = ProgramState::ChangePosition;
    writeBatchValues(paths, values);
    return host.run({std::string(inputProgram), name});
}

int batchRun(Arguments arguments, const LauncherHost& host) {
    // Refuses `compute --all` as an unknown option, where it would otherwise be looked up as a
    // position. An empty list is valid and means all sections.
    for (const std::string& name : arguments)
        if (name.starts_with("--"))
            throw UsageError("Die Option " + name + " gibt es nicht.");
    enterInstallation(host);
    return computePositions(arguments, host) ? 0 : failureStatus;
}

// Ties a command word to its function. All share one signature, so a new command needs only a
// function and a line in the table.
struct Command {
    std::string_view name;
    int (*run)(Arguments, const LauncherHost&);
};

constexpr Command commands[] = {
    {"--help", help}, {"setup", setup}, {"new-project", newProject}, {"open", open}, {"compute", batchRun}};

} // namespace

int runLauncher(const std::vector<std::string>& arguments, const LauncherHost& host) {
    try {
        // Without a command the start mask is shown. The program's own name must not be among the
        // arguments.
        if (arguments.empty())
            return start(host);
        const auto command = std::ranges::find(commands, arguments.front(), &Command::name);
        if (command == std::end(commands))
            throw UsageError("Den Befehl \"" + arguments.front() + "\" gibt es nicht.");
        // The command word is cut off, so each function sees only its own arguments. The span
        // refers to the caller's vector, which outlives the call.
        return command->run(Arguments(arguments).subspan(1), host);
    } catch (const UsageError& error) {
        host.errors << "vestrix: " << error.what() << "\nHilfe: vestrix --help\n";
        return usageStatus;
    } catch (const std::runtime_error& error) {
        host.errors << "vestrix: " << error.what() << '\n';
        return failureStatus;
    }
}

} // namespace vx
