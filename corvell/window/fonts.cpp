#include "corvell/window/fonts.h"

#include <QFont>
#include <QStringList>

namespace corvell::window {

void mapChineseFonts()
{
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("Noto Serif CJK SC"),
                                                        QStringLiteral("AR PL UMing CN")});
    // No clerical-script face is packaged; the brush-like Kai face is the nearest.
    QFont::insertSubstitutions(QStringLiteral("隶书"), {QStringLiteral("AR PL UKai CN"),
                                                        QStringLiteral("Noto Serif CJK SC")});
}

}  // namespace corvell::window
