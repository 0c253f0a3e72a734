#pragma once
// The batch a command line was given with --batch: a CSV or TSV file, or standard input for
// "-", opened and its header row read.
#include <fstream>
#include <istream>
#include <memory>
#include <string>

#include "common/cli/records.h"
#include "common/language.h"

namespace common::cli {

class Batch {
public:
    // Throws UsageError when the file cannot be read, has no header row or a broken one.
    Batch(const std::string& path, std::istream& standardInput);

    const Record& header() const { return m_header; }
    // The next row after the header, or false at the end.
    bool next(Record& record) { return m_reader->next(record); }

private:
    std::ifstream m_file;
    std::unique_ptr<RecordReader> m_reader;
    Record m_header;
};

// The summary at the end of a batch, on standard error: "3 rows read, 2 computed, 1 refused".
void summarize(std::ostream& err, long read, long refused, Language language);

}  // namespace common::cli
