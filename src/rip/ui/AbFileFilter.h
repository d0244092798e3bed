#pragma once

#include <QString>
#include <QStringList>

class QFileInfo;

namespace rip {

// A filter of the file chooser (FileChooser): which entries of a folder the chooser lists
// while the filter is chosen, and the description the chooser's filter list shows for it.
class AbFileFilter
{
public:
    virtual ~AbFileFilter() = default;

    // Whether the chooser lists the file or folder.
    virtual bool accept(const QFileInfo& file) const = 0;
    virtual QString getDescription() const = 0;
    // The name patterns shown after the description in the filter list ("*.ps"); the chooser
    // lists only names that match one of them and that accept lets through.
    virtual QStringList getPatterns() const { return {QStringLiteral("*")}; }

protected:
    AbFileFilter() = default;
};

} // namespace rip
