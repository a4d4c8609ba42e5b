// Two processes, with different installations and user names, at work in one project.
#include "tests/support/desktop/desktop.h"
#include "tests/support/installation/installation.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// Both users start from the same project, and each process prints how many of its appends to
// SHARED were reported as stored.
TEST(SharedProject, TwoUsersAtOnceLoseNothingAndLeaveNoLock) {
    constexpr int rounds = 40;
    test::Installation office;
    office.addPosition("SHARED", "");
    // Looks the number up by name, since it depends on the timing which user gets which number.
    const auto input = [&](const std::string& name) {
        return os::readFile(office.positionFile(office.project().Possr(name).value().number, fileKind::input));
    };
    const auto start = [&](const char* letter) {
        return test::Child(
            {os::findProgram("colleague").value(), office.sandbox.root() / "c", letter, std::to_string(rounds)});
    };

    // Both children are started before either is awaited, because each waits for the other's ready
    // file before it begins.
    struct {
        char letter;
        test::Child process;
    } users[] = {{'a', start("a")}, {'b', start("b")}};
    for (auto& [letter, process] : users)
        ASSERT_EQ(process.wait(), 0);

    for (auto& [letter, process] : users) {
        // Compared with the child's own count, not with the 40 rounds: an append that was refused
        // is no loss, one reported but missing is.
        EXPECT_EQ(std::to_string(std::ranges::count(input("SHARED"), letter)), process.readLine());
        for (int round = 0; round < rounds; ++round) {
            const std::string name = letter + std::to_string(round);
            EXPECT_EQ(input(name), name);
            EXPECT_EQ(office.project().Possr(name)->creator, std::string("user ") + letter);
        }
    }
    for (const PositionRecord& record : readPositionList(office.project().directory()))
        EXPECT_EQ(record.text(PositionRecord::holder), "");
}

} // namespace
} // namespace vx
