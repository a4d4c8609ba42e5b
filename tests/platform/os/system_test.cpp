// What the machine tells of the user's settings.
#include "platform/os/system.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace vx::os {
namespace {

// Sets the user's locale through environment variables and checks that decimalSeparator follows
// LC_NUMERIC while the process's own C locale keeps its point. The locale is built inside the
// sandbox and found through LOCPATH.
TEST(System, TheDecimalSeparatorIsTheUsersAndTheProcessKeepsItsLocale) {
    const test::Sandbox sandbox;
    ASSERT_EQ(std::system("localedef -i de_DE -f ISO-8859-1 ./de_DE"), 0);
    const test::ScopedVariable path("LOCPATH", std::filesystem::current_path().string());
    // LC_ALL would override LC_NUMERIC, so it must be unset.
    const test::ScopedVariable all("LC_ALL", std::nullopt);
    const test::ScopedVariable language("LANG", "C");
    {
        const test::ScopedVariable numbers("LC_NUMERIC", "de_DE");
        EXPECT_EQ(decimalSeparator(), ',');
        EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    }
    EXPECT_EQ(decimalSeparator(), '.');
}

} // namespace
} // namespace vx::os
