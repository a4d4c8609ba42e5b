// Peers: locks are locked files and mailboxes are datagram sockets, all in one directory that only the user can enter.
#include "platform/os/peers.h"

#include "platform/os/paths.h"

#include <cctype>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vx::os {
namespace {

namespace fs = std::filesystem;

// Maps each name to a file in a directory of the user's own and builds everything else on that. A
// mailbox takes the lock of its name before it binds its socket, and senders connect a new socket
// for each message. An event is a mailbox whose messages set a flag; a shared area is a file of
// bytes with a mailbox that shows its creator is alive. The system drops locks and sockets with
// their process, so a file left on disk does not mean that its name is in use.
constexpr int signalMessage = 1;

/// A name as one file in the private directory, which stays open while the endpoint is in use.
class Endpoint {
public:
    // Each character other than a letter or digit becomes an underscore, so the mailbox of the
    // event "a" is `peer-event_a`. Names that differ only in such characters, or after the 64th,
    // share one file.
    Endpoint(std::string_view name, std::string_view kind) : directory_(openDirectory()), file_(kind) {
        constexpr std::size_t longestName = 64; // leaves room in a socket address
        for (const unsigned char character : name.substr(0, longestName))
            file_ += std::isalnum(character) ? static_cast<char>(character) : '_';
    }

    Descriptor open(int flags) const {
        return Descriptor(::openat(directory_.get(), file_.c_str(), flags | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR));
    }

    /// A new socket at this endpoint, in the place of one that a killed process left.
    Descriptor bind() const {
        ::unlinkat(directory_.get(), file_.c_str(), 0);
        // `bind` fails when the file exists, so the old one goes first. `Mailbox::open` calls this
        // only while holding the lock of the name; without it, a live mailbox would lose its
        // address.
        return attach(::bind);
    }

