// SPDX-License-Identifier: GPL-3.0-or-later
#include "timage.h"

#include <QPainter>

// Paints a picture that is either handed over ready or made by a stored callback, which the first
// read runs and drops.
TImage::TImage(QWidget *parent) : QWidget(parent) {}

const QImage &TImage::Picture() const
{
    if (m_source) {
        m_picture = m_source();
        m_source = nullptr;
    }
    return m_picture;
}

void TImage::setPictureSource(std::function<QImage()> source)
{
    m_source = std::move(source);
    update();
}

void TImage::setPicture(const QImage &picture, bool autoSize)
{
    // A source still pending would otherwise replace this picture at the next read.
    m_source = nullptr;
    m_picture = picture;
    if (autoSize) {
        resize(picture.size());
    }
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, Picture());
}
