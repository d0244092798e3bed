#pragma once

#include "rip/ui/AbFileFilter.h"

namespace rip {

// A file filter by name extensions: every folder passes (so the operator can move through
// them), a file passes when its name, in lower case, ends with a point and one of the
// extensions in lower case; nothing passes a filter without extensions.
class AbExtensionFileFilter : public AbFileFilter
{
public:
    bool accept(const QFileInfo& file) const override;
    QString getDescription() const override { return i_sDescription; }
    QStringList getPatterns() const override;
    // The extensions, without the point.
    QStringList getExtensions() const { return i_sExtension_a; }

    // The name test of a file, without looking at the disk.
    bool acceptName(const QString& fileName) const;
    // Whether one of the extensions equals the text, without regard to case.
    bool hasExtension(const QString& extension) const;

protected:
    AbExtensionFileFilter(const QStringList& extensions, const QString& description);

    QStringList i_sExtension_a;
    QString i_sDescription;
};

} // namespace rip
