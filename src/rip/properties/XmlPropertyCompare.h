#pragma once

#include "rip/properties/XmlObject.h"

#include <QStringList>

namespace rip {

// Equality of two stored objects through their class's property table, where some text
// properties compare without regard to case (file base names, file paths).
class XmlPropertyCompare final {
public:
    XmlPropertyCompare() = delete;

    // Same object: true; null or another class than cls: false; otherwise every stored property
    // of cls compared null-safely, those named in ignoreCase as texts ignoring case.
    static bool equals(const XmlClass& cls, const XmlObject* a, const XmlObject* b,
                       const QStringList& ignoreCase);

    // The first difference of an equality travels as an abnormal return, which the program-wide
    // handler logs at FINE level with the class and property name.
    static void reportDifference(const XmlClass& cls, const QString& name);
};

} // namespace rip
