// SPDX-License-Identifier: GPL-3.0-or-later
#include "strappingcurve.h"

#include "regional.h"
#include "strappingchart.h"

#include <QPainter>

namespace {
const QColor kSelected(230, 120, 0);
} // namespace

StrappingCurve::StrappingCurve(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Curva de aforo"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void StrappingCurve::setSource(core::RowSource source)
{
    m_source = std::move(source);
    update();
}

void StrappingCurve::setSelected(std::optional<std::int64_t> hundredths, long double litres)
{
    m_selected = hundredths;
    setAccessibleDescription(hundredths
                                 ? tr("Marcada la altura de %1 cm, %2 litros")
                                       .arg(Regional::written(core::hundredthsText(*hundredths)),
                                            Regional::written(m_source.litresText(litres)))
                                 : QString());
    update();
}

void StrappingCurve::setMeasured(std::vector<core::Measurement> measured)
{
    m_measured = std::move(measured);
    //: Said of the curve when a calibration's readings are drawn on it; %n is how many.
    setToolTip(m_measured.empty()
                   ? QString()
                   : tr("Los círculos son las %n medidas de la calibración", nullptr,
                        int(m_measured.size())));
    update();
}

void StrappingCurve::paintEvent(QPaintEvent *)
{
    if (!m_source.litresAt || !(m_source.fullLitres > 0)) {
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    StrappingChart chart(m_source, Regional::decimalSeparator(), font(), small,
                         palette().color(QPalette::Text), palette().color(backgroundRole()));
    chart.setMeasured(m_measured);
    const QRectF area = QRectF(rect()).adjusted(4, 4, -8, -4);
    chart.paint(p, area,
                m_selected ? std::optional<StrappingChart::Marked>({*m_selected, kSelected})
                           : std::nullopt);
}
