#include "fonts.h"

#include <QFontDatabase>

namespace Fonts {

void load()
{
    static const bool loaded = [] {
        for (const char *file :
             {"LiberationSans-Regular", "LiberationSans-Bold", "LiberationSerif-Regular",
              "LiberationSerif-Bold", "DejaVuSans-Bold"}) {
            QFontDatabase::addApplicationFont(
                QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(file)));
        }
        return true;
    }();
    Q_UNUSED(loaded);
}

QFont font(Face face, int pixels, bool bold)
{
    load();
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
