// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A picture drawn at its own size at the control's top-left corner; where the control is larger
// the parent shows through. With autoSize the control takes the picture's size.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    // The picture, decoded now if it was given as a source and not shown yet.
    const QImage &Picture() const;
    void setPicture(const QImage &picture, bool autoSize);
    // A picture decoded only when it is first needed, for one that the first paint of its window
    // does not show (a page that is not the current one).
    void setPictureSource(std::function<QImage()> source);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable QImage m_picture;
    mutable std::function<QImage()> m_source;
};
