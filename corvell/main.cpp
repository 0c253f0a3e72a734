#include <QApplication>

#include "corvell/window/fonts.h"
#include "corvell/window/form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    corvell::window::mapChineseFonts();
    corvell::window::Form1 form;
    form.show();
    return app.exec();
}
