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

// UTF-8 to the field's UTF-16 code units and back; a byte that is not UTF-8, or a lone
// surrogate, becomes U+FFFD.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

}  // namespace tarnwick::tools
