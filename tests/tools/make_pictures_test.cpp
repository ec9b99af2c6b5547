/*
 * Runs the picture tool into a temporary folder and checks that it yields the same relative paths,
 * and the same bytes in each file, as the committed resources.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/qt_test_support.h"

namespace {

using quorvel::test::ReadAll;

// The files in the folders below that one, as paths relative to it, in order.
QStringList PicturesUnder(const QString& folder)
{
    QStringList pictures;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString picture = QDir(folder).relativeFilePath(files.next());
        // A file directly in the folder has no slash in its relative path and is left out.
        if (picture.contains(u'/'))
            pictures << picture;
    }
    // The iterator promises no order, so the lists are sorted to be comparable.
    pictures.sort();
    return pictures;
}

TEST(MakePictures, ReproducesTheCommittedPicturesByteForByte)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess tool;
    tool.start(QStringLiteral(QUORVEL_MAKE_PICTURES), { folder.path() });
    ASSERT_TRUE(tool.waitForFinished(120000)) << "the tool did not finish";
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QString committed = QStringLiteral(QUORVEL_RESOURCES_DIR);
    const QStringList pictures = PicturesUnder(committed);
    // Two empty lists would be equal and the loop would check nothing.
    ASSERT_FALSE(pictures.isEmpty());
    EXPECT_EQ(PicturesUnder(folder.path()), pictures);
    for (const QString& picture : pictures) {
        SCOPED_TRACE(picture.toStdString());
        const QByteArray kept = ReadAll(committed + u'/' + picture);
        // A file the tool did not write reads as empty, so it fails here against any picture with
        // content.
        const QByteArray written = ReadAll(folder.filePath(picture));
        EXPECT_EQ(written.size(), kept.size());
        EXPECT_TRUE(written == kept) << "the bytes differ";
    }
}

} // namespace
