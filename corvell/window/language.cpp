#include "corvell/window/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace corvell::window {
namespace {

Language g_language = Language::Chinese;

std::unique_ptr<QTranslator>& ours()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Loads `file` from `directory` into a fresh translator and installs it; a missing file
// leaves that part of the window in its source language.
void install(std::unique_ptr<QTranslator>& slot, const QString& file, const QString& directory)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot.get());
        slot.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, directory))
        return;
    QCoreApplication::installTranslator(translator.get());
    slot = std::move(translator);
}

void uninstall(std::unique_ptr<QTranslator>& slot)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot.reset();
}

}  // namespace

Language languageFor(const QStringList& uiLanguages, bool cLocale)
{
    if (cLocale || uiLanguages.isEmpty())
        return Language::Chinese;
    const QString first = uiLanguages.first();
    if (first == QLatin1String("C") || first.startsWith(QLatin1String("zh")))
        return Language::Chinese;
    return Language::English;
}

Language systemLanguage()
{
    const QLocale system = QLocale::system();
    return languageFor(system.uiLanguages(), system.language() == QLocale::C);
}

std::optional<Language> parseLanguage(const QString& name)
{
    if (name == QLatin1String("zh"))
        return Language::Chinese;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

void useLanguage(Language language)
{
    g_language = language;
    const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == Language::English) {
        install(ours(), QStringLiteral("corvell_en"), QStringLiteral(":/i18n"));
        uninstall(qts());  // Qt speaks English without a translation
    } else {
        uninstall(ours());  // the captions are written in Chinese
        install(qts(), QStringLiteral("qtbase_zh_CN"), qtDirectory);
    }
}

Language language()
{
    return g_language;
}

bool speaksEnglish()
{
    return g_language == Language::English;
}

}  // namespace corvell::window
