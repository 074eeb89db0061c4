#include "core/localization/CsvReader.h"

#include <iterator>

namespace Localization {

namespace {

bool IsDropped(char c)
{
    return c == '\\' || c == '\r';
}

} // namespace

CsvReader::CsvReader(std::istream& reader)
    : _reader(reader)
{
}

std::vector<CsvReader::Row> CsvReader::Read()
{
    const std::string text{std::istreambuf_iterator<char>(_reader), std::istreambuf_iterator<char>()};

    // The last character that is not dropped: a line feed there ends the last row even inside
    // an unclosed quote, so a table saved with a final line break gets no stray line feed.
    size_t last = text.size();
    while (last > 0 && IsDropped(text[last - 1]))
        --last;

    std::vector<Row> rows;
    Row row;
    std::string cell;
    bool inQuotes = false;
    bool rowPending = false; // something of a row was read since the last row ended

    for (size_t i = 0; i < last; ++i) {
        const char c = text[i];
        if (IsDropped(c))
            continue;
        rowPending = true;
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '\n' && (!inQuotes || i + 1 == last)) {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            rowPending = false;
        } else if (c == ',' && !inQuotes) {
            row.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }

    if (rowPending) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Localization
