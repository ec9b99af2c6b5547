// Times BuildGraph at N = 200, a new random graph and the stored one shown again, in the real main window.
#include <chrono>
#include <cstdio>

#include <QCheckBox>

#include "engine/run_state.h"
#include "platform/application.h"
#include "ui_quorvel_form.h"
#include "window/quorvel_form.h"

namespace {

template <typename Work> double MillisecondsPerCall(int calls, Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < calls; ++call)
        work();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / calls;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quorvel::Application application(argc, argv);
    quorvel::TQuorvelForm form;
    form.show();
    QCoreApplication::processEvents();

    constexpr int calls = 20;
    quorvel::VertexCount = quorvel::MaxVertices;
    form.BuildGraph(); // warm-up
    const double fresh = MillisecondsPerCall(calls, [&form] { form.BuildGraph(); });

    QCheckBox* sameGraph = form.Controls().SameGraphCheckBox;
    sameGraph->setEnabled(true);
    sameGraph->setChecked(true);
    const double same = MillisecondsPerCall(calls, [&form] { form.BuildGraph(); });

    // The grid is painted once afterwards, when the window next handles its messages.
    const double painted = MillisecondsPerCall(calls, [&form] {
        form.BuildGraph();
        QCoreApplication::processEvents();
    });

    std::printf("BuildGraph N = 200, new graph:        %8.3f ms\n", fresh);
    std::printf("BuildGraph N = 200, same graph:       %8.3f ms\n", same);
    std::printf("BuildGraph N = 200, same, then paint: %8.3f ms\n", painted);
    delete quorvel::Counter;
    quorvel::Counter = nullptr;
    return 0;
}
