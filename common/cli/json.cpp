#include "common/cli/json.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include <nlohmann/json.hpp>

namespace common::cli {
namespace {

// Well-formed UTF-8 as the JSON library checks it: no overlong forms, no surrogates, nothing
// above U+10FFFF. `escaped` tells whether a character needs an escape (a control character,
// a quote or a backslash).
bool validUtf8(std::string_view text, bool& escaped)
{
    escaped = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            escaped = escaped || lead < 0x20 || lead == '"' || lead == '\\';
            ++i;
            continue;
        }
        std::size_t extra = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + extra >= text.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF))
                return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text)
{
    // Most texts are figures: printable ASCII with nothing to escape, written as they are.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
    if (plain) {
        out.push_back('"');
        out.append(text);
        out.push_back('"');
        return;
    }
    bool escaped = false;
    if (!validUtf8(text, escaped)) {
        out.append(nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        return;
    }
    if (!escaped) {  // Chinese text, most often: written as it is
        out.push_back('"');
        out.append(text);
        out.push_back('"');
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    // What needs no escape (Chinese text included) goes out a run at a time.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(text.substr(run, i - run));
        run = i + 1;
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            out.append("\\u00");
            out.push_back(kHex[(c >> 4) & 0xF]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    out.append(text.substr(run));
    out.push_back('"');
}

void appendJsonNumber(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    // The library's own shortest form, as its dump writes a double ("12.0", "1e-07"), without a
    // document and a string per figure. A batch writes the same figures row after row (the
    // deviations of a class, the wires of a pitch; some thirty figures a metric thread): each
    // thread keeps the last texts it made, by the double's exact bits, one slot per hash, and a
    // repeat is copied rather than worked out again. Room for the figures of a few hundred
    // threads, made when a thread writes its first figure; calloc gives the zeros of empty
    // slots from pages the system zeroes, so only the slots used take memory.
    struct Kept {
        std::uint64_t bits;
        unsigned char size;  // 0: nothing kept yet
        char text[31];       // the longest is 24: "-1.7976931348623157e+308"
    };
    constexpr int kBits = 14;
    constexpr std::size_t kSlots = std::size_t{1} << kBits;
    thread_local const std::unique_ptr<Kept[], decltype(&std::free)> kept(
        static_cast<Kept*>(std::calloc(kSlots, sizeof(Kept))), &std::free);
    if (!kept)
        throw std::bad_alloc();
    const auto bits = std::bit_cast<std::uint64_t>(value);
    Kept& slot = kept[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> (64 - kBits))];
    if (slot.size == 0 || slot.bits != bits) {
        const char* end = nlohmann::detail::to_chars(slot.text, slot.text + sizeof slot.text, value);
        slot.bits = bits;
        slot.size = static_cast<unsigned char>(end - slot.text);
    }
    out.append(slot.text, slot.size);
}

void appendJsonKey(std::string& out, std::string_view name)
{
    if (!out.empty() && out.back() != '{')
        out.push_back(',');
    appendJsonString(out, name);
    out.push_back(':');
}

void appendJsonRowStart(std::string& out, bool batch, long line, const std::vector<std::string>& names,
                        const std::vector<std::string>& cells)
{
    if (batch) {
        appendJsonKey(out, "line");
        appendJsonNumber(out, line);
    }
    if (cells.empty())
        return;
    appendJsonKey(out, "carried");
    out.push_back('{');
    for (std::size_t i = 0; i < cells.size() && i < names.size(); ++i) {
        appendJsonKey(out, names[i]);
        appendJsonString(out, cells[i]);
    }
    out.push_back('}');
}

bool appendJsonOutcome(std::string& out, const std::string& error)
{
    if (!error.empty()) {
        appendJsonKey(out, "error");
        appendJsonString(out, error);
        return false;
    }
    appendJsonKey(out, "results");
    out.push_back('{');
    return true;
}

}  // namespace common::cli
