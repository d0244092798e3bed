#pragma once

#include "rip/properties/AbXmlProperty.h"

#include <QMutexLocker>

namespace rip {

// The plain accessors of a document: one value read or written under the document's own lock.
template <class V>
V lockedValue(const AbXmlProperty& doc, const V& field)
{
    QMutexLocker lock(&doc.getLock());
    return field;
}

template <class V>
void setLockedValue(const AbXmlProperty& doc, V& field, const V& value)
{
    QMutexLocker lock(&doc.getLock());
    field = value;
}

} // namespace rip
