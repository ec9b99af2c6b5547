/*
 * Holds one test that passes as soon as the program builds and runs.
 */
#include <gtest/gtest.h>
TEST(PlatformWidgets, Builds) { SUCCEED(); }
