// The sample mask in a real window, worked by keyboard and mouse.
#include "framework/shell/display.h"
#include "tests/support/desktop/desktop.h"

#include <gtest/gtest.h>

namespace vx::test {
namespace {

TEST(RealWindow, TakesKeysAndClicksInEveryResolutionClass) {
    const Sandbox sandbox;
    Desktop desktop;
    for (int resolutionClass = 0; resolutionClass <= 4; ++resolutionClass) {
        SCOPED_TRACE(resolutionClass);
        Child mask = desktop.start({"sample_mask", std::to_string(resolutionClass)});
        desktop.awaitWindow(standardDisplay(resolutionClass).area);

        desktop.type("Pfette\n11\n"); // 11 is beyond the limit
        desktop.keys({"F1"});
        desktop.awaitTitle("^Hilfe$");
        desktop.keys({"Return"});
        desktop.awaitWindow(standardDisplay(resolutionClass).area);
        desktop.type("1,5\n");
        ASSERT_EQ(mask.readLine(), "name=Pfette");
        ASSERT_EQ(mask.readLine(), "thickness=1.50");
        desktop.click(11, 76); // below the list's thumb: five entries on
        desktop.click(3, 68);
        ASSERT_EQ(mask.readLine(), "profile=IPE 180");
        desktop.click(5, 54);
        ASSERT_EQ(mask.readLine(), "stresses=yes");
        desktop.click(21, 39); // below the table's thumb: to its end
        desktop.click(14, 24);
        desktop.keys({"Tab", "alt+b"});
        ASSERT_EQ(mask.readLine(), "point 6=54.00");
        ASSERT_EQ(mask.readLine(), "points=12");

        // 500 keys in one burst: 125 values, running down the table from the seventh row.
        std::string burst;
        for (int value = 100; value < 225; ++value)
            burst += std::to_string(value) + "\n";
        desktop.type(burst);
        for (int index = 0; index < 125; ++index)
            ASSERT_EQ(mask.readLine(),
                      "point " + std::to_string(7 + index / 2) + "=" + std::to_string(100 + index) + ".00");

        desktop.click(25, 78);
        ASSERT_EQ(mask.readLine(), "exit=1");
        ASSERT_EQ(mask.wait(), 0);
    }
}

} // namespace
} // namespace vx::test
