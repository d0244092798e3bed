#pragma once

#include "rip/resource/ResourceLoader.h"

#include <QIcon>
#include <QPixmap>

namespace rip {

// The picture of the Image folder as an icon; none for no file or a file that cannot be read
// (the loader logs it).
inline QIcon resourceIcon(const char* file)
{
    if (file == nullptr)
        return QIcon();
    const QImage picture = ResourceLoader::getInstance().getImage(QString::fromLatin1(file));
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

} // namespace rip
