// Starting programs, and how running programs meet.
#include "platform/os/files.h"
#include "platform/os/peers.h"
#include "platform/os/process.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <csignal>

namespace vx::os {
namespace {

// Starts process_probe as the other process and checks arguments, exit codes, locks and the named
// channels between programs. The probe answers through its exit code, 3 for a recorded argument, 4
// for a failed write and 1 for a lock it did not get, and through the file argument. Each test has
// its own sandbox, so names of locks and peers don't meet those of another test.
class Processes : public testing::Test {
    test::Sandbox sandbox_;
};

TEST_F(Processes, ArgumentsPassThroughNoShell) {
    const Command command{"PROCESS_PROBE.EXE", "record", "a \"b\"; $(c) *"};
    EXPECT_EQ(spawnAndWait(command), 3);
    EXPECT_EQ(readFile("argument"), command[2]);
    EXPECT_EQ(splitCommandLine(joinCommandLine(command)), command);
    // A backslash before a quote is a plain character, as in a directory path, and doesn't escape
    // the quote. An empty pair of quotes still makes an argument.
    EXPECT_EQ(splitCommandLine(" a  \"\" \"C:\\x y\\\" "), (Command{"a", "", "C:\\x y\\"}));
}

TEST_F(Processes, ALimitOnTheSizeOfFilesFailsTheWriteAndKillsNoProgram) {
    {
        const test::FullDisk disk(4);
        // The default action would kill the probe at its fifth byte. The expected 4 shows that it
        // got a failed write instead.
        std::signal(SIGXFSZ, SIG_DFL); // as a shell starts a program
        EXPECT_EQ(spawnAndWait({"process_probe", "record", "longer than four"}), 4);
        // Back to ignoring the signal before the test goes on in this process.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    EXPECT_EQ(readFile("argument"), "long");
}

TEST_F(Processes, OnlyOurProgramsStart) {
    for (const char* name : {"", "sh", "/bin/sh", "../bin/process_probe", ".."})
        EXPECT_THROW(spawnDetached({name}), StartError) << name;
}

TEST_F(Processes, AChainIsAwaitedToItsEnd) {
    // The first probe ends with 0 right after starting the second, so the 3 can only come from the
    // last of the chain.
    EXPECT_EQ(spawnAndWaitForChain({"process_probe", "chain", "last"}), 3);
    EXPECT_EQ(readFile("argument"), "last");
}

TEST_F(Processes, AnInstanceLockDiesWithItsProcess) {
    // The probe kills itself while it holds the lock, so nothing but the end of the process can
    // release it: 128 + 9 = 137.
    EXPECT_EQ(spawnAndWait({"process_probe", "die holding", "guard"}), 128 + SIGKILL);
    const auto lock = InstanceLock::tryAcquire("guard");
    ASSERT_TRUE(lock);
    EXPECT_EQ(spawnAndWait({"process_probe", "die holding", "guard"}), 1);

    // The same name is free here although lock is still held, so locks count per installation.
    const test::Sandbox otherInstallation;
    EXPECT_TRUE(InstanceLock::tryAcquire("guard"));
}

TEST_F(Processes, AProgramStartedByTheHolderDoesNotInheritTheLock) {
    // Has to exist before the probe starts, as the lingering program ends once the file is gone.
    // It is still running when the lock is tried, and removing the file lets it go.
    writeFile("lingering", "");
    EXPECT_EQ(spawnAndWait({"process_probe", "start holding", "guard"}), 128 + SIGKILL);
    EXPECT_TRUE(InstanceLock::tryAcquire("guard"));
    removeFiles("lingering");
}

TEST_F(Processes, PeersExistWhileTheirOwnersLive) {
    {
        auto mailbox = Mailbox::open("viewer");
        auto event = NamedEvent::create("transfer");
        const auto area = SharedArea::create("hand-over", 8);
        EXPECT_FALSE(Mailbox::open("viewer"));
        EXPECT_TRUE(postToPeer("viewer", 1159) && raisePeer("viewer"));
        EXPECT_EQ(mailbox->receive(), 1159);
        EXPECT_EQ(mailbox->receive(), Mailbox::raiseMessage);
        // An empty mailbox returns at once instead of waiting.
        EXPECT_FALSE(mailbox->receive());

        EXPECT_FALSE(event->isSignalled());
        EXPECT_TRUE(NamedEvent::signal("transfer") && event->isSignalled());

        SharedArea::open("hand-over")->write(6, "ab");
        EXPECT_EQ(area->read(6, 2), "ab");
        // The area has 8 bytes: two at offset 6 just fit, two at 7 would end at 9.
        EXPECT_THROW(SharedArea::open("hand-over")->write(7, "ab"), Error);
    }
    EXPECT_FALSE(peerExists("viewer") || postToPeer("viewer", 1));
    EXPECT_FALSE(NamedEvent::exists("transfer") || SharedArea::open("hand-over"));
}

} // namespace
} // namespace vx::os
