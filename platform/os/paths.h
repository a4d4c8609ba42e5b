// The installation, its drives, and the one place where a DOS path becomes a host path.
// A DOS path is text in the DOS code page; trailing blanks, case and a name's trailing dot mean nothing.
#pragma once

#include "base/error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vx::os {

/// The working directory of every program.
constexpr std::string_view installedProgramFolder = "C:\\VESTRIX\\P1W\\";

/// A file that cannot be reached, read, written or understood. The text names the file and the reason.
class VX_EXPORT FileError : public Error {
public:
    /// A failed system call with the error number `code`.
    FileError(std::string_view dosPath, int code);
    /// Contents that make no sense; `reason` is UTF-8 and the code 0.
    FileError(std::string_view dosPath, const std::string& reason);

    const std::string& path() const { return path_; }
    int code() const { return code_; }

private:
    std::string path_;
    int code_ = 0;
};

/// $VESTRIX_HOME, else $XDG_DATA_HOME/vestrix, else ~/.local/share/vestrix. It need not exist.
std::filesystem::path installationRoot();

/// The host directory of the running executable.
std::filesystem::path programDirectory();

/// What the build ships for C:\VESTRIX\: share/vestrix, beside the executable's directory.
std::filesystem::path shippedDataDirectory();

/// The upper-case letters of the installation's drives, in order.
std::string driveLetters();

/// Whether the drive is a link to somewhere else, as an office share is.
bool isLinkedDrive(char letter);

/// Whether `dosPath` exists, and no link leads it out of the drive on which it starts.
bool liesOnItsDrive(std::string_view dosPath);

/// The host path of `dosPath`. Names that exist keep their spelling on disk, the others the one given.
/// A relative path starts in the current directory, and ".." stops at the drive's root (outside every drive, at the
/// current directory). Throws `FileError` for a drive that is not a letter, or a NUL in the path.
std::filesystem::path hostPath(std::string_view dosPath);

/// The current directory as `C:\VESTRIX\P1W\`, or nothing when it lies on no drive.
std::optional<std::string> currentDirectory();

/// Throws `FileError`.
void changeDirectory(std::string_view dosPath);

/// Whether `name` is one file name, with no drive, directory, wildcard or control character.
bool isPlainName(std::string_view name);

/// Whether `name` fits `pattern` with its * and ?, ignoring case. "*.*" fits a name without a dot too.
bool matchesWildcard(std::string_view name, std::string_view pattern);

} // namespace vx::os
