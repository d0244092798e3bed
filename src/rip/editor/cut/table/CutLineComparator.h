#pragma once

#include "rip/editor/cut/table/CutLineInfo.h"

namespace rip {

// The order of the cut-line table by one column: a missing value before a present one
// (ascending), present values by their text, character by character ("100" before "20").
// Descending turns every answer round.
class CutLineComparator
{
public:
    CutLineComparator(const QString& key, bool ascending) : i_sKey(key), i_bAscending(ascending) {}

    // Below 0, 0 or above 0.
    int compare(const CutLineInfo& a, const CutLineInfo& b) const;
    bool operator()(const CutLineInfo& a, const CutLineInfo& b) const { return compare(a, b) < 0; }

private:
    QString i_sKey;
    bool i_bAscending;
};

} // namespace rip
