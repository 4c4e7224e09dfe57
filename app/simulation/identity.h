// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// Who made this program, shown in the main window's identity line and in the About box. The web
// address is kept here alone.
namespace Identity {
inline const QString webHost = QStringLiteral("nivel.example.org");
inline const QString webAddress = QStringLiteral("https://nivel.example.org/");
inline const QString author = QStringLiteral("Aula Nivel");
// Translated where shown, in the context "Identity".
inline constexpr char collection[] =
    QT_TRANSLATE_NOOP("Identity", "Simulaciones de Tecnología Industrial");
inline constexpr char series[] = QT_TRANSLATE_NOOP("Identity", "Serie Diseño y control");
inline const QString copyright = QStringLiteral("Copyright © 2026 Aula Nivel");
} // namespace Identity
