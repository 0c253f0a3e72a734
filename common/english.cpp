#include "common/english.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace common {
namespace {

// The marker number at `at` ("%1" to "%9"), or 0.
int markerAt(std::string_view text, std::size_t at)
{
    if (at + 1 >= text.size() || text[at] != '%' || text[at + 1] < '1' || text[at + 1] > '9')
        return 0;
    return text[at + 1] - '0';
}

// Where the next marker of `pattern` from `from` is, or npos.
std::size_t nextMarker(std::string_view pattern, std::size_t from)
{
    for (std::size_t i = from; i < pattern.size(); ++i)
        if (markerAt(pattern, i) > 0)
            return i;
    return std::string_view::npos;
}

// Whether `text` from `at` matches `pattern` from `p`; the markers' texts go into `found`. A
// marker's text ends where the literal text after it is found next, so a long text costs one
// search per place that literal occurs, not one try per character.
bool match(std::string_view pattern, std::size_t p, std::string_view text, std::size_t at,
           std::vector<std::string>& found)
{
    const std::size_t marker = nextMarker(pattern, p);
    const std::string_view literal = pattern.substr(p, marker == std::string_view::npos ? marker : marker - p);
    if (text.substr(at, literal.size()) != literal)
        return false;
    at += literal.size();
    if (marker == std::string_view::npos)
        return at == text.size();
    const std::size_t index = static_cast<std::size_t>(markerAt(pattern, marker) - 1);
    if (found.size() <= index)
        found.resize(index + 1);
    const std::size_t after = marker + 2;
    const std::size_t following = nextMarker(pattern, after);
    const std::string_view next =
        pattern.substr(after, following == std::string_view::npos ? following : following - after);
    if (following == std::string_view::npos) {
        // The last marker: the rest of the pattern ends the text.
        if (text.size() - at < next.size() || !text.ends_with(next))
            return false;
        found[index] = std::string(text.substr(at, text.size() - next.size() - at));
        return true;
    }
    if (next.empty()) {
        for (std::size_t end = at; end <= text.size(); ++end) {
            found[index] = std::string(text.substr(at, end - at));
            if (match(pattern, after, text, end, found))
                return true;
        }
        return false;
    }
    for (std::size_t end = text.find(next, at); end != std::string_view::npos; end = text.find(next, end + 1)) {
        found[index] = std::string(text.substr(at, end - at));
        if (match(pattern, after, text, end, found))
            return true;
    }
    return false;
}

// How deep messages nest, and more: "第 %1 行：%2" around "%1 列：…" around a refusal around a
// name.
constexpr int kDepth = 5;

// The pattern's own text: everything but its markers.
std::size_t literalSize(std::string_view pattern)
{
    std::size_t size = pattern.size();
    for (std::size_t i = nextMarker(pattern, 0); i != std::string_view::npos; i = nextMarker(pattern, i + 2))
        size -= 2;
    return size;
}

}  // namespace

std::optional<std::string_view> English::find(std::string_view context, std::string_view source) const
{
    for (const Translation& row : m_table)
        if (row.source == source && row.context == context)
            return row.english;
    return std::nullopt;
}

std::string_view English::operator()(std::string_view context, std::string_view source) const
{
    return find(context, source).value_or(source);
}

// A marked text with markers, with what reading a text by it needs first.
struct Pattern {
    std::string_view source, english;
    std::size_t first;    // where its first marker stands
    std::size_t literal;  // how much of it is its own text
    bool joins;           // it only joins texts ("%1：%2")
};

struct English::Index {
    // Each source text's English, from the first table (and row) that has it.
    std::unordered_map<std::string_view, std::string_view> exact;
    // The marked texts with markers, table by table in their order.
    std::vector<Pattern> patterns;
    // What translate() gave: a batch tells the same refusal on many lines.
    std::mutex mutex;
    std::unordered_map<std::string, std::string> made;
    static constexpr std::size_t kMadeAtMost = 4096;
};

English::Index& English::index() const
{
    static std::mutex mutex;
    static std::unordered_map<const English*, std::unique_ptr<Index>> indexes;
    const std::lock_guard lock(mutex);
    std::unique_ptr<Index>& index = indexes[this];
    if (!index) {
        index = std::make_unique<Index>();
        for (const English* table = this; table; table = table->m_next)
            for (const Translation& row : table->m_table) {
                index->exact.emplace(row.source, row.english);
                const std::size_t first = nextMarker(row.source, 0);
                if (first == std::string_view::npos)
                    continue;
                const bool joins = first == 0 && row.source.size() >= 2 &&
                                   markerAt(row.source, row.source.size() - 2) > 0;
                index->patterns.push_back({row.source, row.english, first, literalSize(row.source), joins});
            }
    }
    return *index;
}

