#pragma once

#include <QLabel>

// A label that draws only its letters and sizes itself to its caption, keeping its left edge.
class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);
    // Width and height of the caption in the label's font.
    QSize textSize() const;
};
