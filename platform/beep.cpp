/*
 * Sends a beep to one replaceable handler, or to the desktop through Qt while that handler is
 * empty.
 */
#include "platform/beep.h"

#include <utility>

#include <QApplication>

namespace quorvel {

namespace {

std::function<void()>& BeepHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void Beep()
{
    if (BeepHandler())
        BeepHandler()();
    else
        QApplication::beep();
}

void SetBeepHandler(std::function<void()> handler)
{
    BeepHandler() = std::move(handler);
}

} // namespace quorvel
