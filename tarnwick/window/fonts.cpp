#include "window/fonts.h"

#include <QFont>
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

}  // namespace tarnwick::window
