// A complete throw-away installation.
#include "tests/support/installation/installation.h"

#include "base/code_page.h"
#include "companions/launcher/installation.h"
#include "framework/batch/batch_list.h"
#include "framework/files/path_file.h"
#include "framework/positions/work_header.h"

namespace vx::test {
namespace {

// Sets up an installation on disk and runs whole programs against it in the test's own process.
// Test and program exchange state through files: positions go into the project, the hand-over and
// the requested state into the batch files. project() reads the path file anew at each call, so
// checks see what the last program left. A position must be stored before handOver or record can
// find it.
constexpr const char* sectionCode = "K.503";
constexpr const char* sectionVersion = "4.50m";

} // namespace

Installation::Installation(bool withSamples) {
    setUpInstallation({.withSamples = withSamples});
}

ProgramRun Installation::run(const std::function<void(const Invocation&)>& program,
                             std::vector<std::string> arguments) {
    ProgramRun result;
    // The callback only notes the successor, in a local result that outlives the program's run. If
    // it is called twice, the last one counts.
    const Invocation invocation{std::move(arguments), [&](const Successor& next) { result.successor = next; }};
    result.status = runProgram([&] { program(invocation); });
    user.finish();
    return result;
}

int Installation::addPosition(std::string_view name, std::string_view input, const Description& description) {
    Project current = project();
    os::writeFile(current.workFile(fileKind::input), input);
    // store is handed only the position and the version, so the input and the description must
    // already be in the work files.
    os::writeFile(current.workFile(fileKind::description), description.write());
    Position position{.name = toDos(name), .programCode = sectionCode, .origin = PositionOrigin::New};
    if (current.store(position, {sectionVersion}) != StoreOutcome::Stored)
        throw Error("cannot add the position " + std::string(name));
    // The number is not set here; it is read from the position after storing.
    return position.number;
}

void Installation::handOver(std::string_view name, PrintMode mode) {
    // Position names are kept in the DOS code page. An unknown name makes value() throw.
    const Position position = project().Possr(toDos(name)).value();
    WorkHeader header = WorkHeader::of(position, project().directory());
    header.version = sectionVersion;
    header.programTitle = "QUERSCHNITTSWERTE";
    os::writeFile(workHeaderName, header.write());
    os::writeFile(batchListName, BatchList{{{position.name, position.programCode, position.number, 0}}}.write());

    // These values start afresh and replace the earlier ones, so a call of request belongs after
    // this one.
    BatchValues values{.state = ProgramState::BatchRun};
    values.setPrintMode(mode);
    writeBatchValues(Pfadx_readPathFile(), values);
}

void Installation::request(ProgramState state) {
    const PathTable paths = Pfadx_readPathFile();
    // Reading first keeps the other batch values, such as the print mode, when the state is
    // replaced.
    BatchValues values = readBatchValues(paths);
    values.state = state;
    writeBatchValues(paths, values);
}

void Installation::lockAs(int number, std::string_view otherUser) {
    // User names are passed in the Windows code page, unlike position names.
    PositionListUpdate(project().directory()).lock(number, toWindows(otherUser));
}

Project Installation::project() const {
    return Project(Pfadx_readPathFile());
}

PositionRecord Installation::record(int number) const {
    // Position numbers start at 1 and the list at 0, so position 3 is entry 2.
    return readPositionList(project().directory()).at(number - 1);
}

std::vector<std::string> Installation::messages() const {
    std::vector<std::string> texts;
    for (const window::Message& message : user.messages())
        texts.push_back(message.text);
    return texts;
}

} // namespace vx::test
