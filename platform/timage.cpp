/*
 * Keeps one picture and paints it unscaled from the widget's origin.
 */
#include "timage.h"

#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::setPicture(const QImage &picture, bool autoSize)
{
    m_picture = picture;
    if (autoSize) {
        resize(picture.size());
    }
    // A picture of the same size causes no resize, so the repaint is requested here.
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, m_picture);
}
