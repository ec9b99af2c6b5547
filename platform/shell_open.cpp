#include "platform/shell_open.h"

#include <utility>

#include <QProcess>
#include <QStringList>

namespace quorvel {

namespace {

std::function<void(const QString&)>& ShellOpenHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

} // namespace

void ShellOpen(const QString& link)
{
    if (ShellOpenHandler()) {
        ShellOpenHandler()(link);
        return;
    }
    // The link is one argument of the opener, never parsed by a shell; whether it opens is not reported.
    QProcess::startDetached(QStringLiteral("xdg-open"), QStringList { link });
}

void SetShellOpenHandler(std::function<void(const QString&)> handler)
{
    ShellOpenHandler() = std::move(handler);
}

} // namespace quorvel
