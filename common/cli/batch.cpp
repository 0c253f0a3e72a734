#include "common/cli/batch.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "common/cli/format.h"
#include "common/cli/messages.h"
#include "common/tr.h"

namespace common::cli {
namespace {

// Why a file cannot be read, in the user's words for the usual reasons, else as the system says.
std::string readReason(int error)
{
    if (error == ENOENT)
        return COMMON_TR_NOOP("common::cli", "没有这个文件");
    if (error == EACCES)
        return COMMON_TR_NOOP("common::cli", "没有读取权限");
    if (error == 0)
        return COMMON_TR_NOOP("common::cli", "无法打开");
    return std::strerror(error);
}

}  // namespace

Batch::Batch(const std::string& path, std::istream& standardInput)
{
    std::istream* source = &standardInput;
    if (path != "-") {
        errno = 0;
        m_file.open(path, std::ios::binary);
        const int error = errno;
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec))
            throw UsageError{fill(COMMON_TR_NOOP("common::cli", "--batch：无法读取“%1”：这是一个文件夹"), {path})};
        if (!m_file)
            throw UsageError{fill(COMMON_TR_NOOP("common::cli", "--batch：无法读取“%1”：%2"), {path, readReason(error)})};
        source = &m_file;
    }
    m_reader = std::make_unique<RecordReader>(*source);
    if (!m_reader->next(m_header))
        throw UsageError{fill(COMMON_TR_NOOP("common::cli", "--batch：“%1”没有标题行"), {path})};
    if (!m_header.error.empty())
        throw UsageError{fill(COMMON_TR_NOOP("common::cli", "第 %1 行：标题行：%2"),
                              {std::to_string(m_header.line), m_header.error})};
}

void summarize(std::ostream& err, long read, long refused, Language language)
{
    const std::string computed = std::to_string(read - refused), refusedText = std::to_string(refused);
    err << (read == 1 ? english().say(language, COMMON_TR_NOOP("common::cli", "读入 1 行，算出 %1 行，拒绝 %2 行"),
                                      {computed, refusedText})
                      : english().say(language, COMMON_TR_NOOP("common::cli", "读入 %1 行，算出 %2 行，拒绝 %3 行"),
                                      {std::to_string(read), computed, refusedText}))
        << '\n';
}

}  // namespace common::cli
