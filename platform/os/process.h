// Starting programs and loading libraries. Nothing here goes through a shell.
#pragma once

#include "base/error.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::os {

/// A program name and its arguments, in UTF-8.
using Command = std::vector<std::string>;

/// A program that is not there or cannot be started. The text names it.
class VX_EXPORT StartError : public Error {
public:
    using Error::Error;
};

/// Splits a command line at blanks; double quotes keep an argument together.
Command splitCommandLine(std::string_view line);

/// The command line that `splitCommandLine` splits into `command`.
std::string joinCommandLine(const Command& command);

/// Our executable of that plain name, beside the running one. Case and an ending ".EXE" are ignored.
std::optional<std::filesystem::path> findProgram(std::string_view name);

/// Starts one of our programs in the current directory and lets it run on. Throws `StartError`.
void spawnDetached(const Command& command);

/// Runs one of our programs and returns its exit code (128 + the signal when it was killed). Throws `StartError`.
int spawnAndWait(const Command& command);

/// As `spawnAndWait`, but returns only when all programs that it started, and they in turn, have ended too.
/// The result is the first exit code that is not 0.
int spawnAndWaitForChain(const Command& command);

/// Starts the first of the desktop's programs `names` that lies on the PATH. False when there is none.
bool spawnDesktopProgram(const std::vector<std::string>& names);

/// One of our shared libraries, loaded by name.
class SharedLibrary {
public:
    /// "sologuard" loads libsologuard.so from the lib directory beside the executable's. Nothing when that fails.
    static std::optional<SharedLibrary> load(std::string_view name);

    /// The exported function, or null.
    template <typename Signature>
    Signature* function(const char* name) const {
        return reinterpret_cast<Signature*>(symbol(name));
    }

    /// The exported constant, or null.
    template <typename Type>
    const Type* constant(const char* name) const {
        return static_cast<const Type*>(symbol(name));
    }

private:
    explicit SharedLibrary(std::shared_ptr<void> handle) : handle_(std::move(handle)) {}
    void* symbol(const char* name) const;

    std::shared_ptr<void> handle_;
};

} // namespace vx::os
