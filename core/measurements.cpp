// SPDX-License-Identifier: GPL-3.0-or-later
#include "measurements.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace core {

namespace {

// Whether the bytes are UTF-8 with no control character but the blanks and line ends: what any
// text file, in any language, is once it is read as UTF-8.
bool isText(std::string_view s)
{
    // Walks one character at a time: the first byte tells how many continuation bytes must follow,
    // and `i` then jumps past them all. An empty text passes.
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') ||
            c == 0x7F) {
            return false;
        }
        // The high bits of the first byte give the count: 0xC3 >> 5 is 0x6, so one more byte
        // follows. A continuation byte standing first (0x80 to 0xBF) matches no case and gives -1.
        const int more = c < 0x80           ? 0
                         : (c >> 5) == 0x6  ? 1
                         : (c >> 4) == 0xE  ? 2
                         : (c >> 3) == 0x1E ? 3
                                            : -1;
        // Refuses a character cut off by the end of the text, so the loop below never reads past
        // it. With `more` at 0 the bound is one higher, since the last byte may stand alone.
        if (more < 0 || i + more >= s.size() + (more == 0 ? 1 : 0)) {
            return false;
        }
        for (int k = 1; k <= more; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) {
                return false;
            }
        }
        i += std::size_t(more) + 1;
    }
    return true;
}

// Returns a view into the same bytes, not a copy. Taking '\r' as a blank lets lines that end in
// "\r\n" read like those that end in "\n".
std::string_view unblanked(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// A cell as written, without its blanks and quotes, and whether it was quoted: a spreadsheet
// quotes a number whose decimal comma would split it.
struct Cell
{
    // Points into the bytes being read, so a cell must not outlive them.
    std::string_view text;
    bool quoted = false;
};

Cell cellOf(std::string_view s)
{
    s = unblanked(s);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    // Blanks go outside the quotes first, then inside: `" 12,5 "` gives 12,5, quoted.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        return {unblanked(s.substr(1, s.size() - 2)), true};
    }
    return {s, false};
}

