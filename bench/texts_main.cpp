// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that the first page's texts set: an empty window of the main window's size that draws
// those texts, each in its font at its place, and nothing else; it prints "painted" after its first
// paint and closes at once, as minimal_main.cpp does. The texts come from a file written by
// `bench_startup_app --texts`, and the fonts are set up as the program sets them up.
#include "firstpaint.h"
#include "fonts.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <utility>
#include <vector>

namespace {
struct Text
{
    QPoint at;
    QFont font;
    QString text;
};

std::vector<Text> readTexts(const QString &path)
{
    std::vector<Text> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return texts;
    }
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(QLatin1Char('\n'))) {
            line.chop(1);
        }
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 9) {
            continue;
        }
        QFont font(f[2]);
        font.setPixelSize(f[3].toInt());
        font.setWeight(QFont::Weight(f[4].toInt()));
        font.setItalic(f[5] == QLatin1String("1"));
        font.setStyleStrategy(QFont::StyleStrategy(f[6].toInt()));
        font.setHintingPreference(QFont::HintingPreference(f[7].toInt()));
        texts.push_back({QPoint(f[0].toInt(), f[1].toInt()), font, f[8]});
    }
    return texts;
}

class Window : public QWidget
{
public:
    explicit Window(std::vector<Text> texts) : m_texts(std::move(texts)) {}

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter p(this);
        for (const Text &t : m_texts) {
            p.setFont(t.font);
            p.drawText(QRect(t.at, QSize(width(), height())), Qt::AlignLeft | Qt::AlignTop, t.text);
        }
    }

private:
    std::vector<Text> m_texts;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: bench_startup_texts TEXTS_FILE\n", stderr);
        return 2;
    }
    std::vector<Text> texts = readTexts(QString::fromLocal8Bit(argv[1]));
    if (texts.empty()) {
        std::fprintf(stderr, "bench_startup_texts: no texts in %s\n", argv[1]);
        return 2;
    }
    Fonts::registerMissingFaces();
    Window w(std::move(texts));
    w.resize(655, 515);
    const FirstPaint probe(&w);
    w.show();
    return QApplication::exec();
}
