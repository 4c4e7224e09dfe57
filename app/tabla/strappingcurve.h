// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measurements.h"
#include "tanktable.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

// The strapping table's curve, as the printed table draws it, with the reading chosen in the
// table marked on it.
class StrappingCurve : public QWidget
{
    Q_OBJECT
public:
    explicit StrappingCurve(QWidget *parent = nullptr);

    void setSource(core::RowSource source);
    // The reading to mark, in hundredths of a centimetre, and its litres; none for no mark.
    void setSelected(std::optional<std::int64_t> hundredths, long double litres = 0);
    // Readings taken in the tank, a calibration's, drawn as rings; none for none.
    void setMeasured(std::vector<core::Measurement> measured);
    const std::vector<core::Measurement> &measured() const { return m_measured; }

    QSize sizeHint() const override { return {420, 300}; }
    // Small enough for a projector's screen at three times the size; its pane's splitter gives
    // it more.
    QSize minimumSizeHint() const override { return {200, 110}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    core::RowSource m_source;
    std::optional<std::int64_t> m_selected;
    std::vector<core::Measurement> m_measured;
};
