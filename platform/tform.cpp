// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform.h"

#include "centring.h"
#include "regional.h"

#include <QEvent>

TForm::TForm(QSize clientSize, QWidget *parent) : QScrollArea(parent), m_client(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // the Tab key goes round the controls only
    setWidgetResizable(false);
    m_client->setFixedSize(clientSize);
    setWidget(m_client);
    // The window's background is the desktop's face colour.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    m_client->setAutoFillBackground(true);
    resize(clientSize);
}

void TForm::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
    QScrollArea::showEvent(event);
}

void TForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        Regional::reload();
    }
    QScrollArea::changeEvent(event);
}
