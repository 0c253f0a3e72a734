#include <QApplication>

#include "window/form.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tarnwick::window::Form form;
    form.show();
    return app.exec();
}
