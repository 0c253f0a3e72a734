#include "common/cli/output.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/cli/format.h"
#include "common/cli/messages.h"
#include "common/tr.h"

namespace common::cli {
namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

std::string reasonOf(int error)
{
    return error != 0 ? std::strerror(error) : COMMON_TR_NOOP("common::cli", "输出未能完整写入");
}

// The mode a new file gets: the one it replaces, or read-write as the umask allows.
mode_t modeFor(const std::string& path)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FdBuffer::FdBuffer(int fd) : m_fd(fd), m_buffer(new char[kBufferBytes])
{
    setp(m_buffer.get(), m_buffer.get() + kBufferBytes);
}

FdBuffer::~FdBuffer()
{
    drain();
}

bool FdBuffer::drain()
{
    const char* at = pbase();
    const char* end = pptr();
    while (at < end && m_error == 0) {
        const ssize_t written = ::write(m_fd, at, static_cast<std::size_t>(end - at));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            m_error = written < 0 ? errno : EIO;
        else
            at += written;
    }
    setp(m_buffer.get(), m_buffer.get() + kBufferBytes);
    return m_error == 0;
}

FdBuffer::int_type FdBuffer::overflow(int_type c)
{
    if (!drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize FdBuffer::xsputn(const char* text, std::streamsize size)
{
    std::streamsize done = 0;
    while (done < size) {
        if (pptr() == epptr() && !drain())
            return done;
        const std::streamsize room = std::min<std::streamsize>(epptr() - pptr(), size - done);
        std::memcpy(pptr(), text + done, static_cast<std::size_t>(room));
        pbump(static_cast<int>(room));
        done += room;
    }
    return m_error == 0 ? done : 0;
}

int FdBuffer::sync()
{
    return drain() ? 0 : -1;
}

LineBuffer::LineBuffer(int fd) : LineBuffer(fd, ::isatty(fd) ? 0 : kBlock) {}

LineBuffer::LineBuffer(int fd, std::size_t block) : m_fd(fd), m_block(block) {}

LineBuffer::~LineBuffer()
{
    writeLines(true);
}

bool LineBuffer::writeLines(bool all)
{
    const std::size_t end = all ? m_pending.size() : m_pending.rfind('\n') + 1;  // 0 for none
    std::size_t at = 0;
    bool ok = true;
    while (at < end) {
        const ssize_t written = ::write(m_fd, m_pending.data() + at, end - at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ok = false;  // a message that cannot be written is dropped, as by an unbuffered stream
            at = end;
            break;
        }
        at += static_cast<std::size_t>(written);
    }
    m_pending.erase(0, at);
    return ok;
}

LineBuffer::int_type LineBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    m_pending.push_back(traits_type::to_char_type(c));
    if (traits_type::to_char_type(c) == '\n' && m_pending.size() > m_block && !writeLines(false))
        return traits_type::eof();
    return c;
}

std::streamsize LineBuffer::xsputn(const char* text, std::streamsize size)
{
    m_pending.append(text, static_cast<std::size_t>(size));
    if (m_pending.size() > m_block && std::memchr(text, '\n', static_cast<std::size_t>(size)) != nullptr &&
        !writeLines(false))
        return 0;
    return size;
}

int LineBuffer::sync()
{
    return writeLines(true) ? 0 : -1;
}

Output::Output(const std::string& path, std::ostream& standard) : m_stream(&standard)
{
    if (path.empty() || path == "-")
        return;
    m_path = path;
    const std::filesystem::path target(path);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    m_fd = ::mkstemp(pattern.data());
    if (m_fd < 0)
        throw WriteFailure{fill(COMMON_TR_NOOP("common::cli", "无法在“%1”里建立文件：%2"), {folder.string(), reasonOf(errno)})};
    m_temporary = pattern;
    ::fchmod(m_fd, modeFor(path));
    m_buffer = std::make_unique<FdBuffer>(m_fd);
    m_file = std::make_unique<std::ostream>(m_buffer.get());
    m_stream = m_file.get();
}

Output::~Output()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

std::string Output::finish()
{
    errno = 0;
    m_stream->flush();
    if (m_temporary.empty()) {
        if (m_stream->good())
            return {};
        const auto* buffer = dynamic_cast<const FdBuffer*>(m_stream->rdbuf());
        return reasonOf(buffer ? buffer->error() : errno);
    }
    if (!m_stream->good())
        return reasonOf(m_buffer->error());
    const int fd = m_fd;
    m_fd = -1;
    if (::fsync(fd) != 0 && errno != EINVAL) {
        const int error = errno;
        ::close(fd);
        return reasonOf(error);
    }
    if (::close(fd) != 0)
        return reasonOf(errno);
    if (::rename(m_temporary.c_str(), m_path.c_str()) != 0)
        return fill(COMMON_TR_NOOP("common::cli", "无法把文件放到“%1”：%2"), {m_path, reasonOf(errno)});
    m_temporary.clear();
    return {};
}

int withOutput(const std::string& path, std::ostream& standard, std::ostream& err, std::string_view program,
               Language language, const std::function<int(std::ostream&)>& body)
{
    // The reason stays as the system gives it; our own words around it follow the language.
    const auto tell = [&](const std::string& reason) {
        err << program << ": "
            << english().say(language, COMMON_TR_NOOP("common::cli", "写入出错：%1"), {english().in(language, reason)})
            << '\n';
    };
    try {
        Output output(path, standard);
        const int status = body(output.stream());
        if (const std::string reason = output.finish(); !reason.empty()) {
            tell(reason);
            return kExitWrite;
        }
        return status;
    } catch (const WriteFailure& e) {
        tell(e.reason);
        return kExitWrite;
    }
}

}  // namespace common::cli
