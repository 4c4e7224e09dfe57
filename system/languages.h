// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

// The language of the texts: the first of the user's languages that the program speaks, Spanish
// (the language the texts are written in) when none is. Numbers keep the system's separators.
namespace Languages {

// The languages shipped besides Spanish, as ISO 639-1 codes.
QStringList shipped();

// The language for a list of the user's languages, as QLocale::uiLanguages() gives them: "es"
// or one of shipped().
QString chosen(const QStringList &uiLanguages);

// Installs the program's and the toolkit's translations for chosen(uiLanguages) into the running
// application, which owns them. Returns the language installed.
QString install(const QStringList &uiLanguages = QLocale::system().uiLanguages());

// A text of the program's catalogue in the user's language, read before any application exists.
QString translatedEarly(const char *context, const char *source);

} // namespace Languages
