// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class DipstickPages;
class QWidget;

// The dipstick's pages previewed and printed as they must come out: at true size, on A4 from the
// paper's corner, the preview at 100 % and both dialogs reminding the user to check the bar.
namespace DipstickPrinting {

void preview(QWidget *parent, const DipstickPages &pages, const QString &name);
void print(QWidget *parent, const DipstickPages &pages, const QString &name);

} // namespace DipstickPrinting
