#include <QApplication>

#include "window/quorvel_form.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    quorvel::TQuorvelForm form;
    form.show();
    return application.exec();
}
