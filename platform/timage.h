#pragma once

#include <QImage>
#include <QWidget>

// A picture drawn at its own size at the control's top-left corner; where the control is larger
// the parent shows through. With autoSize the control takes the picture's size.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    const QImage &Picture() const { return m_picture; }
    void setPicture(const QImage &picture, bool autoSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
