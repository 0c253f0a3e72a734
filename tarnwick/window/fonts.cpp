#include "tarnwick/window/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace tarnwick::window {

void mapChineseFonts()
{
    static const bool mapped = [] {
        // Song (Ming) faces for 宋体 and 新宋体, a sans face for 黑体; each with fallbacks.
        const QStringList song = {"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC"};
        QFont::insertSubstitutions(QStringLiteral("宋体"), song);
        QFont::insertSubstitutions(QStringLiteral("新宋体"), song);
        QFont::insertSubstitutions(QStringLiteral("黑体"),
                                   {"Noto Sans CJK SC", "AR PL UKai CN", "Noto Serif CJK SC"});
        return true;
    }();
    (void)mapped;
}

QFont tabStripFont()
{
    static const QString cut = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/tab_strip.otf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.front();
    }();
    QFont font = chinese("黑体", 9);
    if (!cut.isEmpty())
        font.setFamilies({cut, font.family()});
    return font;
}

QFont chinese(const char* family, qreal points)
{
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(points);
    return font;
}

QFont fontOf(Font font, const QFont& windowFont)
{
    switch (font) {
    case Font::Song10_5: return chinese("宋体", 10.5);
    case Font::NewSong10_5: return chinese("新宋体", 10.5);
    case Font::Song12: return chinese("宋体", 12);
    case Font::Default: break;
    }
    return windowFont;
}

}  // namespace tarnwick::window
