// SPDX-License-Identifier: GPL-3.0-or-later
#include "volumecaption.h"

#include <QCoreApplication>

QString volumeCaption(const QString &figure)
{
    //: %1 is the volume's figure (nothing for an empty tank), followed by the unit written in
    //: full, as the simulation's large read-out shows it.
    return QCoreApplication::translate("VolumeCaption", "%1 Litros").arg(figure);
}
