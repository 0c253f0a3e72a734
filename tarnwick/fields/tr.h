#pragma once
// Marks a text the user reads (a refusal, a caption) for translation while this library stays
// free of Qt: it expands to the text itself. lupdate learns it as QT_TRANSLATE_NOOP
// (-tr-function-alias QT_TRANSLATE_NOOP+=TARNWICK_TR_NOOP) and the window looks the text up
// with QCoreApplication::translate(context, text) before showing it.
#define TARNWICK_TR_NOOP(context, text) text
