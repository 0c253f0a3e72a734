#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#include "version.h"
#include "window/form.h"
#include "window/language.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnwick"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_TEXT));

    using tarnwick::window::Language;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Screw-thread calculator"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Language of the window: zh (Chinese) or en (English)."),
                                  QStringLiteral("zh|en"));
    parser.addOption(lang);
    parser.process(app);

    Language language = tarnwick::window::systemLanguage();
    if (parser.isSet(lang)) {
        const auto chosen = tarnwick::window::parseLanguage(parser.value(lang));
        if (!chosen) {
            std::fprintf(stderr, "tarnwick: --lang takes zh or en, not \"%s\"\n",
                         qPrintable(parser.value(lang)));
            return 2;
        }
        language = *chosen;
    }
    tarnwick::window::useLanguage(language);

    tarnwick::window::Form form;
    form.show();
    return app.exec();
}
