#pragma once

#include "cmn/util/SortedProperties.h"

namespace cmn {

// A sorted property table of texts by integer index: the text of index i is stored under the
// decimal text of i ("12", no padding).
class IndexedTextItems : public SortedProperties {
public:
    IndexedTextItems() = default;

    // The text of index; a null QString when there is none.
    QString getText(int index) const;
    void setText(int index, const QString& text);
};

} // namespace cmn
