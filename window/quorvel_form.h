#pragma once

#include <QWidget>

namespace Ui {
class TQuorvelForm;
}

namespace quorvel {

class TQuorvelForm : public QWidget {
    Q_OBJECT
public:
    explicit TQuorvelForm(QWidget* parent = nullptr);
    ~TQuorvelForm() override;

private:
    Ui::TQuorvelForm* ui;
};

} // namespace quorvel
