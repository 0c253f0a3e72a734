#include "common/cli/records.h"

#include <string_view>

#include "common/tr.h"

namespace common::cli {
namespace {

// libcsv's parser state between rows.
constexpr int kRowNotBegun = 0;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Blanks around an unquoted field are dropped; a tab never, since it may be the delimiter.
int isBlank(unsigned char c)
{
    return c == ' ';
}

// Reads one line without its line feed, keeping at most `limit` bytes of it, so that a file
// without line breaks cannot fill the memory. False at the end of the input.
bool readLine(std::istream& in, std::string& line, std::size_t limit, bool& cut)
{
    using Traits = std::istream::traits_type;
    line.clear();
    cut = false;
    std::streambuf& buffer = *in.rdbuf();
    auto c = buffer.sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
        in.setstate(std::ios::eofbit);
        return false;
    }
    for (; !Traits::eq_int_type(c, Traits::eof()) && c != '\n'; c = buffer.sbumpc()) {
        if (line.size() < limit)
            line.push_back(Traits::to_char_type(c));
        else
            cut = true;
    }
    if (Traits::eq_int_type(c, Traits::eof()))
        in.setstate(std::ios::eofbit);
    return true;
}

}  // namespace

RecordReader::RecordReader(std::istream& in, char delimiter) : m_in(in), m_delimiter(delimiter)
{
    restart();
}

RecordReader::~RecordReader()
{
    csv_free(&m_parser);
}

void RecordReader::restart()
{
    if (m_parser.entry_buf)
        csv_free(&m_parser);
    m_parser = {};
    csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&m_parser, static_cast<unsigned char>(m_delimiter));
    csv_set_space_func(&m_parser, isBlank);
    m_fields.clear();
    m_rowStart = 0;
    m_rowBytes = 0;
}

void RecordReader::onField(void* text, std::size_t size, void* self)
{
    auto& reader = *static_cast<RecordReader*>(self);
    reader.m_fields.emplace_back(static_cast<const char*>(text), size);
}

void RecordReader::onRowEnd(int, void* self)
{
    auto& reader = *static_cast<RecordReader*>(self);
    reader.m_ready.push_back(Record{reader.m_rowStart, std::move(reader.m_fields), {}});
    reader.m_fields.clear();
    reader.m_rowStart = reader.m_line;  // a carriage return alone may start another row here
    reader.m_rowBytes = 0;
}

bool RecordReader::next(Record& record)
{
    while (m_readyPos >= m_ready.size()) {
        if (m_done)
            return false;
        m_ready.clear();
        m_readyPos = 0;
        bool cut = false;
        if (!readLine(m_in, m_lineText, kMaxRowBytes, cut)) {
            // The end: a quoted field still open there never closed.
            if (csv_fini(&m_parser, onField, onRowEnd, this) != 0) {
                m_ready.push_back(Record{m_rowStart, std::move(m_fields), COMMON_TR_NOOP("common::cli", "引号没有闭合")});
                restart();
            }
            m_done = true;
            continue;
        }
        ++m_line;
        if (cut) {
            const long start = m_parser.pstate == kRowNotBegun ? m_line : m_rowStart;
            m_ready.push_back(Record{start, std::move(m_fields), COMMON_TR_NOOP("common::cli", "一行超过 1 MiB")});
            restart();
            continue;
        }
        std::string_view text = m_lineText;
        if (m_line == 1 && text.starts_with(kByteOrderMark))
            text.remove_prefix(kByteOrderMark.size());
        if (m_line == 1 && m_delimiter == 0) {
            // A tab, or a semicolon as spreadsheets write CSV where the comma is the decimal
            // mark, when the header has it and no comma.
            const bool comma = text.find(',') != std::string_view::npos;
            const bool tabs = !comma && text.find('\t') != std::string_view::npos;
            const bool semicolons = !comma && !tabs && text.find(';') != std::string_view::npos;
            m_delimiter = tabs ? '\t' : semicolons ? ';' : ',';
            csv_set_delim(&m_parser, static_cast<unsigned char>(m_delimiter));
        }
        if (m_parser.pstate == kRowNotBegun)
            m_rowStart = m_line;
        m_lineText.push_back('\n');
        text = std::string_view(m_lineText).substr(m_lineText.size() - text.size() - 1);
        const std::size_t used = csv_parse(&m_parser, text.data(), text.size(), onField, onRowEnd, this);
        if (used != text.size()) {
            m_ready.push_back(Record{m_rowStart ? m_rowStart : m_line, std::move(m_fields),
                                     COMMON_TR_NOOP("common::cli", "未加引号的字段里有引号，或闭合引号后还有文字")});
            restart();
            continue;
        }
        if (m_parser.pstate != kRowNotBegun) {
            // A quoted field goes on to the next line.
            m_rowBytes += text.size();
            if (m_rowBytes > kMaxRowBytes) {
                m_ready.push_back(Record{m_rowStart, std::move(m_fields), COMMON_TR_NOOP("common::cli", "引号没有闭合")});
                restart();
                m_done = true;
            }
        }
    }
    record = std::move(m_ready[m_readyPos++]);
    return true;
}

}  // namespace common::cli
