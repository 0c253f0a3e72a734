#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

#include "corvell/window/fonts.h"
#include "corvell/window/form1.h"
#include "corvell/window/language.h"
#include "version.h"

namespace {

const QCommandLineOption kLang(QStringLiteral("lang"),
                               QStringLiteral("Language of the window: zh (Chinese) or en (English)."),
                               QStringLiteral("zh|en"));

void describe(QCommandLineParser& parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("corvell"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_TEXT));
    parser.setApplicationDescription(QStringLiteral("End-plate bolt calculator"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(kLang);
}

// --version and --help only print: they are answered without a display.
bool onlyPrints(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-v", "--version", "-h", "--help", "-?"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (onlyPrints(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCommandLineParser parser;
        describe(parser);
        parser.process(app);  // prints and leaves
        return 0;
    }

    QApplication app(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);

    using corvell::window::Language;
    Language language = corvell::window::systemLanguage();
    if (parser.isSet(kLang)) {
        const auto chosen = corvell::window::parseLanguage(parser.value(kLang));
        if (!chosen) {
            std::fprintf(stderr, "corvell: --lang takes zh or en, not \"%s\"\n",
                         qPrintable(parser.value(kLang)));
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
