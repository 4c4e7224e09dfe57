// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The measurements of a liquid calibration as a spreadsheet or an editor writes them: a header
// naming the columns "litros" and "altura_cm", then a line for each addition. A file from
// elsewhere may be anything, so every limit is checked before the work it would cost.
namespace core {

// The largest file read, and its longest line: a calibration has a few hundred readings.
constexpr std::int64_t kMostMeasurementBytes = 1 << 20;
constexpr std::int64_t kMostMeasurementLineBytes = 1000;
// The largest litres and reading a line may hold: no tank whose table is printed to the cent is
// larger (kMostTableLitres), nor read on a stick of a hundred kilometres.
constexpr long double kMostMeasuredLitres = 1e15L;
constexpr long double kMostReadingCm = 1e7L;
// The most readings a fit takes: each costs every step of the fit a dozen volumes.
constexpr std::int64_t kMostMeasurements = 1000;

// One reading: the litres the meter had put in, and the dipstick's reading, in centimetres.
struct Measurement
{
    long double litres = 0;
    long double heightCm = 0;
    std::int64_t line = 0; // in the file, from 1
};

enum class MeasurementFault {
    NotText,      // a NUL byte or another control character, or no UTF-8
    TooLarge,     // more than kMostMeasurementBytes
    LineTooLong,  // a line of more than kMostMeasurementLineBytes
    TooMany,      // more than kMostMeasurements readings (line: the first one too many)
    NoColumns,    // the header lacks "litros" or "altura_cm" (column: the one missing)
    ExtraCells,   // a line with more cells than the header names, beyond them not empty
    EmptyCell,    // a cell of the two columns left empty, or a line too short for it
    NotANumber,   // a word, NaN, an exponent... where a number goes
    Negative,     // litres or a reading below zero
    Unbounded,    // litres or a reading beyond kMostMeasuredLitres or kMostReadingCm
    LitresFall,   // the litres of a line no more than the line's before
    ReadingFalls, // the reading of a line below the line's before
};

// A fault and where it lies: the line, from 1, and the column's name.
struct MeasurementProblem
{
    MeasurementFault fault;
    std::int64_t line = 0;
    std::string column; // "litros" or "altura_cm"
    std::string text;   // the cell as written
};

struct MeasurementReading
{
    std::vector<Measurement> measurements;
    std::optional<MeasurementProblem> problem;
};

inline constexpr std::string_view kLitresColumn = "litros";
inline constexpr std::string_view kHeightColumn = "altura_cm";

// Reads the measurements. Cells are separated by semicolons, tabs or commas, whichever the
// header uses; numbers take a full stop, `decimalSeparator` or a comma, where it is not the
// cells' separator. A byte-order mark, CRLF lines, quoted cells and blank lines are welcome.
MeasurementReading readMeasurements(std::string_view bytes, std::string_view decimalSeparator);

} // namespace core
