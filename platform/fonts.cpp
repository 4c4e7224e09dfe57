#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <future>

#ifdef ND_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace Fonts {

namespace {
// Reading the font configuration is the largest single cost of the first text layout.
std::future<void> &configReading()
{
    static std::future<void> reading;
    return reading;
}
} // namespace

void preload()
{
#ifdef ND_HAVE_FONTCONFIG
    if (!configReading().valid()) {
        configReading() = std::async(std::launch::async, [] { FcInit(); });
    }
#endif
}

void load()
{
    static const bool loaded = [] {
        if (configReading().valid()) {
            configReading().wait();
        }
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
            QFontDatabase::addApplicationFont(
                QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face.file)));
        }
        return true;
    }();
    Q_UNUSED(loaded);
}

void prepare(std::initializer_list<QFont> fonts)
{
    for (const QFont &f : fonts) {
        (void)QFontMetrics(f).height();
    }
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
