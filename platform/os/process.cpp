// Starting programs and loading libraries.
#include "platform/os/process.h"

#include "base/text.h"
#include "platform/os/paths.h"

#include <cerrno>
#include <thread>
#include <utility>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vx::os {
namespace {

namespace fs = std::filesystem;

/// Starts `executable` (searched on the PATH when it has no directory) with the arguments of `command`.
std::optional<pid_t> trySpawn(const fs::path& executable, Command command) {
    // `command` is a copy, so the pointers collected below lead to writable text that lives until
    // the spawn returns. It must not be empty.
    command.front() = executable;
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    // Returns the error number itself and does not report through `errno`. The child gets this
    // program's environment.
    const int error = ::posix_spawnp(&child, executable.c_str(), nullptr, nullptr, arguments.data(), environ);
    return error == 0 ? std::optional(child) : std::nullopt;
}

pid_t spawn(const Command& command) {
    const std::string name = command.empty() ? "" : command.front();
    // An empty command fails here too, because no file has an empty name; `trySpawn` therefore
    // always finds a first element.
    const std::optional<fs::path> executable = findProgram(name);
    if (!executable)
        throw StartError("Das Programm \"" + name + "\" ist nicht installiert.");
    const std::optional<pid_t> child = trySpawn(*executable, command);
    if (!child)
        throw StartError("Das Programm \"" + name + "\" lässt sich nicht starten.");
    return *child;
}

/// The exit code of `child` (-1: of the next child to end); nothing when there is no such child.
std::optional<int> waitFor(pid_t child) {
    constexpr int killed = 128; // plus the signal, as shells report it
    int status = 0;
    // A signal handler may interrupt the wait, which is then repeated. Other errors mean that
    // there is no child to wait for.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return std::nullopt;
    // A program ended by signal 9 gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : killed + WTERMSIG(status);
}

/// While it lives, the descendants whose parents end become our children.
class Adoption {
public:
    Adoption() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
    // A copy's destructor would switch the adoption off while the original still needs it.
    Adoption(const Adoption&) = delete;
    Adoption& operator=(const Adoption&) = delete;
    ~Adoption() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
};

} // namespace

// Inside quotes, a doubled quote stands for one.
Command splitCommandLine(std::string_view line) {
    Command command;
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Only blanks outside quotes separate arguments, and several in a row count as one. A
        // quote that is never closed reaches to the end of the line.
        if (line[i] == ' ' && !quoted) {
            inArgument = false;
            continue;
        }
        // The first character opens the argument even when it is a quote, so `a "b c" ""` gives
        // three arguments, the last one empty.
        if (!std::exchange(inArgument, true))
            command.emplace_back();
        if (line[i] != '"')
            command.back() += line[i];
        else if (quoted && line.substr(i).starts_with("\"\""))
            command.back() += line[i++];
        else
            quoted = !quoted;
    }
    return command;
}

// The inverse of `splitCommandLine`: the argument `say "hi"` becomes `"say ""hi"""` and is split
// back into the same text.
std::string joinCommandLine(const Command& command) {
    std::string line;
    for (const std::string& argument : command) {
        // An empty argument needs its quotes, or it would vanish when the line is split.
        const std::string quote = argument.empty() || argument.find_first_of(" \"") != std::string::npos ? "\"" : "";
        line += (line.empty() ? "" : " ") + quote;
        for (const char character : argument)
            line.append(character == '"' ? 2 : 1, character);
        line += quote;
    }
    return line;
}

std::optional<fs::path> findProgram(std::string_view name) {
    constexpr std::string_view ending = ".exe";
    // DOS callers may name a program with its ending, while the file on disk has none: `P1W.EXE`
    // finds `p1w`.
    if (lowerCase(name).ends_with(ending))
        name.remove_suffix(ending.size());
    // Tests and benchmarks lie beside bin/, and find the programs there.
    std::error_code error;
    for (const fs::path& directory : {programDirectory(), programDirectory().parent_path() / "bin"})
        for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error))
            if (equalsIgnoringCase(entry->path().filename().native(), name) && entry->is_regular_file(error))
                return entry->path();
    return std::nullopt;
}

void spawnDetached(const Command& command) {
    // Gives up the process number, so the caller learns of a failed start through `StartError` but
    // not of the exit code.
    spawn(command);
}

int spawnAndWait(const Command& command) {
    // The wait finds no child when, for instance, the process ignores SIGCHLD; that counts as
    // failure.
    return waitFor(spawn(command)).value_or(EXIT_FAILURE);
}

int spawnAndWaitForChain(const Command& command) {
    // Must come before the start: a first program that ends quickly could otherwise leave its
    // successor to another parent, and the wait below would miss it.
    const Adoption adoption;
    int result = spawnAndWait(command);
    // Runs until no child is left, including any that this process started earlier. The first code
    // other than 0 wins: 0, 3, 5 gives 3.
    while (const std::optional<int> code = waitFor(-1))
        result = result != 0 ? result : *code;
    return result;
}

bool spawnDesktopProgram(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (const std::optional<pid_t> child = trySpawn(name, {name})) {
            // The thread collects the exit status, so the ended program does not linger as a
            // zombie and the caller need not wait.
            std::thread(waitFor, *child).detach();
            return true;
        }
    }
    return false;
}

std::optional<SharedLibrary> SharedLibrary::load(std::string_view name) {
    // Keeps the name a single file name, so it cannot lead out of the `lib` directory.
    if (!isPlainName(name))
        return std::nullopt;
    const fs::path path = programDirectory().parent_path() / "lib" / ("lib" + std::string(name) + ".so");
    // `RTLD_NOW` makes a library with unresolved functions fail here rather than at a later call;
    // `RTLD_LOCAL` keeps its symbols out of the lookup for other libraries.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::nullopt;
    // The last owner of the handle closes the library, so addresses from `symbol` must not be used
    // after that.
    return SharedLibrary(std::shared_ptr<void>(handle, ::dlclose));
}

void* SharedLibrary::symbol(const char* name) const {
    // Null when the library has no such symbol.
    return ::dlsym(handle_.get(), name);
}

} // namespace vx::os
