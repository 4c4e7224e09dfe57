// SPDX-License-Identifier: GPL-3.0-or-later
#include "strappingmodel.h"

#include "columnnames.h"
#include "regional.h"
#include "tablecolumns.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr long double kUnknown = std::numeric_limits<long double>::quiet_NaN();
// The curve's mark, lightened: the same row in both.
const QColor kMarked(255, 222, 186);
} // namespace

StrappingModel::StrappingModel(QObject *parent) : QAbstractTableModel(parent) {}

void StrappingModel::setTable(const core::Tank &tank, core::RowSource source,
                              std::int64_t stepHundredths)
{
    beginResetModel();
    m_tank = tank;
    m_source = std::move(source);
    m_step = stepHundredths;
    m_rows = int(core::rowCount(m_source, m_step));
    // One number of decimals down the heights: the step's, or the last reading's if it has more.
    const auto decimals = [](std::int64_t hundredths) {
        return hundredths % 100 == 0 ? 0 : hundredths % 10 == 0 ? 1 : 2;
    };
    m_heightDecimals = std::max(decimals(m_step), decimals(m_source.topHundredths));
    m_litres.assign(std::size_t(m_rows), kUnknown);
    m_perCm.assign(std::size_t(m_rows), kUnknown);
    m_marked = -1;
    endResetModel();
}

int StrappingModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int StrappingModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

std::int64_t StrappingModel::hundredthsAt(int row) const
{
    return core::rowHundredths(m_source, m_step, row);
}

long double StrappingModel::litresAt(int row) const
{
    long double &litres = m_litres[std::size_t(row)];
    if (std::isnan(litres)) {
        litres = m_source.litresAt(hundredthsAt(row));
    }
    return litres;
}

long double StrappingModel::litresPerCm(int row) const
{
    long double &perCm = m_perCm[std::size_t(row)];
    if (std::isnan(perCm)) {
        perCm = core::litresPerCm(m_tank, m_source.topHundredths, hundredthsAt(row));
    }
    return perCm;
}

void StrappingModel::setMarkedRow(int row)
{
    const int before = std::exchange(m_marked, row);
    for (const int changed : {before, row}) {
        if (changed >= 0 && changed < m_rows && before != row) {
            emit dataChanged(index(changed, 0), index(changed, ColumnCount - 1),
                             {Qt::BackgroundRole, Qt::ForegroundRole});
        }
    }
}

void StrappingModel::setMarkedColour(const QColor &ink)
{
    m_markedInk = ink;
    if (m_marked >= 0 && m_marked < m_rows) {
        emit dataChanged(index(m_marked, 0), index(m_marked, ColumnCount - 1),
                         {Qt::ForegroundRole});
    }
}

QString StrappingModel::text(int row, int column) const
{
    std::string fullStop;
    if (column == LitresPerCm) {
        fullStop = core::centsText(litresPerCm(row));
    } else if (column == ToFull) {
        fullStop = core::litresToFullText(m_source.litresText, m_source.fullLitres, litresAt(row));
    } else if (column == Height) {
        const std::int64_t h = hundredthsAt(row);
        return QString::number(h / 100) +
               (m_heightDecimals == 0
                    ? QString()
                    : Regional::decimalSeparator() + QStringLiteral("%1")
                                                         .arg(h % 100, 2, 10, QLatin1Char('0'))
                                                         .left(m_heightDecimals));
    } else {
        const core::TankRow r = core::rowAt(m_source, hundredthsAt(row), litresAt(row));
        fullStop = column == Litres ? r.litres : r.percent;
    }
    return Regional::written(fullStop);
}

QVariant StrappingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return index.row() == m_marked ? QVariant(kMarked) : QVariant();
    case Qt::ForegroundRole:
        return index.row() == m_marked ? QVariant(m_markedInk) : QVariant();
    default:
        return {};
    }
}

QVariant StrappingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    return ColumnNames::of(section);
}

std::optional<QString> StrappingModel::tabSeparated(const std::function<bool(int)> &goOn) const
{
    QStringList lines;
    QStringList cells;
    for (int c = 0; c < ColumnCount; ++c) {
        cells << ColumnNames::of(c);
    }
    lines << cells.join(QLatin1Char('\t'));
    for (int r = 0; r < m_rows; ++r) {
        cells.clear();
        for (int c = 0; c < ColumnCount; ++c) {
            cells << text(r, c);
        }
        lines << cells.join(QLatin1Char('\t'));
        if (goOn && !goOn(r + 1)) {
            return std::nullopt;
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
