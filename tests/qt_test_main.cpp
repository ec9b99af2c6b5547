/*
 * Runs the linked GoogleTest cases under one Application, offscreen unless QT_QPA_PLATFORM names a
 * platform; the variable is set before the Application starts Qt.
 */
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    quorvel::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
