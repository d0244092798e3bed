#pragma once

#include "cmn/io/ExtensionFilenameFilter.h"
#include "cmn/io/PrefixFilenameFilter.h"

namespace cmn {

// Accepts a name that both the prefix and the extension filter accept (prefix first).
class PrefixExtensionFilenameFilter : public IfFilenameFilter {
public:
    PrefixExtensionFilenameFilter(const QString& prefix, const QString& extension);
    bool accept(const QString& folder, const QString& name) const override;

private:
    PrefixFilenameFilter i_fltrPrefix;
    ExtensionFilenameFilter i_fltrExtension;
};

} // namespace cmn