    /// No descriptor when nobody is listening.
    Descriptor connect() const { return attach(::connect); }

private:
    /// In the installation where there is one, so that every session of the user meets there.
    static Descriptor openDirectory() {
        std::error_code error;
        const fs::path parent = fs::is_directory(installationRoot(), error) ? installationRoot() : fs::path(P_tmpdir);
        const fs::path path = parent / (".vestrix-peers-" + std::to_string(::getuid()));
        ::mkdir(path.c_str(), S_IRWXU);
        // `mkdir` may have failed because the directory exists, perhaps as another user's in the
        // shared temporary directory. So the opened directory itself is checked: no link, owned by
        // this user, closed to group and others.
        Descriptor directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        const bool ours = ::fstat(directory.get(), &status) == 0 && status.st_uid == ::getuid() &&
                          (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
        return ours ? std::move(directory) : Descriptor();
    }

    Descriptor attach(int (*call)(int, const sockaddr*, socklen_t)) const {
        // The way through the open directory is short enough for a socket address, wherever the installation lies.
        const std::string path = "/proc/self/fd/" + std::to_string(directory_.get()) + '/' + file_;
        // The zeroed address keeps a terminator behind the copied path. Prefix, kind and 64
        // characters come to 84 plus the descriptor's digits, well within the 107 that fit on
        // Linux.
        sockaddr_un address{AF_UNIX, {}};
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        // Non-blocking, so that posting to a full mailbox fails at once instead of waiting for its
        // owner.
        Descriptor socket(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        const bool attached = call(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        return attached ? std::move(socket) : Descriptor();
    }

    Descriptor directory_;
    std::string file_;
};

Endpoint mailboxOf(std::string_view name) {
    return {name, "peer-"};
}

Endpoint contentsOf(std::string_view area) {
    return {area, "bytes-"};
}

// The prefixes keep events, areas and ordinary peers of the same name apart, since all three use
// mailboxes.
std::string eventName(std::string_view name) {
    return "event " + std::string(name);
}

std::string areaName(std::string_view name) {
    return "area " + std::string(name);
}

void require(bool succeeded) {
    if (!succeeded)
        throw Error("Die Verbindung zu den anderen Programmen lässt sich in " + installationRoot().string() +
                    " nicht einrichten.");
}

} // namespace

std::optional<InstanceLock> InstanceLock::tryAcquire(std::string_view name) {
    Descriptor file = Endpoint(name, "lock-").open(O_CREAT);
    // The lock belongs to this opening of the file, so a second attempt in the same process is
    // refused too. It lasts as long as the descriptor in the returned object.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
        return InstanceLock(std::move(file));
    // Only a held lock means "taken"; any other error, such as a file that could not be opened,
    // throws.
    require(errno == EWOULDBLOCK);
    return std::nullopt;
}

std::optional<Mailbox> Mailbox::open(std::string_view name) {
    std::optional<InstanceLock> lock = InstanceLock::tryAcquire("peer " + std::string(name));
    if (!lock)
        return std::nullopt;
    Descriptor socket = mailboxOf(name).bind();
    require(static_cast<bool>(socket));
    // Members are destroyed in reverse order: the socket closes before the name becomes free for
    // the next holder.
    return Mailbox(std::move(*lock), std::move(socket));
}

std::optional<int> Mailbox::receive(std::chrono::milliseconds timeout) {
    pollfd waiting{socket_.get(), POLLIN, 0};
    ::poll(&waiting, 1, static_cast<int>(timeout.count()));
    int message = 0;
    // The result of `poll` does not matter, because `recv` returns at once when nothing is
    // waiting.
    return ::recv(socket_.get(), &message, sizeof message, 0) == sizeof message ? std::optional(message) : std::nullopt;
}

bool peerExists(std::string_view name) {
    return static_cast<bool>(mailboxOf(name).connect());
}

bool postToPeer(std::string_view name, int message) {
    return ::send(mailboxOf(name).connect().get(), &message, sizeof message, MSG_NOSIGNAL) == sizeof message;
}

std::optional<NamedEvent> NamedEvent::create(std::string_view name) {
    std::optional<Mailbox> mailbox = Mailbox::open(eventName(name));
    if (!mailbox)
        return std::nullopt;
    return NamedEvent(std::move(*mailbox));
}

bool NamedEvent::exists(std::string_view name) {
    return peerExists(eventName(name));
}

// A mailbox that is too full for the message has been signalled already.
bool NamedEvent::signal(std::string_view name) {
    return postToPeer(eventName(name), signalMessage) || exists(name);
}

bool NamedEvent::isSignalled() {
    // Empties the mailbox, so that it has room again. The flag is never reset: once signalled, the
    // event stays so.
    while (mailbox_.receive())
        signalled_ = true;
    return signalled_;
}

std::optional<SharedArea> SharedArea::create(std::string_view name, std::size_t size) {
    std::optional<Mailbox> presence = Mailbox::open(areaName(name));
    if (!presence)
        return std::nullopt;
    // Truncates only after the mailbox is held; the other way round, a second creator would wipe a
    // living area. Growing the emptied file fills it with zeros.
    Descriptor file = contentsOf(name).open(O_CREAT | O_TRUNC);
    require(::ftruncate(file.get(), static_cast<off_t>(size)) == 0);
    return SharedArea(std::move(presence), std::move(file));
}

std::optional<SharedArea> SharedArea::open(std::string_view name) {
    Descriptor file = contentsOf(name).open(0);
    // The file outlives its creator, so only the mailbox tells whether the area still exists.
    if (!file || !peerExists(areaName(name)))
        return std::nullopt;
    return SharedArea(std::nullopt, std::move(file));
}

void SharedArea::checkRange(std::size_t offset, std::size_t size) const {
    const auto end = static_cast<std::size_t>(std::max<off_t>(::lseek(file_.get(), 0, SEEK_END), 0));
    // Written as a subtraction because `offset + size` could overflow. In an area of 100 bytes,
    // offset 90 leaves 10, so a size of 20 throws; an empty range at offset 100 passes.
    if (offset > end || size > end - offset)
        throw Error("Der Text passt nicht in den Übergabebereich.");
}

std::string SharedArea::read(std::size_t offset, std::size_t size) const {
    checkRange(offset, size);
    std::string bytes(size, '\0');
    require(::pread(file_.get(), bytes.data(), size, static_cast<off_t>(offset)) == std::ssize(bytes));
    return bytes;
}

void SharedArea::write(std::size_t offset, std::string_view bytes) {
    // Without this check, writing past the end would enlarge the file and with it the area.
    checkRange(offset, bytes.size());
    require(::pwrite(file_.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset)) == std::ssize(bytes));
}

} // namespace vx::os
