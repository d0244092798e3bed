#pragma once

#include "rip/properties/XmlObject.h"

#include <QStringList>

namespace rip {

// Equality of two stored objects through their class's property table, where some text
// properties compare without regard to case (file base names, file paths).
class XmlPropertyCompare final {
public:
    // The stored version of a document. It tells which version wrote the file, not what the
    // document holds: a document loaded from an older file and upgraded in memory equals the
    // same document made new.
    static constexpr const char* STORED_VERSION = "_VERSION";

    XmlPropertyCompare() = delete;

    // Same object: true; null or another class than cls: false; otherwise every stored property
    // of cls but the stored version compared null-safely, those named in ignoreCase as texts
    // ignoring case. The first difference is logged at FINE level.
    static bool equals(const XmlClass& cls, const XmlObject* a, const XmlObject* b,
                       const QStringList& ignoreCase);

    // The first difference of an equality travels as an abnormal return, which the program-wide
    // handler logs at FINE level with the class and property name.
    static void reportDifference(const XmlClass& cls, const QString& name);

    // The first of names, in their order, whose values differ between a and b (both of cls),
    // those in ignoreCase compared as texts ignoring case; a null text when none differs. Each
    // value is read under its object's lock.
    static QString firstDifference(const XmlClass& cls, const XmlObject& a, const XmlObject& b,
                                   const QStringList& names, const QStringList& ignoreCase);
};

} // namespace rip
