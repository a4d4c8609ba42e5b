// Setting up what the programs expect around them.
#include "companions/launcher/installation.h"

#include "base/bytes.h"
#include "base/code_page.h"
#include "base/records.h"
#include "framework/batch/batch_list.h"
#include "framework/batch/batch_values.h"
#include "framework/files/path_file.h"
#include "framework/positions/project.h"
#include "framework/positions/work_header.h"
#include "framework/shell/display.h"
#include "platform/os/ini.h"
#include "programs/input/record/input_record.h"
#include "programs/input/samples/sample_positions.h"
#include "suite/project/catalogue.h"
#include "suite/project/position_list.h"
#include "suite/project/program_files.h"

#include <fstream>

namespace vx {
namespace {

namespace fs = std::filesystem;

// Builds the surroundings that the programs need: folders, shipped data, settings, program tables,
// a first project and the hand-over files. Most steps write only what is missing, so a set-up can
// be repeated over an existing installation, while shipped files other than the user's own are
// overwritten. The order matters: the program folder must be current before files are addressed by
// bare names, and the path file comes last because isInstalled looks for it. createProject serves
// the set-up as well as later calls and works under a lock on the drive's catalogue.
constexpr char homeDrive = 'C';
// Ends in a backslash, because copyShipped appends file names directly.
constexpr std::string_view suiteFolder = "C:\\VESTRIX\\";
/// Shipped files that belong to the user once they are there.
constexpr std::array usersFiles{"bconf", "qwerte_n.bib"};

// Describes one program for the name and version tables. Its place in them comes from
// programRecordNumber, not from the order of the array.
struct InstalledProgram {
    std::string_view code;
    const char* managerName;
    const char* title;
    const char* version;
    const char* date;
};

// The section program must stay first: storeSamples takes the code and version of its positions
// from entry 0.
constexpr InstalledProgram installedPrograms[] = {
    {sectionProgramCode, "sxv1", "QUERSCHNITTSWERTE", "4.50m", "17.09.1995"},
    {"K.420", "stkat_n", "STAHLPROFILE", "4.50b", "03.03.1993"}};

struct Setting {
    std::string_view file;
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// The blank ones are there for the office to fill in.
constexpr Setting defaultSettings[] = {{"vestrix.ini", "pfade", "version", "4.50"},
                                       {"vestripk.ini", "pfade", "Seiteneinstellungen", "Programm"},
                                       {"vestripk.ini", "pfade", "ManagerPfade", os::installedProgramFolder},
                                       {"vestripk.ini", "user", "Username", ""},
                                       {"vestripk.ini", "user", "Firmenname", ""},
                                       {"vestripk.ini", "Bueroname", "Fuss1", ""},
                                       {"vestripk.ini", "Bueroname", "Fuss2", ""},
                                       {"vestripk.ini", "Bueroname", "Fuss3", ""},
                                       {"vestripk.ini", "Bueroname", "PrintVersionsBuchstabe", "NEIN"}};

// An existing file stays as it is, whatever it contains. This is what protects the user's data
// when the set-up runs again.
void createIfMissing(std::string_view path, std::string_view bytes) {
    if (!os::exists(path))
        os::replaceFile(path, bytes);
}

// Takes a path of the host system, not a DOS path, and reads in binary mode so that the bytes
// arrive unchanged.
std::string readShipped(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw Error("Die mitgelieferte Datei " + file.string() + " ist nicht lesbar.");
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Copies a folder of the shipped data into a DOS directory.
void copyShipped(const fs::path& folder, const std::string& directory) {
    // Checked before the target directory is created, so missing data leaves no empty folder
    // behind.
    if (!fs::is_directory(folder))
        throw Error("Die mitgelieferten Daten fehlen: " + folder.string());
    os::createDirectories(directory);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // `directory` has to end in a backslash; the recursive call below adds one for the same
        // reason.
        const std::string target = directory + toDos(name);
        if (entry.is_directory()) {
            // The user's files are recognised by their bare name, at whatever depth they lie.
            copyShipped(entry.path(), target + '\\');
        } else if (std::ranges::count(usersFiles, name) > 0) {
            createIfMissing(target, readShipped(entry.path()));
        } else {
            // Overwrites the earlier copy, which is how a repeated set-up refreshes masks, help
            // and catalogues.
            os::writeFile(target, readShipped(entry.path()));
        }
    }
}

void createSettings(int resolutionClass) {
    if (!os::readIni("vestrix.ini", "Graphic", "Res"))
        storeResolutionClass(resolutionClass);
    // Each key is tested on its own, so an ini file that already exists still receives the
    // defaults it lacks.
    for (const Setting& setting : defaultSettings)
        if (!os::readIni(setting.file, setting.section, setting.key))
            os::writeIni(setting.file, setting.section, setting.key, setting.value);

    // Numbered pages (bits 2 and 3 of the word at byte 10), from page 1.
    createIfMissing("Page.dbs", ByteWriter().fillTo(10).u16(0x000C).i16(1).bytes());
}

// Both tables are built in memory, each write taking the table so far and returning it with one
// more record. They are stored only once all programs are entered.
void createProgramFiles() {
    std::string names;
    std::string versions;
    for (const InstalledProgram& program : installedPrograms) {
        const int record = programRecordNumber(program.code);
        names = ProgramName{program.managerName, program.title}.write(names, record);
        versions = ProgramVersion{program.version, program.date}.write(versions, record);
    }
    createIfMissing(programNameFile, names);
    createIfMissing(programVersionFile, versions);
}

// `project` is the directory that becomes the current project, unless the files exist already.
void createHandOverFiles(const std::string& project) {
    BatchValues values;
    values.setPrintMode(PrintMode::Screen);
    createIfMissing(batchValuesName, values.Sstapcom_write());
    createIfMissing(batchListName, BatchList{}.write());
    createIfMissing(workHeaderName, WorkHeader::of({.number = 1}, project).write());
    createIfMissing(currentProjectFileName, CurrentProjectFile{project}.write());

    // Last, as it marks the installation as complete.
    PathFile paths;
    // These four groups share the program folder; only the project group points elsewhere.
    for (const PathGroup group : {PathGroup::Batch, PathGroup::Work, PathGroup::Program, PathGroup::Settings})
        paths.Pfadx_writePathEntry(group, os::installedProgramFolder);
    paths.Pfadx_writePathEntry(PathGroup::Project, project);
    createIfMissing(pathFileName, paths.write());
}

void storeSamples(const std::string& directory) {
    const InstalledProgram& sectionInput = installedPrograms[0];
    // The paths are put together here because, in a first set-up, the path file is not written
    // until after the samples are stored.
    PathTable paths;
    paths.Pfadx_setPath(PathGroup::Work, os::installedProgramFolder);
    paths.Pfadx_setPath(PathGroup::Project, directory);
    Project project(paths);
    // The samples are built from the profile library, so the shipped data must have been copied
    // before.
    const ProfileDirectory profiles(os::parseFile(profileLibraryFile, parseProfileLibrary));
    // Every sample passes through the same work files: description and input are written there,
    // then store files them as a position. It must do so before the next sample overwrites them.
    for (const SamplePosition& sample : samplePositions(profiles)) {
        // A fresh object for each sample, so that no lines remain from the one before. The copy
        // does not check the length, so the sample may not have more lines than `lines` holds.
        Description description;
        std::ranges::copy(sample.description, description.lines.begin());
        os::writeFile(project.workFile(fileKind::description), description.write());
        os::writeFile(project.workFile(fileKind::input), writeInputRecord(sample.input));
        Position position{
            .name = sample.name, .programCode = std::string(sectionInput.code), .origin = PositionOrigin::New};
        project.store(position, {sectionInput.version});
    }
}

// The samples go to the number that createProject actually found, which need not be 1.
void createFirstProject(bool withSamples) {
    const ProjectFolder project = createProject(homeDrive, "Beispiele");
    if (withSamples)
        storeSamples(projectDirectoryOf(project.drive, project.number));
}

/// The name as DOS text, if the catalogue and the viewer's command line can carry it.
std::string checkedProjectName(std::string_view utf8) {
    // The length is measured in DOS text, where an umlaut is one character: "Übung" counts 5,
    // though it has 6 bytes in UTF-8.
    std::string name = toDos(trim(utf8));
    if (name.empty() || name.size() > ProjectCatalogue::nameLength)
        throw Error("Ein Projektname hat 1 bis 36 Zeichen.");
    // fitsDos judges the original UTF-8 text, not the converted name.
    if (!fitsDos(utf8) || Posuz(name) > 0 || name.find('\\') != std::string::npos)
        throw Error("Der Projektname enthält ein Zeichen, das sich nicht speichern lässt.");
    return name;
}

// A number is free only if neither its directory nor its name file exists, so that leftovers of a
// project are not overwritten. The lowest gap is taken: with 1 and 3 in use, the result is 2.
int freeProjectNumber(char drive) {
    for (int number = 1; number <= lastProjectNumber; ++number)
        if (!os::exists(projectDirectoryOf(drive, number)) && !os::exists(projectNameFile(drive, number)))
            return number;
    // The count in this text is fixed and must be changed along with lastProjectNumber.
    throw Error(std::string("Auf dem Laufwerk ") + drive + ": sind alle 80 Projekte vergeben.");
}

} // namespace

// Uses the full path, so the answer does not depend on the current directory.
bool isInstalled() {
    return os::exists(std::string(os::installedProgramFolder).append(pathFileName));
}

void setUpInstallation(const SetupOptions& options) {
    // The folder must exist on the host before it can become the current directory.
    fs::create_directories(os::installationRoot() / "c/vestrix/p1w");
    os::changeDirectory(os::installedProgramFolder);
    copyShipped(os::shippedDataDirectory(), std::string(suiteFolder));
    createSettings(options.resolutionClass);
    createProgramFiles();
    // Must follow copyShipped, as the samples need the profile library.
    if (drivesWithProjects().empty())
        createFirstProject(options.withSamples);
    // Should there be no such project, the programs search for one.
    createHandOverFiles(projectDirectoryOf(homeDrive, 1));
}

ProjectFolder createProject(char drive, std::string_view name) {
    ProjectFolder project{drive, 0, checkedProjectName(name)};
    // Held until the function returns. Loading the catalogue, searching a free number and writing
    // the catalogue belong together; otherwise two calls could take the same number.
    const os::FileLock lock(cataloguePath(drive));
    ProjectCatalogue catalogue = ProjectCatalogue::load(drive);
    // A name counts as taken only if the project it was entered for still has its name. A
    // catalogue entry left over from a vanished project does not block it.
    if (const std::optional<int> number = catalogue.numberOf(project.name); number && projectNameOf(drive, *number))
        throw Error("Ein Projekt \"" + fromDos(project.name) + "\" gibt es schon.");
    project.number = freeProjectNumber(drive);

    const std::string directory = projectDirectoryOf(drive, project.number);
    const ControlFile control;
    os::createDirectories(directory);
    os::replaceFile(directory + std::string(controlFileName), control.write());
    // One blank record for each position the control file allows. Positions are found by their
    // number as an index, so the list needs its full length from the start.
    os::replaceFile(directory + std::string(positionListName),
                    std::string(static_cast<std::size_t>(control.positionCount()) * PositionRecord::size, ' '));
    os::replaceFile(projectNameFile(drive, project.number), joinLines({project.name}));
    catalogue.add(project.number, project.name, os::localTime());
    // Written after the project's own files, so the catalogue does not name a project that was
    // only half created. If an earlier step fails, freeProjectNumber later passes over the number
    // whose directory remains.
    os::replaceFile(cataloguePath(drive), catalogue.write());
    return project;
}

} // namespace vx
