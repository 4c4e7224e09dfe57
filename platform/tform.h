// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

// A top-level window whose controls live on a client area of fixed size. When the window is made
// smaller than that area, scroll bars appear and the content scrolls. It is centred on the screen
// the first time it is shown.
class TForm : public QScrollArea
{
    Q_OBJECT
public:
    TForm(QSize clientSize, QWidget *parent = nullptr);

    QWidget *client() const { return m_client; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *m_client;
    bool m_placed = false;
};
