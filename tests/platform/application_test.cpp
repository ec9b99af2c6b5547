#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

TEST(Application, QtKeepsNoSettingsOfItsOwn)
{
    const QString settingsFile = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QCoreApplication::processEvents();
    } // the dialog stores its history as it goes

    EXPECT_FALSE(QFileInfo::exists(settingsFile)) << settingsFile.toStdString();
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    settings.setValue(QStringLiteral("FileDialog/history"), QStringLiteral("/tmp"));
    // setValue only changes the copy in memory; sync attempts the write and sets the status.
    settings.sync();
    EXPECT_EQ(settings.status(), QSettings::AccessError);
}

TEST(Application, HandlesMessagesWithQtsOwnDispatcherAndLeavesTheEnvironmentAsItWas)
{
    EXPECT_FALSE(QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib"));
    // What it told Qt at start-up does not pass on to programs that it starts.
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_NO_GLIB"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
}
