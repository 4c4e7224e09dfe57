// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// nivel-deposito --help, in the user's language: the commands, then every option from its own
// declaration.
namespace Help {

// The first line, "Uso: nivel-deposito [ORDEN OPCIONES]", also said after some refusals.
QString usage();

QString text();

} // namespace Help
