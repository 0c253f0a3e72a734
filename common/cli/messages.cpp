#include "common/cli/messages.h"

#include <string_view>

#include "common/cli/format.h"

namespace common::cli {

Language languageOfArguments(int argc, const char* const* argv)
{
    std::string_view last;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--lang" && i + 1 < argc)
            last = argv[++i];
        else if (argument.starts_with("--lang="))
            last = argument.substr(7);
    }
    if (last == "zh")
        return Language::Chinese;
    if (last == "en")
        return Language::English;
    return localeLanguage();
}

}  // namespace common::cli
