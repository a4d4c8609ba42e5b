// A throw-away installation for one test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <sys/resource.h>

namespace vx::test {

/// Sets an environment variable (or removes it) and puts the old value back at its end.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    const char* name_;
    std::optional<std::string> previous_;
};

/// Stands in for a full disk: while it lives, no file of this process can grow beyond `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit previous_{};
};

/// Takes the write permission from the file at a DOS path.
void makeReadOnly(std::string_view path);

/// A temporary $VESTRIX_HOME whose empty C:\VESTRIX\P1W\ is the current directory, for as long as it lives. The
/// settings folder of this process and of the programs it starts lies in it too, so that what Qt remembers (a file
/// dialog's history) never reaches the developer's own.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    const std::filesystem::path& root() const { return root_; }

    /// Copies the built masks, help, catalogues and so on into C:\VESTRIX\.
    void addShippedData() const;

private:
    std::filesystem::path directory_;
    std::filesystem::path root_;
    std::filesystem::path previousDirectory_;
    ScopedVariable home_;
    ScopedVariable settings_; // Qt reads it at a process's first settings; each program a test starts reads it anew
};

} // namespace vx::test
