// How running programs find and signal each other. Every name is private to the user and the installation, and whatever
// a process holds under a name goes away with it, also when it is killed. No child inherits any of it.
#pragma once

#include "platform/os/descriptor.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vx::os {

/// A name that only one holder can have at a time.
class InstanceLock {
public:
    /// Nothing when somebody else holds the name. Throws `Error` when the name cannot be kept anywhere.
    static std::optional<InstanceLock> tryAcquire(std::string_view name);

private:
    explicit InstanceLock(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

    Descriptor descriptor_;
};

/// The receiving end of a peer: numbered messages, in the order they were posted.
class Mailbox {
public:
    /// The message that asks a peer to bring its window to the front.
    static constexpr int raiseMessage = -1;

    /// Nothing when another peer has that name.
    static std::optional<Mailbox> open(std::string_view name);

    /// The next message; nothing when none arrives in time.
    std::optional<int> receive(std::chrono::milliseconds timeout = {});

    /// Readable while a message waits, for an event loop to watch.
    int descriptor() const { return socket_.get(); }

private:
    Mailbox(InstanceLock name, Descriptor socket) : name_(std::move(name)), socket_(std::move(socket)) {}

    InstanceLock name_;
    Descriptor socket_;
};

bool peerExists(std::string_view name);

/// Whether the message was delivered to a mailbox of that name. Never waits.
bool postToPeer(std::string_view name, int message);

inline bool raisePeer(std::string_view name) {
    return postToPeer(name, Mailbox::raiseMessage);
}

/// A flag that exists while its creator lives, and that others can set.
class NamedEvent {
public:
    static std::optional<NamedEvent> create(std::string_view name);
    static bool exists(std::string_view name);
    /// False when there is no such event.
    static bool signal(std::string_view name);

    bool isSignalled();

private:
    explicit NamedEvent(Mailbox mailbox) : mailbox_(std::move(mailbox)) {}

    Mailbox mailbox_;
    bool signalled_ = false;
};

/// A block of bytes that exists while its creator lives, and that others can open.
class SharedArea {
public:
    /// A zeroed area; nothing when it exists already.
    static std::optional<SharedArea> create(std::string_view name, std::size_t size);
    /// Nothing when nobody has created it.
    static std::optional<SharedArea> open(std::string_view name);

    /// Both throw `Error` for a range outside the area.
    std::string read(std::size_t offset, std::size_t size) const;
    void write(std::size_t offset, std::string_view bytes);

private:
    SharedArea(std::optional<Mailbox> presence, Descriptor file)
        : presence_(std::move(presence)), file_(std::move(file)) {}
    void checkRange(std::size_t offset, std::size_t size) const;

    std::optional<Mailbox> presence_; ///< the creator's sign of life
    Descriptor file_;
};

} // namespace vx::os
