// The program's entry: the application object, its title, the one main window and the message loop.
#include <QtGlobal>

#include "engine/run_state.h"
#include "platform/application.h"
#include "platform/decimal_mark.h"
#include "window/quorvel_form.h"

namespace quorvel {

// Runs the program to its end and returns its exit code, 0; nothing is written anywhere.
int ProgramMain(int argc, char** argv)
{
    // The layout is in pixels and the same on every screen, so Qt must not scale it.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The program takes no arguments: Qt is handed the program's name alone.
    int programNameOnly = argc > 0 ? 1 : 0;
    Application application(programNameOnly, argv);
    application.SetTitle(QStringLiteral("Quorvel"));
    application.setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    ReadDecimalMark();

    auto* form = new TQuorvelForm;
    form->show();
    application.exec();

    delete form;
    // A stopwatch that the window did not release goes with the application object, its owner.
    delete Counter;
    Counter = nullptr;
    return 0;
}

} // namespace quorvel

int main(int argc, char** argv)
{
    return quorvel::ProgramMain(argc, argv);
}
