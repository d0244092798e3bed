#pragma once

#include "rip/resource/ResourceLoader.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"

#include <QIcon>
#include <QPixmap>

namespace rip {

// What the feature groups of the layout tab share.

// The picture of the Image folder as an icon; none for no file or a file that cannot be read
// (the loader logs it).
inline QIcon resourceIcon(const char* file)
{
    if (file == nullptr)
        return QIcon();
    const QImage picture = ResourceLoader::getInstance().getImage(QString::fromLatin1(file));
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

// New limits for a length spinner, its listener paused.
inline void setLengthLimit(AbLengthSpinnerExPanel* spinner, double minimum, double maximum)
{
    spinner->stopListener();
    spinner->setMinimum(minimum);
    spinner->setMaximum(maximum);
    spinner->startListener();
}

} // namespace rip
