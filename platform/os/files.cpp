// File services.
#include "platform/os/files.h"

#include "base/code_page.h"
#include "base/text.h"
#include "platform/os/file_version.h"
#include "platform/os/host_files.h"

#include <cerrno>
#include <csignal>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx::os {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Status = struct stat;

constexpr mode_t everyoneWrites = 0666; // as far as the umask allows

// Set before `main` of every program that writes files, since each links this file: a limit on the size of files
// then fails the write with EFBIG, which is reported as a full disk is, instead of killing the program in the middle
// of what it writes.
[[maybe_unused]] const bool fileSizeLimitFailsTheWrite = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;

HostFile resolve(std::string_view path) {
    return {hostPath(path), std::string(path)};
}

void check(bool succeeded, std::string_view name) {
    if (!succeeded)
        throw FileError(name, errno);
}

std::optional<Status> statusOf(const fs::path& path) {
    Status status{};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

/// A path that cannot be resolved names no file.
std::optional<Status> statusIfAny(std::string_view path) {
    try {
        return statusOf(hostPath(path));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

Status requiredStatus(std::string_view path) {
    const fs::path host = hostPath(path);
    Status status{};
    check(::stat(host.c_str(), &status) == 0, path);
    return status;
}

bool isProtected(const fs::path& path) {
    const std::optional<Status> status = statusOf(path);
    return status && ((status->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0);
}

/// Refuses what an ordinary user could not write, for root as well.
void requireWritable(const HostFile& file) {
    if (isProtected(statusOf(file.path) ? file.path : file.path.parent_path()))
        throw FileError(file.name, EACCES);
}

Descriptor openFile(const HostFile& file, int flags) {
    if ((flags & O_ACCMODE) != O_RDONLY)
        requireWritable(file);
    // Not blocking, so that a pipe in a file's place cannot hang us.
    Descriptor descriptor(::open(file.path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, everyoneWrites));
    check(static_cast<bool>(descriptor), file.name);
    return descriptor;
}

std::uint64_t sizeOf(const Descriptor& descriptor, std::string_view name) {
    Status status{};
    check(::fstat(descriptor.get(), &status) == 0, name);
    if (S_ISDIR(status.st_mode))
        throw FileError(name, EISDIR);
    return status.st_size;
}

/// Up to `size` bytes; fewer at the end of the file.
std::string readRange(const Descriptor& descriptor, std::uint64_t offset, std::size_t size, std::string_view name) {
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::pread(descriptor.get(), &bytes[done], size - done, static_cast<off_t>(offset + done));
        if (count == 0)
            break;
        check(count > 0 || errno == EINTR, name);
        done += std::max<ssize_t>(count, 0);
    }
    bytes.resize(done);
    return bytes;
}

void writeAll(const Descriptor& descriptor, std::string_view bytes, std::string_view name) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor.get(), bytes.data(), bytes.size());
        check(count > 0 || errno == EINTR, name);
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
}

/// A hidden file of ours beside `path`.
fs::path companionOf(const fs::path& path, const std::string& ending) {
    return path.parent_path() / ('.' + lowerCase(path.filename().native()) + '.' + ending);
}

/// The temporary file that `replaceHostFile` writes beside `target` is the target's companion with a number as its
/// ending. Its writer holds a lock on it from its creation to its end, and the lock dies with the writer.
constexpr std::string_view temporaryEnding = "0123456789";

bool isTemporaryOf(const fs::path& target, const std::string& name) {
    const std::string prefix = companionOf(target, "").filename();
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           name.find_first_not_of(temporaryEnding, prefix.size()) == std::string::npos;
}

/// Deletes what a killed writer of `target` left behind. A temporary file that some process still holds open under
/// its lock is being written, and stays; so do those of other files, and whatever cannot be locked at all.
void removeLeftTemporaries(const fs::path& target) {
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (!isTemporaryOf(target, path.filename()))
            continue;
        const Descriptor descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        Status held{};
        if (!descriptor || ::fstat(descriptor.get(), &held) != 0 || !S_ISREG(held.st_mode) ||
            ::flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Checked under the lock: a writer that finds its new file gone makes another.
        if (const std::optional<Status> now = statusOf(path);
            now && now->st_ino == held.st_ino && now->st_dev == held.st_dev)
            ::unlink(path.c_str());
    }
}

/// Creates the temporary file for `target`, locked, so that no other writer of `target` takes it for a leftover.
std::pair<HostFile, Descriptor> createTemporary(const fs::path& target, const std::string& name) {
    constexpr int attempts = 8;
    for (int attempt = 1;; ++attempt) {
        HostFile temporary{companionOf(target, std::to_string(std::random_device()())), name};
        Descriptor descriptor = openFile(temporary, O_RDWR | O_CREAT | O_EXCL);
        // A file system without locks has nobody who could take the file away, either.
        const bool locked = ::flock(descriptor.get(), LOCK_EX) == 0;
        Status created{};
        const std::optional<Status> now = statusOf(temporary.path);
        const bool stillNamed = ::fstat(descriptor.get(), &created) == 0 && now && now->st_ino == created.st_ino &&
                                now->st_dev == created.st_dev;
        if (!locked || stillNamed)
            return {std::move(temporary), std::move(descriptor)};
        // Another writer took it away before we held the lock: it had just been created, and was empty.
        if (attempt == attempts)
            throw FileError(name, EEXIST);
    }
}

/// Makes a rename last. Not every file system can, and the data is safe either way.
void syncDirectory(const fs::path& directory) {
    if (const Descriptor descriptor(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); descriptor)
        ::fsync(descriptor.get());
}

/// In a shared project the colleagues must still be able to write the file afterwards. Not every share lets us.
void inheritPermissions(const Descriptor& descriptor, const Status& old) {
    if (::fchown(descriptor.get(), old.st_uid, old.st_gid) != 0)
        std::ignore = ::fchown(descriptor.get(), static_cast<uid_t>(-1), old.st_gid);
    ::fchmod(descriptor.get(), old.st_mode & ACCESSPERMS);
}

/// The directory of `pattern` with its separator, and the last name.
std::pair<std::string_view, std::string_view> splitLastName(std::string_view pattern) {
    const std::size_t start = pattern.find_last_of("\\/:") + 1;
    return {pattern.substr(0, start), trimRight(pattern.substr(start))};
}

/// Hidden files are the host's or our own, and match no pattern.
std::vector<fs::directory_entry> matchingEntries(std::string_view pattern) {
    const auto [directory, namePattern] = splitLastName(pattern);
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(hostPath(directory), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with('.') && fitsDos(name) && matchesWildcard(toDos(name), namePattern))
            entries.push_back(*entry);
    }
    return entries;
}

