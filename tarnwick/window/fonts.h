#pragma once
#include <QFont>

#include "tarnwick/window/controls.h"

namespace tarnwick::window {

// The captions name the fonts "宋体", "新宋体" and "黑体"; maps those families onto the CJK
// fonts installed here so the Chinese captions render in a matching style. Runs once.
void mapChineseFonts();

// The tab strip's font, 黑体 at 9 points: drawn from a copy of the sans face cut down at build
// time to the characters of the tab captions, glyphs and metrics untouched, registered the
// first time it is asked for; a character the copy lacks comes from 黑体 itself. The window
// thus does not load the whole second face for its six captions.
QFont tabStripFont();
// A font of one of those families at a point size.
QFont chinese(const char* family, qreal points);
// The font a table row asks for; Font::Default is the window's font.
QFont fontOf(Font font, const QFont& windowFont);

}  // namespace tarnwick::window
