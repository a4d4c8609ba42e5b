// Recording the current project in the path file.
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "tests/support/sandbox.h"
#include "tools/dirnote/dirnote.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// Runs the tool as a program and as a function, and compares the path file byte for byte. Records
// are 52 bytes long, so the sixth starts at offset 260.
TEST(Dirnote, WritesRecordSixAndNothingElse) {
    const test::Sandbox sandbox;
    // The length 17 (0x11), low byte first, then 17 characters padded to 50. The explicit size 2
    // keeps the zero byte in the string.
    const std::string record = std::string("\x11\0", 2) + "D:\\VESTRIX\\W3\\D1\\" + std::string(33, ' ');
    os::writeFile("NAMPR.TXT", "D:\\VESTRIX\\W3\\D1\\\r\nsecond line\r\n");
    EXPECT_EQ(os::spawnAndWait({"dirnote"}), 0);
    // A path file that did not exist is filled with zeros up to the record.
    EXPECT_EQ(os::readFile("RECHNEN"), std::string(260, '\0') + record);

    // 728 bytes are 14 records; the eight behind the sixth must survive.
    os::writeFile("RECHNEN", std::string(728, 'x'));
    dirnote();
    EXPECT_EQ(os::readFile("RECHNEN"), std::string(260, 'x') + record + std::string(416, 'x'));
}

TEST(Dirnote, RefusesAMissingEmptyOrOverlongLine) {
    const test::Sandbox sandbox;
    EXPECT_EQ(os::spawnAndWait({"dirnote"}), 1);
    // 51 characters are one more than the record can hold.
    for (const std::string& line : {std::string(), std::string(51, 'D')}) {
        os::writeFile("NAMPR.TXT", line);
        EXPECT_THROW(dirnote(), os::FileError);
    }
    EXPECT_FALSE(os::exists("RECHNEN"));
}

} // namespace
} // namespace vx
