#pragma once

#include "cmn/io/IfFilenameFilter.h"

namespace cmn {

// Accepts a name whose lower-case form starts with the lower-case prefix (locale-free).
class PrefixFilenameFilter : public IfFilenameFilter {
public:
    explicit PrefixFilenameFilter(const QString& prefix);
    bool accept(const QString& folder, const QString& name) const override;

private:
    QString i_sPrefix;
    QString i_sLowerPrefix;
};

} // namespace cmn