int flagsOf(File::Mode mode) {
    switch (mode) {
    case File::Mode::Read:
        return O_RDONLY;
    case File::Mode::Update:
        return O_RDWR;
    case File::Mode::Create:
        return O_RDWR | O_CREAT;
    default:
        return O_RDWR | O_CREAT | O_TRUNC;
    }
}

} // namespace

std::optional<std::string> readHostFile(const HostFile& file) {
    if (!statusOf(file.path) && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    const Descriptor descriptor = openFile(file, O_RDONLY);
    return readRange(descriptor, 0, sizeOf(descriptor, file.name), file.name);
}

void replaceHostFile(const HostFile& file, std::string_view bytes, std::optional<timespec> modified) {
    requireWritable(file);
    const std::optional<Status> old = statusOf(file.path);
    if (old && !S_ISREG(old->st_mode))
        throw FileError(file.name, EISDIR);
    std::error_code error;
    const fs::path target = old ? fs::canonical(file.path, error) : file.path; // a link stays a link
    if (error)
        throw FileError(file.name, error.value());

    removeLeftTemporaries(target);
    const auto [temporary, descriptor] = createTemporary(target, file.name);
    try {
        if (old)
            inheritPermissions(descriptor, *old);
        writeAll(descriptor, bytes, file.name);
        if (modified)
            ::futimens(descriptor.get(), std::array{*modified, *modified}.data());
        check(::fsync(descriptor.get()) == 0, file.name);
        check(::rename(temporary.path.c_str(), target.c_str()) == 0, file.name);
    } catch (const FileError&) {
        ::unlink(temporary.path.c_str());
        throw;
    }
    syncDirectory(target.parent_path());
}

bool exists(std::string_view path) {
    return !isBlank(path) && statusIfAny(path).has_value();
}

bool isDirectory(std::string_view path) {
    const std::optional<Status> status = statusIfAny(path);
    return status && S_ISDIR(status->st_mode);
}

bool isReadOnly(std::string_view path) {
    return exists(path) && isProtected(hostPath(path));
}

std::uint64_t fileSize(std::string_view path) {
    return requiredStatus(path).st_size;
}

LocalTime modificationTime(std::string_view path) {
    return localTime(requiredStatus(path).st_mtime);
}

std::optional<FileVersion> versionOf(std::string_view path) {
    const std::optional<Status> status = statusIfAny(path);
    if (!status)
        return std::nullopt;
    return FileVersion{status->st_ino, status->st_mtim.tv_sec, status->st_mtim.tv_nsec};
}

std::string readFile(std::string_view path) {
    std::optional<std::string> bytes = readFileIfExists(path);
    if (!bytes)
        throw FileError(path, ENOENT);
    return std::move(*bytes);
}

std::optional<std::string> readFileIfExists(std::string_view path) {
    return readHostFile(resolve(path));
}

void writeFile(std::string_view path, std::string_view bytes) {
    writeAll(openFile(resolve(path), O_WRONLY | O_CREAT | O_TRUNC), bytes, path);
}

void appendFile(std::string_view path, std::string_view bytes) {
    writeAll(openFile(resolve(path), O_WRONLY | O_CREAT | O_APPEND), bytes, path);
}

void replaceFile(std::string_view path, std::string_view bytes) {
    replaceHostFile(resolve(path), bytes);
}

void copyFile(std::string_view from, std::string_view to) {
    const timespec modified = requiredStatus(from).st_mtim;
    replaceHostFile(resolve(to), readFile(from), modified);
}

int removeFiles(std::string_view pattern) {
    int removed = 0;
    try {
        for (const fs::directory_entry& entry : matchingEntries(pattern))
            if (!isProtected(entry.path()) && ::unlink(entry.path().c_str()) == 0)
                ++removed;
    } catch (const FileError&) {
        // A path that cannot be resolved holds nothing to delete.
    }
    return removed;
}

void createDirectories(std::string_view path) {
    std::error_code error;
    fs::create_directories(hostPath(path), error);
    if (error)
        throw FileError(path, error.value());
}

std::vector<DirectoryEntry> listDirectory(std::string_view pattern) {
    std::vector<DirectoryEntry> result;
    for (const fs::directory_entry& entry : matchingEntries(pattern)) {
        std::error_code error;
        result.push_back({toDos(entry.path().filename().native()), entry.is_directory(error), entry.is_symlink(error)});
    }
    std::ranges::sort(result, {}, [](const DirectoryEntry& entry) { return lowerCase(entry.name); });
    return result;
}

std::uint64_t freeDiskSpace(std::string_view path) {
    std::error_code error;
    const fs::space_info space = fs::space(hostPath(path), error);
    return error ? 0 : space.available;
}

File::File(std::string_view path, Mode mode) : path_(path), descriptor_(openFile(resolve(path), flagsOf(mode))) {}

std::uint64_t File::size() const {
    return sizeOf(descriptor_, path_);
}

std::string File::readAt(std::uint64_t offset, std::size_t size) const {
    const std::uint64_t available = this->size();
    std::string bytes = readRange(descriptor_, offset, std::min(size, available - std::min(offset, available)), path_);
    if (bytes.size() != size)
        throw FileError(path_, "Die Datei endet vorzeitig.");
    return bytes;
}

void File::writeAt(std::uint64_t offset, std::string_view bytes) {
    check(::lseek(descriptor_.get(), static_cast<off_t>(offset), SEEK_SET) >= 0, path_);
    writeAll(descriptor_, bytes, path_);
}

void File::sync() {
    check(::fsync(descriptor_.get()) == 0, path_);
}

// The lock is on a file beside the protected one, because replacing a file would leave its lock behind.
FileLock::FileLock(std::string_view path) {
    // Holders keep the lock for milliseconds; one that is stopped must not hang the whole office.
    constexpr auto patience = 20s;
    constexpr auto retry = 2ms;

    descriptor_ = openFile({companionOf(hostPath(path), "lock"), std::string(path)}, O_RDWR | O_CREAT | O_NOFOLLOW);
    ::fchmod(descriptor_.get(), everyoneWrites); // every colleague locks the same file
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(descriptor_.get(), LOCK_EX | LOCK_NB) != 0) {
        check(errno == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline, path);
        std::this_thread::sleep_for(retry);
    }
}

} // namespace vx::os
