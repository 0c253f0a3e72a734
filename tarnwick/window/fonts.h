#pragma once

namespace tarnwick::window {

// The captions name the fonts "宋体", "新宋体" and "黑体"; maps those families onto the CJK
// fonts installed here so the Chinese captions render in a matching style. Runs once.
void mapChineseFonts();

}  // namespace tarnwick::window
