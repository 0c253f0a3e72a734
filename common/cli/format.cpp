#include "common/cli/format.h"

#include <algorithm>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <unicode/uchar.h>

#include "common/cli/messages.h"
#include "common/tr.h"

namespace common::cli {

namespace {

// What is wrong with the options CLI11 took, in plain words: an option it does not know, an
// argument nothing takes, an option given twice; "" for nothing.
std::string plainWrong(const CLI::App& app)
{
    for (const std::string& extra : app.remaining())
        return extra.starts_with("-") ? fill(kUnknownOptionText, {extra.substr(0, extra.find('='))})
                                      : fill(COMMON_TR_NOOP("common::cli", "多余的参数“%1”"), {extra});
    for (const CLI::Option* option : app.get_options())
        if (option->count() > 1)
            return fill(COMMON_TR_NOOP("common::cli", "%1 重复给出"), {option->get_name()});
    for (const CLI::App* sub : app.get_subcommands())
        if (std::string wrong = plainWrong(*sub); !wrong.empty())
            return wrong;
    return {};
}

}  // namespace

void prepare(CLI::App& app)
{
    // Taken in, then told in plain words after parsing.
    app.allow_extras();
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

std::optional<int> parseOptions(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                                std::ostream& err, std::string_view what)
{
    const Language language = languageOfArguments(argc, argv);
    const auto tell = [&](const std::string& wrong) {
        err << app.get_name() << ": " << english().in(language, wrong) << '\n'
            << english().say(language, kRunHelpText,
                             {app.get_name(), english().in(language, what)})
            << '\n';
    };
    try {
        app.parse(argc, argv);
        if (const std::string wrong = plainWrong(app); !wrong.empty()) {
            tell(wrong);
            return kExitUsage;
        }
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        // "--diameter: 1 required TEXT missing"
        if (const auto colon = message.find(": "); message.ends_with("missing") && message.starts_with("-"))
            message = fill(COMMON_TR_NOOP("common::cli", "%1 缺少值"), {message.substr(0, colon)});
        else if (const auto excludes = message.find(" excludes "); excludes != std::string::npos)
            message = fill(COMMON_TR_NOOP("common::cli", "%1 与 %2 不能同时给出"),
                           {message.substr(0, excludes), message.substr(excludes + 10)});
        else if (message == "A subcommand is required")
            message = COMMON_TR_NOOP("common::cli", "缺少命令");
        tell(message);
        return kExitUsage;
    }
    return std::nullopt;
}

std::optional<Format> parseFormat(std::string_view text)
{
    if (text == "table")
        return Format::Table;
    if (text == "csv")
        return Format::Csv;
    if (text == "tsv")
        return Format::Tsv;
    if (text == "json")
        return Format::Json;
    return std::nullopt;
}

Format formatOf(const std::string& text)
{
    if (const auto format = parseFormat(text))
        return *format;
    throw UsageError{fill(COMMON_TR_NOOP("common::cli", "--format：“%1”不是输出格式；可选：table, csv, tsv, json"), {text})};
}

Language languageOf(const std::string& text)
{
    if (text.empty())
        return localeLanguage();
    if (text == "zh")
        return Language::Chinese;
    if (text == "en")
        return Language::English;
    throw UsageError{fill(COMMON_TR_NOOP("common::cli", "--lang：“%1”不是语言；可选：zh, en"), {text})};
}

Language localeLanguage(const std::function<const char*(const char*)>& variable)
{
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = variable(name); value && *value) {
            locale = value;
            break;
        }
    const bool cLocale = locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    if (cLocale)
        return Language::Chinese;
    // LANGUAGE lists the languages wanted first where a locale is set.
    std::string_view first = locale;
    if (const char* value = variable("LANGUAGE"); value && *value) {
        first = value;
        first = first.substr(0, first.find(':'));
    }
    return first.starts_with("zh") ? Language::Chinese : Language::English;
}

Language localeLanguage()
{
    return localeLanguage([](const char* name) { return std::getenv(name); });
}

void writeCell(std::ostream& out, std::string_view text, char delimiter)
{
    std::string cell;
    appendCell(cell, text, delimiter);
    out << cell;
}

void appendCell(std::string& row, std::string_view text, char delimiter)
{
    const bool plain = std::none_of(text.begin(), text.end(), [&](char c) {
        return c == delimiter || c == '"' || c == '\r' || c == '\n';
    });
    if (plain) {
        row.append(text);
        return;
    }
    row.push_back('"');
    for (const char c : text) {
        if (c == '"')
            row.push_back('"');
        row.push_back(c);
    }
    row.push_back('"');
}

int displayWidth(std::string_view utf8)
{
    int width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // A broken sequence counts as the characters its lead bytes begin.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = lead;
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (extra > 0)
            code = lead & (0x3F >> extra);
        ++i;
        for (; extra > 0 && i < utf8.size(); --extra, ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        const auto eastAsian = u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_EAST_ASIAN_WIDTH);
        width += eastAsian == U_EA_WIDE || eastAsian == U_EA_FULLWIDTH ? 2 : 1;
    }
    return width;
}

}  // namespace common::cli
