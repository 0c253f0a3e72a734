#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#include "corvell/window/fonts.h"
#include "corvell/window/form1.h"
#include "corvell/window/language.h"
#include "version.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvell"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_TEXT));

    using corvell::window::Language;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("End-plate bolt calculator"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Language of the window: zh (Chinese) or en (English)."),
                                  QStringLiteral("zh|en"));
    parser.addOption(lang);
    parser.process(app);

    Language language = corvell::window::systemLanguage();
    if (parser.isSet(lang)) {
        const auto chosen = corvell::window::parseLanguage(parser.value(lang));
        if (!chosen) {
            std::fprintf(stderr, "corvell: --lang takes zh or en, not \"%s\"\n",
                         qPrintable(parser.value(lang)));
            return 2;
        }
        language = *chosen;
    }
    corvell::window::useLanguage(language);

    corvell::window::mapChineseFonts();
    corvell::window::Form1 form;
    form.show();
    return app.exec();
}
