#include "cli/glossary_lookup.h"

#include <algorithm>

#include "tools/glossary.h"
#include "tools/glossary_search.h"

namespace tarnwick::cli {
namespace {

bool isTrail(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The context, cut so that no surrogate pair is split, line breaks as blanks.
std::string context(std::u16string_view text, std::size_t from, std::size_t to)
{
    if (from > 0 && from < text.size() && isTrail(text[from]))
        ++from;
    if (to < text.size() && isTrail(text[to]))
        --to;
    std::u16string part(text.substr(from, to - from));
    std::replace(part.begin(), part.end(), u'\n', u' ');
    return toUtf8(part);
}

}  // namespace

std::vector<Stop> glossaryStops(std::string_view query, int contextUnits)
{
    const std::u16string source = tools::glossaryTextUtf16();
    const std::u16string what = toUtf16(query);
    std::vector<Stop> stops;
    tools::FindState state;
    const auto width = static_cast<std::size_t>(std::max(contextUnits, 0));
    for (auto found = tools::find(state, source, what); found; found = tools::findNext(state)) {
        const auto at = static_cast<std::size_t>(found->start);
        const auto end = at + static_cast<std::size_t>(found->length);
        stops.push_back({found->start + 1, context(source, at > width ? at - width : 0, at),
                         toUtf8(std::u16string_view(source).substr(at, end - at)),
                         context(source, end, std::min(source.size(), end + width))});
    }
    return stops;
}

std::u16string toUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead >= 0xC2 && lead < 0xE0 ? 1 : lead >= 0xE0 && lead < 0xF0 ? 2
                                      : lead >= 0xF0 && lead < 0xF5   ? 3 : -1;
        char32_t code = extra <= 0 ? lead : lead & (0x3F >> extra);
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || code < kMinimum[std::max(extra, 0)] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < utf16.size() && isTrail(utf16[i + 1]))
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        else if (code >= 0xD800 && code <= 0xDFFF)
            code = 0xFFFD;
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

}  // namespace tarnwick::cli