// Splits at the separators outside quotes; the quotes stay in the text until cellOf takes them
// off. There is one cell more than there are such separators, so "10;;" gives three, the last two
// empty.
std::vector<Cell> cells(std::string_view line, char separator)
{
    std::vector<Cell> out;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == separator && !quoted) {
            out.push_back(cellOf(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    out.push_back(cellOf(line.substr(start)));
    return out;
}

// Works byte by byte; the lambda takes unsigned char because std::tolower is undefined for
// negative values.
std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// A plain decimal: a sign, digits, and one separator among them (a full stop or one of
// `separators`); nothing else, no exponent.
std::optional<long double> decimal(std::string_view cell,
                                   const std::vector<std::string_view> &separators)
{
    // The number is rebuilt here with a full stop whatever separator was written, as
    // std::from_chars takes no other: "12,5" becomes "12.5".
    std::string plain;
    std::size_t i = 0;
    if (!cell.empty() && (cell[0] == '+' || cell[0] == '-')) {
        plain += cell[0];
        i = 1;
    }
    bool point = false, digits = false;
    while (i < cell.size()) {
        if (std::isdigit(static_cast<unsigned char>(cell[i]))) {
            plain += cell[i++];
            digits = true;
            continue;
        }
        // A full stop is accepted whatever the separators given. The others are compared as whole
        // strings, since one may take several bytes in UTF-8.
        std::size_t length = cell[i] == '.' ? 1 : 0;
        for (const std::string_view s : separators) {
            if (length == 0 && !s.empty() && cell.substr(i, s.size()) == s) {
                length = s.size();
            }
        }
        // A second separator is refused, so digits cannot be grouped: "1.234,5" is no number,
        // while "1.234" is a little over one.
        if (point || length == 0) {
            return std::nullopt;
        }
        plain += '.';
        point = true;
        i += length;
    }
    // Turns away an empty cell, a bare sign or a bare separator; past this point `plain` has at
    // least one character, which plain[0] below relies on.
    if (!digits) {
        return std::nullopt;
    }
    long double value = 0;
    // std::from_chars reads a minus sign but not a plus, so the plus is stepped over.
    const char *first = plain.data() + (plain[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The header alone settles the separator for every row. A semicolon wins over a tab and a tab over
// a comma, so a header with semicolons may have commas in its names.
char separatorOf(std::string_view header)
{
    if (header.find(';') != std::string_view::npos) {
        return ';';
    }
    return header.find('\t') != std::string_view::npos ? '\t' : ',';
}

// What is carried from line to line. header() must succeed before row() is called, because it sets
// the separator and the column positions that row() uses. Both return false once a fault is
// recorded, and reading stops there; measurements already taken stay in `result`.
struct Reader
{
    std::string_view decimalSeparator;
    char separator = ',';
    std::size_t litresAt = 0, heightAt = 0, columns = 0;
    MeasurementReading result;

    void fail(MeasurementFault f, std::int64_t line, std::string_view column = {},
              std::string_view text = {})
    {
        result.problem = MeasurementProblem{f, line, std::string(column), std::string(text)};
    }

    bool header(std::string_view line, std::int64_t number)
    {
        separator = separatorOf(line);
        const std::vector<Cell> names = cells(line, separator);
        columns = names.size();
        // Gives the position of the first cell with that name, whatever its case, or names.size()
        // when there is none.
        const auto find = [&](std::string_view name) {
            return std::size_t(std::find_if(names.begin(), names.end(),
                                            [&](const Cell &n) { return lower(n.text) == name; }) -
                               names.begin());
        };
        litresAt = find(kLitresColumn);
        heightAt = find(kHeightColumn);
        if (litresAt == names.size() || heightAt == names.size()) {
            fail(MeasurementFault::NoColumns, number,
                 litresAt == names.size() ? kLitresColumn : kHeightColumn);
            return false;
        }
        return true;
    }

    std::optional<long double> number(const std::vector<Cell> &row, std::size_t at,
                                      std::string_view column, std::int64_t line)
    {
        // A row too short to reach the column is treated as having an empty cell there.
        const Cell whole = at < row.size() ? row[at] : Cell{};
        const std::string_view cell = whole.text;
        if (cell.empty()) {
            fail(MeasurementFault::EmptyCell, line, column);
            return std::nullopt;
        }
        // A comma is a decimal one wherever it does not separate the cells, as a spreadsheet
        // of a language that writes decimal commas saves them.
        std::vector<std::string_view> decimals;
        if (separator != ',' || whole.quoted) {
            decimals.emplace_back(",");
        }
        // The caller's separator is left out when it is also the one between cells.
        if (decimalSeparator != std::string_view(&separator, 1)) {
            decimals.push_back(decimalSeparator);
        }
        const auto value = decimal(cell, decimals);
        if (!value) {
            // No return is needed here: `value` is already empty and is what the function returns.
            fail(MeasurementFault::NotANumber, line, column, cell);
        } else if (*value < 0) {
            fail(MeasurementFault::Negative, line, column, cell);
            return std::nullopt;
        } else if (*value >= (column == kLitresColumn ? kMostMeasuredLitres : kMostReadingCm)) {
            // The limit itself is refused too, and which limit applies depends on the column.
            fail(MeasurementFault::Unbounded, line, column, cell);
            return std::nullopt;
        }
        return value;
    }

    bool row(std::string_view line, std::int64_t number_)
    {
        const std::vector<Cell> row = cells(line, separator);
        // A decimal comma in a file whose cells commas separate splits its number in two.
        for (std::size_t i = columns; i < row.size(); ++i) {
            // Empty cells beyond the header's columns are let through: under two columns, "10;5;;"
            // is a good row.
            if (!row[i].text.empty()) {
                fail(MeasurementFault::ExtraCells, number_);
                return false;
            }
        }
        const auto litres = number(row, litresAt, kLitresColumn, number_);
        // The height is read only if the litres were good, so a second fault cannot overwrite the
        // first; an empty `height` then stands for either failure.
        const auto height = litres ? number(row, heightAt, kHeightColumn, number_) : std::nullopt;
        if (!height) {
            return false;
        }
        // Litres must rise strictly, while a reading may repeat: after 100 litres at 50 cm, 120 at
        // 50 is taken but 100 at 51 is not. Comparing with the last row is enough to keep the
        // whole list in order.
        if (!result.measurements.empty()) {
            const Measurement &before = result.measurements.back();
            if (*litres <= before.litres) {
                fail(MeasurementFault::LitresFall, number_, kLitresColumn, row[litresAt].text);
                return false;
            }
            if (*height < before.heightCm) {
                fail(MeasurementFault::ReadingFalls, number_, kHeightColumn, row[heightAt].text);
                return false;
            }
        }
        // Tested before adding, so exactly kMostMeasurements rows fit and the next good one fails.
        if (std::int64_t(result.measurements.size()) == kMostMeasurements) {
            fail(MeasurementFault::TooMany, number_);
            return false;
        }
        result.measurements.push_back({*litres, *height, number_});
        return true;
    }
};

} // namespace

MeasurementReading readMeasurements(std::string_view bytes, std::string_view decimalSeparator)
{
    Reader reader{decimalSeparator, ',', 0, 0, 0, {}};
    if (std::int64_t(bytes.size()) > kMostMeasurementBytes) {
        reader.fail(MeasurementFault::TooLarge, 0);
        return reader.result;
    }
    if (!isText(bytes)) {
        reader.fail(MeasurementFault::NotText, 0);
        return reader.result;
    }
    // A byte order mark left in place would become part of the first column's name, which would
    // then not be found.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    bool headerRead = false;
    std::int64_t number = 0;
    while (!bytes.empty()) {
        // Blank lines are counted too, so the number matches the line in the text.
        ++number;
        // With no line end left, find gives npos and the minimum takes the rest as the last line;
        // the minimum below likewise keeps remove_prefix within the bytes.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (std::int64_t(line.size()) > kMostMeasurementLineBytes) {
            reader.fail(MeasurementFault::LineTooLong, number);
            return reader.result;
        }
        if (unblanked(line).empty()) {
            continue;
        }
        if (!headerRead) {
            headerRead = true;
            if (!reader.header(line, number)) {
                return reader.result;
            }
        } else if (!reader.row(line, number)) {
            return reader.result;
        }
    }
    // Reached with an empty text or one of blank lines only. A header with no rows under it is no
    // fault here and gives no measurements.
    if (!headerRead) {
        reader.fail(MeasurementFault::NoColumns, 1, kLitresColumn);
    }
    return reader.result;
}

} // namespace core
