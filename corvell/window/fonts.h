#pragma once

namespace corvell::window {

// The window asks for the fonts "宋体" and "隶书"; maps them onto the CJK faces installed
// here (a Ming face for 宋体, a Kai face for 隶书). Call once after the QApplication exists.
void mapChineseFonts();

}  // namespace corvell::window
