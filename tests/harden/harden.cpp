// Tries hard to break the programs; scripts/harden runs it, and docs/testing.md says how.
//
//     harden random sxv1|stkat_n SEED EVENTS
//         a random user; then every stored file reopens and computes, or is refused with a message
//     harden kill SEED BIN
//         one kill at a random moment; then every file is the old or the new one, and the next start works
//     harden full-disk tmpfs|limit BIN
//         each writer on a full disk: it refuses with a message and loses nothing
//
// BIN is the folder of the built programs. The exit status is 0 when nothing broke; what broke is on the standard
// error.
#include "base/code_page.h"
#include "base/text.h"
#include "compute/results/results_file.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "programs/input/input_program.h"
#include "programs/input/record/input_record.h"
#include "programs/proflib/editor_program.h"
#include "programs/proflib/model/work_copy.h"
#include "programs/results/results_program.h"
#include "section/profiles/contour.h"
#include "suite/project/position_record.h"
#include "tests/support/compute/jobs.h"
#include "tests/support/installation/installation.h"
#include "tests/support/profiles/sample_profiles.h"
#include "tools/libmerge/libmerge.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vx::test {
namespace {

namespace fs = std::filesystem;

int faults = 0;
/// What the checks saw, for the summary of a seed.
int reopened = 0, refused = 0, computed = 0;

void fault(const std::string& what) {
    std::cerr << "FAULT: " << what << '\n';
    ++faults;
}

// ---- random users

/// Keys and clicks are played in chunks, so that a session that ends early can be followed by another.
constexpr int chunk = 10;

/// A library with the sample families as standard ones and a family of the user's own.
ProfileLibrary editableLibrary() {
    ProfileLibrary library = sampleLibrary();
    library.standardCount = static_cast<std::int16_t>(library.families.size());
    library.families.push_back(
        {{"Eigene", {.kind = ShapeKind::I}}, {{"A", completeValues(0.01F)}, {"B", completeValues(0.02F)}}});
    return library;
}

/// Each complete position is computed by the results program, which must list its values or its error.
void computeEach(Installation& office, const std::string& context) {
    for (const Position& position : office.project().positions(Accept::Complete)) {
        const std::string name = position.name;
        try {
            parseInputRecord(os::readFile(office.positionFile(position.number, fileKind::input)));
        } catch (const DataError&) {
            continue; // refused by the reader, with a message that names the file
        }
        office.handOver(fromDos(name));
        window::ScriptedBackend quiet;
        try {
            runProgram([] { Sxv2({{}, [](const Successor&) {}}); });
            const auto results =
                compute::parseResults(os::readFile(office.positionFile(position.number, fileKind::results)));
            if (!results.solid && !results.thin && results.error.code1 == 0)
                fault(context + ": " + name + " was computed to neither values nor an error");
            ++computed;
        } catch (const window::ScriptError& error) {
            fault(context + ": computing " + name + " waited for the user: " + error.what());
        } catch (const Error& error) {
            fault(context + ": computing " + name + " failed: " + error.what());
        }
    }
}

/// Whatever `sxv1` stored can be read again; the user who left it in the middle can start again.
void checkInputs(Installation& office, const std::string& context) {
    for (const Position& position : office.project().positions()) {
        const std::string file = office.positionFile(position.number, fileKind::input);
        try {
            const std::string stored = writeInputRecord(parseInputRecord(os::readFile(file)));
            if (writeInputRecord(parseInputRecord(stored)) != stored)
                fault(context + ": " + position.name + " changes when it is stored again");
            ++reopened;
        } catch (const DataError&) {
            ++refused; // sxv1 names the file when it opens such a record, and leaves it alone
        }
    }
}

/// Whatever `stkat_n` stored opens again, and each of its profiles has an outline.
void checkLibrary(const std::string& context) {
    try {
        const ProfileLibrary library = readEditableLibrary();
        if (parseProfileLibrary(writeProfileLibrary(library)) != library)
            fault(context + ": the library changes when it is stored again");
        ++reopened;
        for (const ProfileFamily& family : library.families)
            for (const Profile& profile : family.profiles)
                if (profile.values.area > 0 &&
                    Pr_koor_outline(Pr_help_profileDims(profile.values, family.header.words.kind), {}).empty())
                    fault(context + ": " + profile.name.trimmed() + " has no outline");
    } catch (const Error& error) {
        ++refused;
        fault(context + ": the library does not open again: " + error.what());
    }
}

int randomUser(const std::string& program, unsigned seed, int events) {
    Installation office(true);
    const bool editor = program == "stkat_n";
    if (editor)
        os::writeFile(profileLibraryFile, writeProfileLibrary(editableLibrary()));
    int played = 0;
    int tried = 0; // with the sessions that ended before their first chunk
    unsigned session = 0;
    for (; tried < events; ++session) {
        const std::string context = program + " seed " + std::to_string(seed) + " session " + std::to_string(session);
        const int before = played;
        window::ScriptedBackend monkey;
        if (editor)
            monkey.keys(session % 2 ? "{Alt+r}Eigene{Enter}{Enter}A{Enter}{Enter}" : "");
        else
            monkey.keys(std::to_string(seed % 3 + 1));
        for (int done = tried; done < events; done += chunk)
            monkey.random(seed * 7919 + session * 104729 + static_cast<unsigned>(done), chunk).then([&] {
                played += chunk;
                tried += chunk;
            });
        try {
            if (editor)
                runProgram([] { Stkat({{"sxv1.exe"}, [](const Successor&) {}}); });
            else
                runProgram([] { Sxv1({{}, [](const Successor&) {}}); });
        } catch (const window::ScriptEnded&) {
        } catch (const window::ScriptError& error) {
            // a dialog that random answers cannot close is not the program's fault, but say so
            std::cerr << context << ": " << std::string(error.what()).substr(0, 200) << '\n';
        }
        if (editor)
            checkLibrary(context);
        else
            checkInputs(office, context);
        if (played == before)
            tried += chunk; // so that a program that always ends at once cannot hold the seed up
    }
    computeEach(office, program + " seed " + std::to_string(seed));
    std::cout << program << " seed " << seed << ": " << played << " keys and clicks in " << session << " sessions; "
              << reopened << " stored files reopened, " << refused << " refused, " << computed
              << " positions computed; " << faults << " faults\n";
    return faults == 0 ? 0 : 1;
}

// ---- kills

using Snapshot = std::map<std::string, std::string>;

Snapshot snapshot(const fs::path& root) {
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), root).string()].assign(std::istreambuf_iterator<char>(file), {});
        }
    return files;
}

