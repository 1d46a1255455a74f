#include <gtest/gtest.h>

namespace {

TEST(BuildTest, AFailureNamesItsFileWithinTheCheckout) {
    // An absolute name would point into whichever checkout a shared compiler cache first compiled the file in.
    EXPECT_STREQ(__FILE__, "tests/engine/BuildTest.cpp");
}

}  // namespace