std::optional<std::string_view> English::findAnywhere(std::string_view source) const
{
    const auto& exact = index().exact;
    if (const auto it = exact.find(source); it != exact.end())
        return it->second;
    return std::nullopt;
}

English::Reading English::read(std::string_view text, int depth, Memo& memo) const
{
    if (const auto english = findAnywhere(text))
        return {std::string(*english), text.size()};
    const auto key = std::make_pair(std::string(text), depth);
    if (const auto done = memo.find(key); done != memo.end())
        return done->second;
    Reading best = readAnew(text, depth, memo);
    memo.emplace(key, best);
    return best;
}

English::Reading English::readAnew(std::string_view text, int depth, Memo& memo) const
{
    Reading best{std::string(text), 0};
    // Messages nest a few deep ("第 %1 行：%2" around "%1 列：…" around a refusal around a
    // name); the bounds keep a long or odd text typed by the user from costing much.
    if (depth == 0 || text.empty() || text.size() > kLongest)
        return best;
    for (const Pattern& row : index().patterns) {
        if (best.covered == text.size())
            return best;
        if (!text.starts_with(row.source.substr(0, row.first)))
            continue;
        // A pattern of markers alone would match anything. One that only joins two texts
        // ("%1：%2") is read at the top of the text alone: below, its arguments are what a
        // user typed, a value such as "1，5", kept as typed.
        if (row.literal == 0 || (row.joins && depth < kDepth))
            continue;
        const auto arguments = unfill(row.source, text);
        if (!arguments)
            continue;
        std::size_t covered = row.literal;
        std::vector<std::string> translated;
        for (const std::string& argument : *arguments) {
            Reading part = read(argument, depth - 1, memo);
            covered += part.covered;
            translated.push_back(std::move(part.text));
        }
        if (covered > best.covered) {
            const std::vector<std::string_view> filling(translated.begin(), translated.end());
            best = {fill(row.english, filling), covered};
        }
    }
    // Two refusals told one after the other.
    constexpr std::string_view kFullStop = "\xE3\x80\x82 ";  // "。 "
    if (const std::size_t stop = text.find(kFullStop); stop != std::string_view::npos) {
        Reading first = read(text.substr(0, stop + 3), depth, memo);
        const Reading rest = read(text.substr(stop + kFullStop.size()), depth, memo);
        if (first.covered + rest.covered > 0 && first.covered + rest.covered + 1 > best.covered)
            best = {first.text + ' ' + rest.text, first.covered + rest.covered + 1};
    }
    return best;
}

std::string English::translate(std::string_view text) const
{
    Index& known = index();
    const std::string key(text);
    {
        const std::lock_guard lock(known.mutex);
        if (const auto it = known.made.find(key); it != known.made.end())
            return it->second;
    }
    Memo memo;
    std::string english = read(text, kDepth, memo).text;
    const std::lock_guard lock(known.mutex);
    if (known.made.size() >= Index::kMadeAtMost)
        known.made.clear();
    known.made.emplace(key, english);
    return english;
}

std::string English::in(Language language, std::string_view text) const
{
    return language == Language::English ? translate(text) : std::string(text);
}

std::string English::say(Language language, std::string_view pattern,
                         std::initializer_list<std::string_view> arguments) const
{
    if (language == Language::Chinese)
        return fill(pattern, arguments);
    return fill(findAnywhere(pattern).value_or(pattern), arguments);
}

std::string fill(std::string_view pattern, std::span<const std::string_view> arguments)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const int marker = markerAt(pattern, i);
        if (marker > 0 && static_cast<std::size_t>(marker) <= arguments.size()) {
            out += arguments[static_cast<std::size_t>(marker - 1)];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    return fill(pattern, std::span<const std::string_view>(arguments.begin(), arguments.size()));
}

std::optional<std::vector<std::string>> unfill(std::string_view pattern, std::string_view text)
{
    std::vector<std::string> found;
    if (!match(pattern, 0, text, 0, found))
        return std::nullopt;
    return found;
}

}  // namespace common
