#pragma once

// What the benchmarks of the main window start with: Quorvel's application object, titled as the program titles
// it, and the main window, shown and settled.
#include <memory>

#include <QString>

#include "bench/qt_support.h"
#include "engine/run_state.h"
#include "platform/application.h"
#include "window/quorvel_form.h"

namespace quorvel::bench {

// Quorvel's application object with the program's title.
class TitledApplication final : public Application {
public:
    TitledApplication(int& argc, char** argv)
        : Application(argc, argv)
    {
        SetTitle(QStringLiteral("Quorvel"));
    }
};

// The main window, made, shown and settled; the stopwatch it makes is released after it, as the program does.
class ShownForm {
public:
    ShownForm()
    {
        form_->show();
        Settle(*form_);
    }
    ~ShownForm()
    {
        form_.reset();
        delete Counter;
        Counter = nullptr;
    }
    ShownForm(const ShownForm&) = delete;
    ShownForm& operator=(const ShownForm&) = delete;

    TQuorvelForm& Form() const { return *form_; }
    Ui::TQuorvelForm& Controls() const { return form_->Controls(); }

private:
    std::unique_ptr<TQuorvelForm> form_ = std::make_unique<TQuorvelForm>();
};

} // namespace quorvel::bench
