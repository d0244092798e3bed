#pragma once

#include <QString>

namespace cmn {

// Orders texts ignoring case: each character is case-folded (Unicode simple folding, the same
// whatever the locale, so a Turkish locale changes nothing), then the texts are compared by
// code unit; a shorter prefix sorts first. As a "less" functor it keys sorted maps in which
// two names that differ only in case are one key:
//     std::map<QString, Item, cmn::IgnoreCaseComparator>
class IgnoreCaseComparator {
public:
    static int compare(const QString& a, const QString& b);
    bool operator()(const QString& a, const QString& b) const { return compare(a, b) < 0; }
};

} // namespace cmn
