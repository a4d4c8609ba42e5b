// A throw-away installation for one test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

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

/// A temporary $VESTRIX_HOME whose empty C:\VESTRIX\P1W\ is the current directory, for as long as it lives.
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
    ScopedVariable runtime_;
};

} // namespace vx::test
