// Saves a picture of every tab of the window: grab_tabs <folder> [zh|en]. For looking at the
// layout, in either language.
#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include "window/form.h"
#include "window/language.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const auto language = tarnwick::window::parseLanguage(argc > 2 ? QString::fromLocal8Bit(argv[2])
                                                                   : QStringLiteral("zh"));
    tarnwick::window::useLanguage(language.value_or(tarnwick::window::Language::Chinese));
    tarnwick::window::Form form;
    form.show();
    for (int i = 0; i < form.tabs()->count(); ++i) {
        form.tabs()->setCurrentIndex(i);
        QApplication::processEvents();
        form.grab().save(folder.filePath(QStringLiteral("tab%1.png").arg(i)));
    }
    return 0;
}
