// A throw-away installation for one test.
#include "tests/support/sandbox.h"

#include "platform/os/paths.h"
#include "platform/os/system.h"

#include <csignal>
#include <cstdlib>

namespace vx::test {
namespace {

namespace fs = std::filesystem;

// Gives a test its own directories, environment and file limits, and takes them back through
// destructors. Each class saves the old state before it changes anything, so objects that overlap
// must end in the reverse order of their creation. `Sandbox` is built from the temporary directory
// and two scoped variables.
void setVariable(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

fs::path makeTemporaryDirectory() {
    std::string pattern = fs::temp_directory_path() / "vestrix-XXXXXX";
    // mkdtemp overwrites the six X in place, so `pattern` holds the real name afterwards.
    // `canonical` then resolves links in the temporary path.
    if (!mkdtemp(pattern.data()))
        throw Error("cannot create " + pattern);
    return fs::canonical(pattern);
}

} // namespace

ScopedVariable::ScopedVariable(const char* name, const std::optional<std::string>& value)
    : name_(name), previous_(os::environmentVariable(name)) {
    setVariable(name_, value);
}

ScopedVariable::~ScopedVariable() {
    setVariable(name_, previous_);
}

FullDisk::FullDisk(rlim_t bytes) {
    // Growing a file past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    // The hard limit stays as it was, since a process without privileges could not raise it again
    // in the destructor.
    const rlimit limit{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previous_);
}

void makeReadOnly(std::string_view path) {
    fs::permissions(os::hostPath(path), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// The blank in the root's name keeps every test honest about quoting.
Sandbox::Sandbox()
    : directory_(makeTemporaryDirectory()), root_(directory_ / "my home"), previousDirectory_(fs::current_path()),
      home_("VESTRIX_HOME", root_.string()), settings_("XDG_CONFIG_HOME", (directory_ / "config").string()) {
    fs::create_directories(directory_ / "config");
    fs::create_directories(root_ / "c/vestrix/p1w");
    fs::current_path(root_ / "c/vestrix/p1w");
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    // The process leaves the directory before it is deleted. The error codes keep the destructor
    // from throwing; the variables are restored after this body, when the members are destroyed.
    fs::current_path(previousDirectory_, ignored);
    fs::remove_all(directory_, ignored);
}

void Sandbox::addShippedData() const {
    fs::copy(os::shippedDataDirectory(), root_ / "c/vestrix",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

} // namespace vx::test
