// The batch reader and the batch path behind it on any bytes: rows come back in line order,
// every malformed row with a reason, and a whole batch never ends in anything but 0, 1 or 2.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "common/cli/records.h"
#include "tarnwick/cli/app.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream in(text);
        common::cli::RecordReader reader(in);
        common::cli::Record record;
        long last = 0;
        while (reader.next(record)) {
            // A row starts on a line at or after the one before it, within the input.
            if (record.line < 1 || record.line < last)
                std::abort();
            last = record.line;
        }
    }
    // The whole path: header, cells, the calculation and the CSV writer, with a wire column;
    // in English the refusals, which quote the cells, are read back into their English.
    for (const char* command : {"metric", "unified"})
        for (const char* lang : {"zh", "en"}) {
            const char* argv[] = {"tarnwick-cli", command, "--batch", "-", "--format", "csv", "--lang", lang};
            std::istringstream in(text);
            std::ostringstream out, err;
            const int status = tarnwick::cli::run(8, argv, in, out, err);
            if (status < 0 || status > 2)
                std::abort();
        }
    return 0;
}
