// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Languages {

QStringList shipped()
{
    return {QStringLiteral("ca"), QStringLiteral("gl"), QStringLiteral("eu"), QStringLiteral("pt"),
            QStringLiteral("en")};
}

bool isCLocale(const QByteArray &name)
{
    return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.") ||
           name.startsWith("C@");
}

QByteArray messagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const QByteArray value = qgetenv(variable); !value.isEmpty()) {
            return value;
        }
    }
    return {};
}

QStringList userLanguages()
{
    // As the C library's own messages: under the C locale a LANGUAGE list is not read, so that
    // a script that sets LC_ALL=C gets the same words whatever the session lists.
    if (isCLocale(messagesLocale())) {
        return {QStringLiteral("C")};
    }
    return QLocale::system().uiLanguages();
}

QString chosen(const QStringList &uiLanguages)
{
    const QString spanish = QStringLiteral("es");
    for (const QString &tag : uiLanguages) {
        // A language the toolkit does not know reads as C, and the toolkit follows it with a
        // "C" of its own: the next one in the list may be ours. The C locale itself was seen to
        // by userLanguages().
        const QLocale::Language language = QLocale(tag).language();
        const QString code = QLocale::languageToCode(language);
        if (language != QLocale::C && (code == spanish || shipped().contains(code))) {
            return code;
        }
    }
    return spanish;
}

namespace {

// The catalogues carried inside the program, and the name of the program's own for a language.
const char kCarried[] = ":/i18n";

QString ownCatalogue(const QString &language)
{
    return QStringLiteral("nivel-deposito_") + language;
}

bool installFrom(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator)) {
        return true;
    }
    delete translator;
    return false;
}

// The toolkit's texts: Debian's catalogue where it has the language, then ours, which fills its
// gaps or stands alone where Debian has none. Installed later, ours is searched first.
void installToolkit(const QString &language)
{
    if (language == QLatin1String("en")) {
        return;
    }
    // Debian's catalogues are only recommended by the package: without them the toolkit's
    // dialogs speak English, and the program's own texts are still translated.
    installFrom(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installFrom(QStringLiteral("qtbase_") + language, QLatin1String(kCarried));
    installFrom(QStringLiteral("qtbase_extra_") + language, QLatin1String(kCarried));
}

} // namespace

QString translatedEarly(const char *context, const char *source)
{
    const QString language = chosen(userLanguages());
    QTranslator translator;
    if (language != QLatin1String("es") &&
        translator.load(ownCatalogue(language), QLatin1String(kCarried))) {
        if (QString text = translator.translate(context, source); !text.isEmpty()) {
            return text;
        }
    }
    return QString::fromUtf8(source);
}

QString install(const QStringList &uiLanguages)
{
    const QString language = chosen(uiLanguages);
    installToolkit(language);
    // Spanish too: its catalogue holds the singular and plural of the messages that count.
    if (!installFrom(ownCatalogue(language), QLatin1String(kCarried))) {
        qWarning("Languages: the catalogue for %s is missing", qPrintable(language));
    }
    return language;
}

} // namespace Languages
