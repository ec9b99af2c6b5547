/*
 * Passes without checking anything, so it shows just that the program builds.
 */
#include <gtest/gtest.h>
TEST(MainWindow, Builds) { SUCCEED(); }
