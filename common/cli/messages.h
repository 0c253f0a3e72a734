#pragma once
// The language a command line speaks to its user. Every message is a marked text in Chinese,
// the source language (COMMON_TR_NOOP, filled with common::fill); it is put into the language
// of the run where it is written, by the program's English table, which asks this one for the
// shared texts.
#include "common/english.h"
#include "common/language.h"
#include "common/tr.h"

namespace common::cli {

// The English of the texts of common/cli, generated from common_en.ts.
const English& english();

// The texts both command lines build their messages with.
// "--diameter：…", "diameter 列：…": a message about the option or column named.
inline constexpr char kNamedText[] = COMMON_TR_NOOP("common::cli", "%1：%2");
inline constexpr char kColumnText[] = COMMON_TR_NOOP("common::cli", "%1 列");
// A row of a batch.
inline constexpr char kLineText[] = COMMON_TR_NOOP("common::cli", "第 %1 行：%2");
inline constexpr char kColumnTwiceText[] = COMMON_TR_NOOP("common::cli", "第 %1 行：“%2”列出现两次");
inline constexpr char kFieldCountText[] = COMMON_TR_NOOP("common::cli", "有 %1 个字段，但标题行只有 %2 个");
inline constexpr char kEmptyCellText[] = COMMON_TR_NOOP("common::cli", "为空，也没有选项给出");

// Usage errors.
inline constexpr char kUnknownOptionText[] = COMMON_TR_NOOP("common::cli", "未知选项 %1");
inline constexpr char kRunHelpText[] = COMMON_TR_NOOP("common::cli", "运行 %1 --help 查看%2。");

// What `--help` lists, for parseOptions' pointer to it.
inline constexpr char kCommandsAndOptionsText[] = COMMON_TR_NOOP("common::cli", "命令和选项");
inline constexpr char kOptionsText[] = COMMON_TR_NOOP("common::cli", "选项");

// The language of the messages before the options are read: that of the last --lang given
// (zh or en), else the locale's.
Language languageOfArguments(int argc, const char* const* argv);

}  // namespace common::cli
