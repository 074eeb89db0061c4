/*
 * Feeds short CSV texts to the reader and compares the complete list of rows it returns. A table
 * of named cases covers quoting, dropped characters, short and empty rows and the ways a text can
 * end, and a separate test checks that both line-ending styles give equal rows. No state passes
 * from one case to the next.
 */
#include "core/localization/CsvReader.h"

#include <gtest/gtest.h>

#include <sstream>

using Localization::CsvReader;
using Rows = std::vector<CsvReader::Row>;

namespace {

Rows ReadCsv(const std::string& text)
{
    // The stream has a name so that it outlives the temporary reader working on it.
    std::istringstream stream(text);
    return CsvReader(stream).Read();
}

struct CsvCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::string text;
    Rows expected;
};

class CsvReaderCases : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderCases, ReadsRowsAndCells)
{
    // Comparing whole vectors checks the number of rows and cells too: a row {"k"} is not equal to
    // {"k", ""}.
    EXPECT_EQ(ReadCsv(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvReaderCases,
    testing::Values(
        CsvCase{"Empty", "", {}},
        CsvCase{"OneCell", "x", {{"x"}}},
        CsvCase{"HeaderAndRows", "key,English,Arabic\nhello,Hello,Marhaba\nbye,Bye,Salam",
                {{"key", "English", "Arabic"}, {"hello", "Hello", "Marhaba"}, {"bye", "Bye", "Salam"}}},
        CsvCase{"CommaInQuotes", "k,\"a, b\",c", {{"k", "a, b", "c"}}},
        CsvCase{"LineFeedInQuotes", "k,\"line one\nline two\"\nk2,x", {{"k", "line one\nline two"}, {"k2", "x"}}},
        CsvCase{"DoubledQuotesInsideQuotedCell", "k,\"say \"\"hi\"\" now\"", {{"k", "say hi now"}}},
        CsvCase{"QuoteAsLastCharacterNotKept", "k,\"v\"", {{"k", "v"}}},
        CsvCase{"EmptyQuotedLastCell", "k,\"\"", {{"k", ""}}},
        CsvCase{"BackslashesDropped", "k,a\\b\\\\c", {{"k", "abc"}}},
        CsvCase{"CarriageReturnsDroppedEverywhere", "key,English\r\nk,\"a\r\nb\"\r\nk2,c",
                {{"key", "English"}, {"k", "a\nb"}, {"k2", "c"}}},
        CsvCase{"ShortRowsKeepTheirCells", "key,English,Arabic\nk\nk2,only", {{"key", "English", "Arabic"}, {"k"}, {"k2", "only"}}},
        CsvCase{"EmptyCellsKept", "k,,x,", {{"k", "", "x", ""}}},
        CsvCase{"CellsNotTrimmed", " k , a ", {{" k ", " a "}}},
        // The last row is read even when a dropped character ends the text.
        CsvCase{"EndsInBackslash", "key,English\nk,v\\", {{"key", "English"}, {"k", "v"}}},
        CsvCase{"EndsInCarriageReturn", "key,English\nk,v\r", {{"key", "English"}, {"k", "v"}}},
        // A final line break ends the last row; it is not part of the last text.
        CsvCase{"EndsInLineFeed", "key,English\nk,v\n", {{"key", "English"}, {"k", "v"}}},
        CsvCase{"EndsInCrLf", "key,English\r\nk,v\r\n", {{"key", "English"}, {"k", "v"}}},
        CsvCase{"EndsInLineFeedInsideOpenQuote", "k,\"v\n", {{"k", "v"}}},
        CsvCase{"BlankLastLineKept", "k,v\n\n", {{"k", "v"}, {""}}},
        CsvCase{"OnlyDroppedCharacters", "\r\\\r", {}}),
    [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

TEST(CsvReader, CrLfTableReadsLikeLfTable)
{
    const std::string lf = "key,English,German\nhello,\"Hi,\nthere\",Hallo\nbye,Bye,Tschuess\n";
    std::string crlf;
    for (char c : lf) {
        // Puts a carriage return before every line feed, also the one inside the quoted cell, so
        // both row ends and cell text are covered.
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    EXPECT_EQ(ReadCsv(crlf), ReadCsv(lf));
}

} // namespace
