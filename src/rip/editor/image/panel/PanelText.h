#pragma once

#include <QString>

namespace rip {

// The component names and literal keys of the layout tab's panels are Latin-1 constants.
inline QString panelName(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace rip
