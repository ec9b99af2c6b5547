/*
 * Registers one test that passes whenever the test program builds and starts.
 */
#include <gtest/gtest.h>
TEST(WindowModules, Builds) { SUCCEED(); }