void restore(const fs::path& root, const Snapshot& files) {
    for (const auto& [name, bytes] : snapshot(root))
        if (!files.contains(name))
            fs::remove(root / name);
    for (const auto& [name, bytes] : files)
        std::ofstream(root / name, std::ios::binary | std::ios::trunc) << bytes;
}

/// Runs `work` in a child process, and kills it and the programs it started after `delay` unless it has ended
/// before. Returns its status once none of them runs any more.
int inChild(const std::function<int()>& work, std::optional<std::chrono::microseconds> delay = {}) {
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        const int status = work();
        std::cout.flush();
        _exit(status);
    }
    setpgid(child, child);
    if (delay) {
        std::this_thread::sleep_for(*delay);
        kill(-child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    while (kill(-child, delay ? SIGKILL : 0) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return status;
}

int execute(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    return 127;
}

/// The program folder's files that carry a run's state to the next one; only the library there is stored data.
bool isScratch(const std::string& name) {
    const fs::path path(name);
    const std::string folder = path.parent_path().filename().string();
    const std::string file = path.filename().string();
    if (file == "LPOSN")
        return true; // the position last worked on, which the next start reads anew
    return folder == "p1w" && file != profileLibraryFile && file != libraryUpdateFile && file != oldLibraryFile &&
           file != compute::resultsFile;
}

/// The position list is written record by record, and a record may hold its position for the running program: each
/// must be the old or the new one, but for whoever holds it and when it was changed.
bool recordsAreOldOrNew(const std::string& now, const std::optional<std::string>& old,
                        const std::optional<std::string>& fresh) {
    const auto record = [](const std::optional<std::string>& list, std::size_t start) {
        std::string bytes = list ? list->substr(std::min(start, list->size()), PositionRecord::size) : "";
        for (const PositionRecord::Field& field : {PositionRecord::holder, PositionRecord::changed})
            if (bytes.size() >= static_cast<std::size_t>(field.column + field.width - 1))
                bytes.replace(field.column - 1, field.width, field.width, ' ');
        return bytes;
    };
    for (std::size_t start = 0; start < now.size(); start += PositionRecord::size)
        if (record(now, start) != record(old, start) && record(now, start) != record(fresh, start))
            return false;
    return now.size() == old.value_or("").size() || now.size() == fresh.value_or("").size();
}

/// Runs a program in-process until it ends or waits for more than its script holds.
int play(const std::function<void()>& program) {
    try {
        return runProgram(program);
    } catch (const window::ScriptError& error) {
        // such as when a full disk keeps it from going the script's way, and it says so
        const std::string report = error.what();
        std::cout << "the program left the script's way: " << report.substr(0, report.find('\n')) << '\n';
        for (std::size_t box = report.find("--- message box"); box != std::string::npos;
             box = report.find("--- message box", box + 1))
            std::cout << report.substr(box, report.find('\n', box) - box) << '\n';
        return 3;
    }
}

struct Scenario {
    std::string name;
    std::function<void(Installation&)> prepare;
    /// Runs the program; `squeeze` fills the disk just before the program writes what it was asked to.
    std::function<int(const std::function<void()>& squeeze)> work;
};

std::vector<Scenario> scenarios(const std::string& bin) {
    const auto store = [](const std::function<void()>& squeeze) {
        window::ScriptedBackend user;
        user.keys("2TRAEGER{Enter}{PgDn}{PgDn}{PgDn}{PgDn}").expect("Position ändern").keys("3{Alt+e}{PgDn}");
        user.then(squeeze).keys("4");
        user.expect("Was möchten Sie tun").keys("{Esc}");
        return play([] { Sxv1({{}, [](const Successor&) {}}); });
    };
    const auto results = [](const std::function<void()>& squeeze) {
        squeeze();
        window::ScriptedBackend user;
        return play([] { Sxv2({{}, [](const Successor&) {}}); });
    };
    const auto edit = [](const std::function<void()>& squeeze) {
        window::ScriptedBackend user;
        user.keys("{Alt+r}Eigene{Enter}{Enter}A{Enter}{Enter}{Down*4}0.5{Enter}3{Enter}").then(squeeze);
        user.keys("{PgDn}{PgDn}");
        return play([] { Stkat({{"sxv1.exe"}, [](const Successor&) {}}); });
    };
    const auto library = [](Installation&) {
        os::writeFile(profileLibraryFile, writeProfileLibrary(editableLibrary()));
    };
    return {
        {"storing in sxv1", [](Installation&) {}, store},
        {"computing in sxv2", [](Installation& office) { office.handOver("KRANBAHN"); }, results},
        {"computing in job_host",
         [](Installation&) {
             os::writeFile(compute::jobTextFile, solidJob(rectangle({}, 0.3, 0.5) + rectangle({0, 0.5}, 1.2, 0.2)));
         },
         [bin](const auto& squeeze) {
             squeeze();
             return execute(bin + "/job_host", {});
         }},
        {"computing in vestrix compute", [](Installation&) {},
         [bin](const auto& squeeze) {
             squeeze();
             return execute(bin + "/vestrix", {"compute"});
         }},
        {"write-back in stkat_n", library, edit},
        {"write-back in libmerge",
         [](Installation&) {
             ProfileLibrary update = sampleLibrary();
             update.standardCount = static_cast<std::int16_t>(update.families.size());
             update.families.front().profiles.pop_back();
             os::writeFile(libraryUpdateFile, writeProfileLibrary(update));
             os::writeFile(profileLibraryFile, writeProfileLibrary(editableLibrary()));
         },
         [bin](const auto& squeeze) {
             squeeze();
             return execute(bin + "/libmerge", {});
         }},
    };
}

bool endedWell(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Every file must be the old or the new one, but for the program folder's work files. Returns the files that are
/// neither, such as the temporary file of a replacement, which no program reads.
std::vector<std::string> compare(const std::string& context, const Snapshot& old, const Snapshot& fresh,
                                 const Snapshot& killed) {
    std::set<std::string> names;
    for (const Snapshot* files : {&old, &fresh, &killed})
        for (const auto& [name, bytes] : *files)
            names.insert(name);
    std::vector<std::string> strays;
    for (const std::string& name : names) {
        const auto version = [&](const Snapshot& files) {
            const auto found = files.find(name);
            return found == files.end() ? std::optional<std::string>() : found->second;
        };
        const std::optional<std::string> now = version(killed);
        if (now == version(old) || now == version(fresh))
            continue;
        if (!version(old) && !version(fresh))
            strays.push_back(name);
        else if (isScratch(name))
            continue;
        else if (!(name.ends_with("PLANN") && now && recordsAreOldOrNew(*now, version(old), version(fresh)))) {
            fault(context + ", " + name + " is neither the old nor the new one (" +
                  std::to_string(now.value_or("").size()) + " bytes, old " +
                  std::to_string(version(old).value_or("").size()) + ", new " +
                  std::to_string(version(fresh).value_or("").size()) + ")");
        }
    }
    return strays;
}

int killOnce(unsigned seed, const std::string& bin) {
    std::mt19937 dice(seed);
    const std::vector<Scenario> all = scenarios(bin);
    const Scenario& scenario = all[seed % all.size()];
    const std::string context = scenario.name + ", seed " + std::to_string(seed);
    Installation office(true);
    scenario.prepare(office);
    const fs::path root = office.sandbox.root();
    const Snapshot old = snapshot(root);
    const auto unsqueezed = [&] { return scenario.work([] {}); };

    const auto start = std::chrono::steady_clock::now();
    if (!endedWell(inChild(unsqueezed)))
        fault(context + ": the run without a kill failed");
    const auto duration =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const Snapshot fresh = snapshot(root);
    restore(root, old);

    const std::chrono::microseconds delay{std::uniform_int_distribution<long>(0, duration.count())(dice)};
    const int status = inChild(unsqueezed, delay);
    const std::vector<std::string> strays = compare(context + ": after a kill at " + std::to_string(delay.count()) +
                                                        " of " + std::to_string(duration.count()) + " µs",
                                                    old, fresh, snapshot(root));
    if (!endedWell(inChild(unsqueezed)))
        fault(context + ": the next start after the kill failed");
    for (const Position& position : office.project().positions())
        if (!trim(office.record(position.number).text(PositionRecord::holder)).empty())
            fault(context + ": the next start leaves " + position.name + " held");
    for (const std::string& name : strays)
        if (fs::exists(root / name))
            std::cout << context << ": the next start leaves " << name << " behind\n";
    std::cout << context << ": killed at " << delay.count() << " of " << duration.count() << " µs"
              << (WIFSIGNALED(status) ? "" : ", after it had ended") << '\n';
    return faults == 0 ? 0 : 1;
}

// ---- a full disk

int fullDisk(bool tmpfs, const std::string& bin) {
    for (const Scenario& scenario : scenarios(bin)) {
        const std::string context = scenario.name + " on a full disk";
        Installation office(true);
        scenario.prepare(office);
        const fs::path root = office.sandbox.root();
        const Snapshot old = snapshot(root);
        const fs::path filler = root.parent_path() / "filler";
        std::optional<FullDisk> full;
        const auto squeeze = [&] {
            if (!tmpfs) {
                full.emplace();
                return;
            }
            const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const std::string block(65536, 'x');
            for (std::size_t size = block.size(); size > 0; size /= 2)
                while (::write(file, block.data(), size) == static_cast<ssize_t>(size))
                    ;
            ::close(file);
        };
        const auto work = [&] { return scenario.work(squeeze); };
        const auto unsqueezed = [&] { return scenario.work([] {}); };
        if (!endedWell(inChild(unsqueezed)))
            fault(context + ": the run with room on the disk failed");
        const Snapshot fresh = snapshot(root);
        restore(root, old);
        const int status = inChild(work);
        if (!WIFEXITED(status))
            fault(context + ": ended by signal " + std::to_string(WTERMSIG(status)));
        fs::remove(filler);
        compare(context, old, fresh, snapshot(root));
        if (!endedWell(inChild(unsqueezed)))
            fault(context + ": the next start, with room on the disk, failed");
        std::cout << context << ": exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << '\n';
    }
    return faults == 0 ? 0 : 1;
}

} // namespace
} // namespace vx::test

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    using namespace vx::test;
    if (arguments.size() == 4 && arguments[0] == "random")
        return randomUser(arguments[1], static_cast<unsigned>(std::stoul(arguments[2])), std::stoi(arguments[3]));
    if (arguments.size() == 3 && arguments[0] == "kill")
        return killOnce(static_cast<unsigned>(std::stoul(arguments[1])), arguments[2]);
    if (arguments.size() == 3 && arguments[0] == "full-disk")
        return fullDisk(arguments[1] == "tmpfs", arguments[2]);
    std::cerr << "usage: harden random sxv1|stkat_n SEED EVENTS | kill SEED BIN | full-disk tmpfs|limit BIN\n";
    return 2;
}
