// The hand-over of a request that a mask left for its next pass.
#include "framework/fields/field_exit.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(PendingRequest, IsTakenOnlyFromOneToThree) {
    for (int request = -1; request <= 5; ++request) {
        int pending = request;
        FieldExit exit = FieldExit::PageDown;
        const int taken = Vypis(pending, exit);
        const bool isRequest = request >= 1 && request <= 3;
        EXPECT_EQ(taken, isRequest ? request : 0) << request;
        EXPECT_EQ(pending, isRequest ? 0 : request) << request;
        EXPECT_EQ(exit, isRequest ? FieldExit::Up : FieldExit::PageDown) << request;
    }
}

} // namespace
} // namespace vx
