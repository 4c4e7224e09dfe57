// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformcheck.h"

#include "languages.h"

#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

void sayNoDisplay()
{
    // Said before the application exists, or when it could not start.
    const QString line = Languages::translatedEarly(
        "PlatformCheck",
        QT_TRANSLATE_NOOP("PlatformCheck", "nivel-deposito: no hay pantalla (DISPLAY no está "
                                           "definida o no responde); ábralo desde una sesión de "
                                           "escritorio o con xvfb-run\n"));
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

namespace {
struct Held
{
    QtMsgType type;
    QString file, function, category;
    int line;
    QString text;
};

QtMessageHandler previous = nullptr;
QList<Held> held;

void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The platform plugin could not start: the only fatal message while the toolkit starts.
        sayNoDisplay();
        std::_Exit(1);
    }
    held.append({type, QString::fromUtf8(context.file), QString::fromUtf8(context.function),
                 QString::fromUtf8(context.category), context.line, text});
}
} // namespace

PlatformCheck::PlatformCheck()
{
    previous = qInstallMessageHandler(hold);
}

PlatformCheck::~PlatformCheck()
{
    qInstallMessageHandler(previous);
}

void PlatformCheck::requireScreen()
{
    qInstallMessageHandler(previous);
    // A platform that starts with no screen (a frame buffer that cannot be opened) would abort at
    // the first window.
    if (QGuiApplication::primaryScreen() == nullptr) {
        // Ended at once, as at the toolkit's own failure: a platform that started half way
        // cannot be taken down in order.
        sayNoDisplay();
        std::_Exit(1);
    }
    for (const Held &h : std::as_const(held)) {
        const QByteArray file = h.file.toUtf8(), function = h.function.toUtf8(),
                         category = h.category.toUtf8();
        const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), h.line,
                                         function.isEmpty() ? nullptr : function.constData(),
                                         category.isEmpty() ? nullptr : category.constData());
        qt_message_output(h.type, context, h.text);
    }
    held.clear();
}
