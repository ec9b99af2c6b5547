#pragma once

// Helpers that the Qt tests of every folder share: files read whole, pictures to write, user drags, errors caught.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTest>

#include <qcustomplot.h>

#include "platform/chart.h"
#include "platform/platform_error.h"

namespace quorvel::test {

// The whole content of a file or a resource; empty when it cannot be opened.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window's chart background: white at the top of the picture, grey teal (64, 128, 128) at its bottom.
inline void ExpectWhiteToTealGradient(const QImage& picture)
{
    const QColor top = picture.pixelColor(0, 0);
    const QColor bottom = picture.pixelColor(0, picture.height() - 1);
    EXPECT_GE(top.red(), 250);
    EXPECT_GE(top.green(), 250);
    EXPECT_GE(top.blue(), 250);
    EXPECT_NEAR(bottom.red(), 64, 4);
    EXPECT_NEAR(bottom.green(), 128, 4);
    EXPECT_NEAR(bottom.blue(), 128, 4);
}

// A picture with a different colour in each corner, so that row order and channel order show.
inline QImage CornerPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    picture.setPixelColor(0, 0, QColor(255, 0, 0));
    picture.setPixelColor(width - 1, 0, QColor(0, 255, 0));
    picture.setPixelColor(0, height - 1, QColor(0, 0, 255));
    picture.setPixelColor(width - 1, height - 1, QColor(200, 100, 50));
    return picture;
}

// The message of the platform error that the action raises, or "no error".
inline std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const PlatformError& error) {
        return error.what();
    }
    return "no error";
}

// Drags a chart's plot with the left button from the centre of its axis area, as the user scrolls it.
inline void Drag(Chart& chart, QPoint by)
{
    QCustomPlot* plot = chart.Plot();
    plot->replot();
    const QPoint from = plot->axisRect()->rect().center();
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(plot, from + by / 2);
    QTest::mouseMove(plot, from + by);
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, from + by);
}

} // namespace quorvel::test
