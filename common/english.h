#pragma once
// The English of the marked texts for a program that links no Qt: a table generated at build
// time from the program's .ts file (common/ts_table.py, common_add_english in CMake), looked
// up by context and source text as QCoreApplication::translate looks up the compiled one.
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/language.h"

namespace common {

// context, source text, English
struct Translation {
    std::string_view context;
    std::string_view source;
    std::string_view english;
};

class English {
public:
    // `next`: the table of a library the program links, asked for what this one lacks.
    constexpr explicit English(std::span<const Translation> table, const English* next = nullptr)
        : m_table(table), m_next(next)
    {
    }

    // The English of `source`, or nothing when the .ts file has none.
    std::optional<std::string_view> find(std::string_view context, std::string_view source) const;
    // The English, or `source` itself where there is none, as a window shows an untranslated text.
    std::string_view operator()(std::string_view context, std::string_view source) const;

    // The English of a text built from marked texts, in any context of the table: the text
    // itself when it is marked, else the marked text whose %1, %2 ... filled in give it, its
    // English filled with the arguments, each translated in turn (a refusal inside "第 %1 行：%2").
    // Where several readings match, the one that accounts for the most of the text wins (so
    // "%1：%2" around a refusal is read as that, not as "%1，%2" cutting the refusal in two).
    // Sentences joined after a Chinese full stop are translated one by one. What matches
    // nothing stays as it is; so does a text longer than kLongest that is not itself marked.
    std::string translate(std::string_view text) const;
    static constexpr std::size_t kLongest = 8192;

    // `text` (marked texts, filled in) in `language`: itself in Chinese, translate() in English.
    std::string in(Language language, std::string_view text) const;

    // The marked text `pattern` in `language` with %1, %2 ... filled in: the template is
    // translated, then filled, as QString::arg fills tr()'s text.
    std::string say(Language language, std::string_view pattern, std::initializer_list<std::string_view> arguments) const;

private:
    // A translation and how many bytes of the text marked texts account for.
    struct Reading {
        std::string text;
        std::size_t covered;
    };
    // The readings already made in one translate(), by text and depth: the same argument comes
    // up under several patterns.
    using Memo = std::map<std::pair<std::string, int>, Reading, std::less<>>;
    // The tables' texts by source, their patterns, and the translations made: built on first use.
    struct Index;
    Index& index() const;
    std::optional<std::string_view> findAnywhere(std::string_view source) const;
    Reading read(std::string_view text, int depth, Memo& memo) const;
    Reading readAnew(std::string_view text, int depth, Memo& memo) const;

    std::span<const Translation> m_table;
    const English* m_next;
};

// `pattern` with %1, %2 ... replaced by the arguments in one pass, as QString::arg does for a
// marked text; a marker without an argument stays as it is.
std::string fill(std::string_view pattern, std::span<const std::string_view> arguments);
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The arguments that fill() put into `pattern` to give `text`, or nothing when the text does
// not come from the pattern. Each marker takes the shortest text that lets the rest match.
std::optional<std::vector<std::string>> unfill(std::string_view pattern, std::string_view text);

}  // namespace common
