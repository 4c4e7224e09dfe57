// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

// The language of the texts: the first of the user's languages that the program speaks, Spanish
// (the language the texts are written in) when none is. Numbers keep the system's separators.
namespace Languages {

// The languages shipped besides Spanish, as ISO 639-1 codes.
QStringList shipped();

// Whether a locale's name ("C", "POSIX", "C.UTF-8", or none at all) is the C locale.
bool isCLocale(const QByteArray &name);

// The locale the program's words follow, as the C library takes it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set.
QByteArray messagesLocale();

// The user's languages, as QLocale::uiLanguages() gives them; only "C" under the C locale.
QStringList userLanguages();

// The language for a list of the user's languages, as QLocale::uiLanguages() gives them: "es"
// or one of shipped().
QString chosen(const QStringList &uiLanguages);

// Installs the program's and the toolkit's translations for chosen(uiLanguages) into the running
// application, which owns them. Returns the language installed.
QString install(const QStringList &uiLanguages = userLanguages());

// A text of the program's catalogue in the user's language, read before any application exists.
QString translatedEarly(const char *context, const char *source);

} // namespace Languages
