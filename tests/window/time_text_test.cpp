#include <gtest/gtest.h>
TEST(TimeText, Builds) { SUCCEED(); }
