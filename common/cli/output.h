#pragma once
// Where a command line's data goes: standard output or the file of --output, with every write
// checked. A file is written under a temporary name in its own folder and renamed into place
// only once all of it is written, so nothing half-written ever sits under the name asked for.
#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "common/language.h"

namespace common::cli {

// A buffered stream over a file descriptor that keeps the reason its first write failed.
class FdBuffer : public std::streambuf {
public:
    explicit FdBuffer(int fd);
    FdBuffer(const FdBuffer&) = delete;
    FdBuffer& operator=(const FdBuffer&) = delete;
    ~FdBuffer() override;
    int error() const { return m_error; }  // errno of the first failed write, 0 for none

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int sync() override;

private:
    bool drain();
    int m_fd;
    int m_error = 0;
    std::unique_ptr<char[]> m_buffer;
};

// Standard error for a command line's messages, which go out whole lines at a time where an
// unbuffered stream writes every piece of a line. On a terminal each line goes out in one write
// as soon as it ends, so that a row's message is seen as the row is read; into a file or a pipe
// the finished lines go out some kilobytes at a time, as a batch writes a line for many of its
// rows and a write for each cost more than computing the row. What is left goes at a flush and
// at the end.
class LineBuffer : public std::streambuf {
public:
    static constexpr std::size_t kBlock = 4096;
    // A line at a time on a terminal, else lines gathered up to kBlock bytes.
    explicit LineBuffer(int fd);
    // Finished lines are written once more than `block` bytes are waiting; 0: each line.
    LineBuffer(int fd, std::size_t block);
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;
    ~LineBuffer() override;  // writes what is left of an unfinished line

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int sync() override;

private:
    bool writeLines(bool all);  // the finished lines, or everything; false when a write failed
    int m_fd;
    std::size_t m_block;
    std::string m_pending;
};

// The data stream of one run: `path` empty or "-" for `standard`, else a temporary file beside
// `path`. Throws WriteFailure when the temporary file cannot be made.
class Output {
public:
    Output(const std::string& path, std::ostream& standard);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();  // removes the temporary file unless finish() renamed it into place

    std::ostream& stream() { return *m_stream; }
    // Flushes and, for a file, puts it in place; "" or why the data could not be written.
    std::string finish();

private:
    std::string m_path;
    std::string m_temporary;
    int m_fd = -1;
    std::unique_ptr<FdBuffer> m_buffer;
    std::unique_ptr<std::ostream> m_file;
    std::ostream* m_stream;
};

struct WriteFailure {
    std::string reason;
};

// Runs `body` on the output of --output `path` (standard output for "" or "-") and finishes it.
// A failed write is told on `err` in `language` as "<program>: write error: <reason>" and ends
// the run with kExitWrite, whatever `body` returned.
int withOutput(const std::string& path, std::ostream& standard, std::ostream& err, std::string_view program,
               Language language, const std::function<int(std::ostream&)>& body);

}  // namespace common::cli
