// A batch run: the batch list is written, the batch program and the results program take turns, and each position's
// results file then tells how it went.
#include "companions/launcher/batch_run.h"

#include "base/code_page.h"
#include "compute/driver/error_text.h"
#include "compute/results/results_file.h"
#include "framework/batch/batch_list.h"
#include "framework/files/path_file.h"
#include "framework/positions/program.h"
#include "platform/os/file_version.h"
#include "platform/os/peers.h"
#include "suite/services/peer_names.h"

#include <algorithm>

namespace vx {
namespace {

/// A position that was asked for.
struct Task {
    std::string name;
    int number = 0;
    std::optional<std::string> failure{};          ///< UTF-8, like the name
    std::optional<os::FileVersion> olderResults{}; ///< must not pass for those of this run
    std::optional<os::FileVersion> olderList{};    ///< the same for the list
    bool aborted = false;                          ///< the chain ended with a failure at this position
};

class BatchRun {
public:
    explicit BatchRun(const LauncherHost& host)
        : host_(host), paths_(Pfadx_readPathFile()), project_(paths_, readControlFile(paths_)) {}

    std::vector<Task> tasksFor(std::span<const std::string> names) const;
    /// Computes at most as many tasks as the batch list holds, and notes their failures.
    void compute(std::span<Task> tasks) const;

private:
    std::string resultsPath(const Task& task) const { return project_.positionFile(task.number, fileKind::results); }
    std::string listPath(const Task& task) const { return project_.positionFile(task.number, fileKind::list); }
    bool listStored(const Task& task) const;
    std::optional<std::string> lockOf(const Task& task) const;
    void runChain(const std::vector<Task*>& batch) const;
    std::optional<std::string> failureOf(const Task& task) const;

    const LauncherHost& host_;
    PathTable paths_;
    Project project_;
};

Task taskFor(const Position& position) {
    Task task{fromDos(position.name), position.number};
    if (position.programCode != sectionProgramCode)
        task.failure = "gehört zu einem anderen Programm";
    else if (position.isTemporary() || !position.hasKind(fileKind::input))
        task.failure = "die Eingabe ist nicht abgeschlossen";
    return task;
}

std::vector<Task> BatchRun::tasksFor(std::span<const std::string> names) const {
    std::vector<Task> tasks;
    if (names.empty())
        for (const Position& position : project_.positions())
            if (position.programCode == sectionProgramCode)
                tasks.push_back(taskFor(position));
    for (const std::string& name : names) {
        const std::optional<Position> position = fitsDos(name) ? project_.Possr(toDos(name)) : std::nullopt;
        tasks.push_back(position ? taskFor(*position) : Task{name, 0, "gibt es im aktuellen Projekt nicht"});
    }
    return tasks;
}

std::optional<std::string> BatchRun::lockOf(const Task& task) const {
    const PositionRecord record = readPositionList(project_.directory()).at(task.number - 1);
    if (!record.isHeldByOther(currentUserName()))
        return std::nullopt;
    return "gesperrt von " + fromWindows(record.text(PositionRecord::holder));
}

/// A position that ends the results program also ends the chain, which is then started again for the rest.
void BatchRun::runChain(const std::vector<Task*>& batch) const {
    BatchList list;
    for (const Task* task : batch)
        list.entries.push_back({toDos(task->name), sectionProgramCode, task->number});
    const std::string listPath = paths_.fullName(PathGroup::Work, batchListName);
    os::replaceFile(listPath, list.write());

    for (std::size_t started = 0; started < batch.size();) {
        const int status = host_.run({std::string(nextProgram::batcher)});
        const std::vector<BatchEntry> entries = os::parseFile(listPath, BatchList::parse).entries;
        const auto waiting = std::ranges::find(entries, std::optional<int>(), &BatchEntry::mark);
        const auto reached = static_cast<std::size_t>(waiting - entries.begin());
        if (reached <= started || entries.size() != batch.size())
            return;
        if (status != 0)
            batch[reached - 1]->aborted = true;
        started = reached;
    }
}

/// Whether this run stored the position's list, and the position list knows of it.
bool BatchRun::listStored(const Task& task) const {
    return os::versionOf(listPath(task)) != task.olderList &&
           readPositionList(project_.directory()).at(task.number - 1).hasKind(fileKind::list);
}

/// A run that failed after it had stored the results and the list, as in writing the work header, has computed the
/// position all the same; the results program has named the file that it could not write.
std::optional<std::string> BatchRun::failureOf(const Task& task) const {
    constexpr std::string_view aborted = "die Berechnung wurde abgebrochen";
    if (os::versionOf(resultsPath(task)) == task.olderResults)
        return task.aborted ? std::string(aborted) : lockOf(task).value_or("die Berechnung wurde nicht begonnen");
    const compute::sectionResults results = os::parseFile(resultsPath(task), compute::parseResults);
    if (results.failed())
        return fromDos(compute::errorText(results.error).value_or("unbekannter Fehler"));
    if (task.aborted && !listStored(task))
        return std::string(aborted);
    return std::nullopt;
}

void BatchRun::compute(std::span<Task> tasks) const {
    BatchValues values = readBatchValues(paths_);
    values.state = ProgramState::BatchRun;
    values.setPrintMode(PrintMode::Batch);
    values.setSeparateList(false);
    writeBatchValues(paths_, values);

    std::vector<Task*> batch;
    for (Task& task : tasks) {
        if (!task.failure)
            task.failure = lockOf(task);
        if (task.failure)
            continue;
        task.olderResults = os::versionOf(resultsPath(task));
        task.olderList = os::versionOf(listPath(task));
        batch.push_back(&task);
    }
    runChain(batch);
    for (Task* task : batch)
        if (!task->failure)
            task->failure = failureOf(*task);
}

} // namespace

bool computePositions(std::span<const std::string> names, const LauncherHost& host) {
    // The programs share the hand-over files, which are about to be written.
    if (!os::InstanceLock::tryAcquire(instanceLockName))
        throw Error("Ein anderes Programm von Vestrix PK läuft. Bitte beenden Sie es zuerst.");
    const BatchRun run(host);
    std::vector<Task> tasks = run.tasksFor(names);
    if (tasks.empty())
        host.out << "Das aktuelle Projekt hat noch keine Position.\n";
    for (std::span<Task> rest = tasks; !rest.empty();) {
        const std::span<Task> batch = rest.first(std::min<std::size_t>(rest.size(), BatchList::capacity));
        rest = rest.subspan(batch.size());
        run.compute(batch);
        for (const Task& task : batch)
            host.out << task.name << (task.failure ? ": NICHT berechnet - " + *task.failure : ": berechnet") << '\n';
        host.out.flush();
    }
    return std::ranges::none_of(tasks, [](const Task& task) { return task.failure || task.aborted; });
}

} // namespace vx
