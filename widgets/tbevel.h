// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A lowered line or box drawn with the desktop's shadow and highlight colours.
class TBevel : public QWidget
{
    Q_OBJECT
public:
    enum Shape { bsBox, bsTopLine };
    explicit TBevel(Shape shape, QWidget *parent = nullptr);
    Shape shape() const { return m_shape; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape;
};
