// File services on DOS paths. Whatever fails throws `FileError`, unless its comment says otherwise; so does a write
// beyond a limit on the size of files, since a program that links these services ignores SIGXFSZ from its start.
#pragma once

#include "platform/os/descriptor.h"
#include "platform/os/paths.h"
#include "platform/os/system.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::os {

/// Whether there is such a file or directory.
bool exists(std::string_view path);
bool isDirectory(std::string_view path);

/// Whether `path` exists and may not be written. The mode bits count for root too.
bool isReadOnly(std::string_view path);

std::uint64_t fileSize(std::string_view path);
LocalTime modificationTime(std::string_view path);

std::string readFile(std::string_view path);

/// Nothing when the file is missing; any other failure throws.
std::optional<std::string> readFileIfExists(std::string_view path);

/// `parse(bytes of the file)`, with a `DataError` turned into a `FileError` that names the file.
template <typename Parse>
auto parseFile(std::string_view path, const Parse& parse) {
    const std::string bytes = readFile(path);
    try {
        return parse(bytes);
    } catch (const DataError& error) {
        throw FileError(path, error.what());
    }
}

/// Creates or truncates, and writes in place. For work files, which can be made again.
void writeFile(std::string_view path, std::string_view bytes);

void appendFile(std::string_view path, std::string_view bytes);

/// Writes through a temporary file, so that a kill or a full disk leaves the old contents or the new, whole.
/// The file keeps its permissions; a read-only one is refused. Temporary files of `path` that killed writers left are
/// deleted on the way; one that a live writer holds stays.
void replaceFile(std::string_view path, std::string_view bytes);

/// Replaces `to` as `replaceFile` does and gives it the modification time of `from`. A failure leaves `to` alone.
void copyFile(std::string_view from, std::string_view to);

/// Deletes the files that fit `pattern`, whose last name may hold wildcards, and returns their number.
/// Read-only files and directories are spared. Never throws.
int removeFiles(std::string_view pattern);

/// Creates the directory and its missing parents.
void createDirectories(std::string_view path);

struct DirectoryEntry {
    std::string name;
    bool directory = false;
    bool link = false;
};

/// The entries that fit `pattern`, whose last name may hold wildcards, sorted by name. None for a missing directory.
std::vector<DirectoryEntry> listDirectory(std::string_view pattern);

/// Bytes that can still be written on the disk that holds `path`; 0 when there is none.
std::uint64_t freeDiskSpace(std::string_view path);

/// An open file, read and written at byte offsets.
class File {
public:
    enum class Mode {
        Read,     ///< an existing file
        Update,   ///< an existing file, for reading and writing
        Create,   ///< as `Update`, created when missing
        Truncate, ///< as `Create`, emptied
    };

    File(std::string_view path, Mode mode);

    std::uint64_t size() const;
    /// Exactly `size` bytes; the end of the file before that is a failure.
    std::string readAt(std::uint64_t offset, std::size_t size) const;
    void writeAt(std::uint64_t offset, std::string_view bytes);
    /// Returns when what was written is on the disk.
    void sync();

private:
    std::string path_;
    Descriptor descriptor_;
};

/// Keeps other processes and threads from a read-modify-write of `path` while it lives. The lock is advisory, holds
/// across `replaceFile`, and dies with its process. It is not recursive. Waiting longer than a few seconds is a
/// failure.
class FileLock {
public:
    explicit FileLock(std::string_view path);

private:
    Descriptor descriptor_;
};

} // namespace vx::os
