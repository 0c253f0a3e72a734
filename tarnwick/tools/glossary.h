#pragma once
// The fastener glossary of the inch-thread tab: Chinese and English trade terms and a
// list of national standards, kept in glossary.txt and compiled into the program.
#include <string>
#include <string_view>

namespace tarnwick::tools {

// The glossary as UTF-8, lines separated by a single "\n", no break after the last line.
std::string_view glossaryText();

// The same text in UTF-16 code units, the units a text field counts its positions in.
std::u16string glossaryTextUtf16();

}  // namespace tarnwick::tools
