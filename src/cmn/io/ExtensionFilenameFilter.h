#pragma once

#include "cmn/io/IfFilenameFilter.h"

namespace cmn {

// Accepts a name whose lower-case form ends in "." and the lower-case extension. Lower-casing
// is the same in every locale (a Turkish locale does not turn "I" into a dotless i).
class ExtensionFilenameFilter : public IfFilenameFilter {
public:
    // The extension without the dot ("xml", "properties").
    explicit ExtensionFilenameFilter(const QString& extension);
    bool accept(const QString& folder, const QString& name) const override;

    // Whether the lower-case name ends in "." and the lower-case extension.
    static bool hasExtension(const QString& name, const QString& extension);

private:
    QString i_sExtension;
};

} // namespace cmn
