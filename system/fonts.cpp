// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace Fonts {

void registerMissingFaces()
{
    static const bool registered = [] {
        struct Shipped
        {
            const char *family;
            const char *style;
            const char *file;
        };
        for (const Shipped &face : {
                 Shipped{"Liberation Sans", "Regular", "LiberationSans-Regular"},
                 Shipped{"Liberation Sans", "Bold", "LiberationSans-Bold"},
                 Shipped{"Liberation Serif", "Regular", "LiberationSerif-Regular"},
                 Shipped{"Liberation Serif", "Bold", "LiberationSerif-Bold"},
                 Shipped{"DejaVu Sans", "Bold", "DejaVuSans-Bold"},
             }) {
            // Where the system has the face, the system's copy is the one drawn anyway; a second
            // copy would only cost its reading and its memory.
            if (QFontDatabase::styles(QLatin1String(face.family))
                    .contains(QLatin1String(face.style))) {
                continue;
            }
            const QString file = QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face.file));
            if (QFontDatabase::addApplicationFont(file) < 0) {
                qWarning("cannot register the face %s", qPrintable(file));
            }
        }
        return true;
    }();
    Q_UNUSED(registered);
}

QFont font(Face face, int pixels, bool bold)
{
    registerMissingFaces();
    QFont f;
    switch (face) {
    case Face::TimesNewRoman:
        f.setFamily(QStringLiteral("Liberation Serif"));
        break;
    case Face::ArialBlack:
        f.setFamily(QStringLiteral("DejaVu Sans"));
        bold = true;
        break;
    case Face::System:
        // The desktop's system font is a heavy sans.
        f.setFamily(QStringLiteral("Liberation Sans"));
        bold = true;
        break;
    case Face::MsSansSerif:
    case Face::Arial:
        f.setFamily(QStringLiteral("Liberation Sans"));
        break;
    }
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace Fonts
