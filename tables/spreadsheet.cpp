// SPDX-License-Identifier: GPL-3.0-or-later
#include "spreadsheet.h"

#include "columnnames.h"
#include "tablecolumns.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <xlsxwriter.h>

#include <fcntl.h>
#include <unistd.h>

namespace Spreadsheet {

namespace {
// The figures as the CSV writes them, to the cent, so that both files hold the same numbers.
double number(const std::string &fullStop)
{
    double value = 0;
    std::from_chars(fullStop.data(), fullStop.data() + fullStop.size(), value);
    return value;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Where the table's header row stands: under the description and a blank row.
lxw_row_t headerRow(const StrappingSheet &sheet)
{
    return lxw_row_t(sheet.figures.size() + 1);
}

void writeDescription(lxw_worksheet *ws, const StrappingSheet &sheet, lxw_format *bold)
{
    for (qsizetype i = 0; i < sheet.figures.size(); ++i) {
        worksheet_write_string(ws, lxw_row_t(i), 0, utf8(sheet.figures[i]).c_str(),
                               i == 0 ? bold : nullptr);
    }
}

// Each row's five figures, the two beyond the CSV's by the window's own rule; whether all went.
bool writeRows(lxw_worksheet *ws, const StrappingSheet &sheet, const core::Tank &tank,
               lxw_format *twoDecimals, const core::Progress &progress)
{
    const auto rows = std::int64_t(sheet.rows.size());
    lxw_row_t row = headerRow(sheet) + 1;
    for (const core::TankRow &r : sheet.rows) {
        const double height = number(r.height);
        const auto hundredths = std::int64_t(std::llround(height * 100));
        const long double litres = sheet.litresAt(hundredths);
        const double figures[] = {
            height,
            number(r.litres),
            number(r.percent),
            number(core::centsText(core::litresPerCm(tank, sheet.topHundredths, hundredths))),
            number(core::litresToFullText(sheet.litresText, sheet.capacityLitres, litres)),
        };
        for (lxw_col_t c = 0; c < ColumnNames::Count; ++c) {
            worksheet_write_number(ws, row, c, figures[c], twoDecimals);
        }
        ++row;
        if (progress && !progress(row - headerRow(sheet) - 1, rows)) {
            return false;
        }
    }
    return true;
}

// Litres against height, the title the printed table has on every page.
void addChart(lxw_workbook *wb, lxw_worksheet *ws, const StrappingSheet &sheet,
              const std::string &sheetName)
{
    lxw_chart *chart = workbook_add_chart(wb, LXW_CHART_SCATTER_STRAIGHT);
    lxw_chart_series *series = chart_add_series(chart, nullptr, nullptr);
    const lxw_row_t first = headerRow(sheet) + 1;
    const lxw_row_t last = first + lxw_row_t(sheet.rows.size()) - 1;
    chart_series_set_categories(series, sheetName.c_str(), first, ColumnNames::Height, last,
                                ColumnNames::Height);
    chart_series_set_values(series, sheetName.c_str(), first, ColumnNames::Litres, last,
                            ColumnNames::Litres);
    chart_series_set_name_range(series, sheetName.c_str(), headerRow(sheet), ColumnNames::Litres);
    chart_title_set_name(chart, utf8(sheet.heading).c_str());
    chart_axis_set_name(chart->x_axis, utf8(ColumnNames::of(ColumnNames::Height)).c_str());
    chart_axis_set_name(chart->y_axis, utf8(ColumnNames::of(ColumnNames::Litres)).c_str());
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    lxw_chart_options place{};
    place.x_scale = 1.5;
    place.y_scale = 1.5;
    worksheet_insert_chart_opt(ws, headerRow(sheet), ColumnNames::Count + 1, chart, &place);
}

// libxlsxwriter writes its numbers with printf, which follows the locale: in Spanish "4297,7",
// which no reader takes for a number. The file's numbers are written in the C locale.
class CNumbers
{
public:
    CNumbers() : m_c(newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr)))
    {
        if (m_c != locale_t(nullptr)) {
            m_before = uselocale(m_c);
        }
    }
    ~CNumbers()
    {
        if (m_c != locale_t(nullptr)) {
            uselocale(m_before);
            freelocale(m_c);
        }
    }
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    locale_t m_c;
    locale_t m_before = locale_t(nullptr);
};

// libxlsxwriter tells its failures on standard error, in English and with its source's lines;
// the program says what failed in the user's language instead.
class QuietStandardError
{
public:
    QuietStandardError() : m_saved(::dup(STDERR_FILENO))
    {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0) {
            std::fflush(stderr);
            ::dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            ::close(null);
        }
    }
    ~QuietStandardError()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int m_saved;
};

// libxlsxwriter writes to a named file only: one in a folder of our own, read back whole.
QByteArray written(const std::function<bool(lxw_workbook *)> &fill)
{
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        return {};
    }
    const QString path = folder.filePath(QStringLiteral("aforo.xlsx"));
    const QuietStandardError quiet;
    lxw_workbook *wb = workbook_new(QFile::encodeName(path).constData());
    if (wb == nullptr) {
        return {};
    }
    const CNumbers numbers;
    const bool filled = fill(wb);
    QFile file(path);
    if (workbook_close(wb) != LXW_NO_ERROR || !filled || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}
} // namespace

QByteArray xlsx(const StrappingSheet &sheet, const core::Tank &tank, const core::Progress &progress)
{
    return written([&](lxw_workbook *wb) {
        //: The name of the spreadsheet's sheet: at most 31 characters, without brackets, colons,
        //: asterisks, question marks or slashes.
        const std::string name = utf8(QCoreApplication::translate("Spreadsheet", "Tabla de aforo"));
        lxw_worksheet *ws = workbook_add_worksheet(wb, name.c_str());
        if (ws == nullptr) {
            return false;
        }
        lxw_format *bold = workbook_add_format(wb);
        format_set_bold(bold);
        lxw_format *header = workbook_add_format(wb);
        format_set_bold(header);
        format_set_text_wrap(header);
        format_set_align(header, LXW_ALIGN_CENTER);
        lxw_format *twoDecimals = workbook_add_format(wb);
        format_set_num_format(twoDecimals, "0.00");

        writeDescription(ws, sheet, bold);
        for (lxw_col_t c = 0; c < ColumnNames::Count; ++c) {
            worksheet_write_string(ws, headerRow(sheet), c, utf8(ColumnNames::of(c)).c_str(),
                                   header);
        }
        worksheet_set_column(ws, 0, ColumnNames::Count - 1, 16, nullptr);
        // The header stays in sight however far down the table is scrolled.
        worksheet_freeze_panes(ws, headerRow(sheet) + 1, 0);
        if (!writeRows(ws, sheet, tank, twoDecimals, progress)) {
            return false;
        }
        addChart(wb, ws, sheet, name);
        return true;
    });
}

} // namespace Spreadsheet
