#pragma once
// Splits the localization table's CSV text into rows of cells. Quotation marks toggle quoting
// and are never kept; backslashes and carriage returns are dropped wherever they stand.
#include <istream>
#include <string>
#include <vector>

namespace Localization {

class CsvReader {
public:
    using Row = std::vector<std::string>;

    explicit CsvReader(std::istream& reader);

    // Reads the whole remaining text. An empty text gives no rows; cells are not trimmed.
    std::vector<Row> Read();

private:
    std::istream& _reader;
};

} // namespace Localization
