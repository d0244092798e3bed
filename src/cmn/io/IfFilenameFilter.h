#pragma once

#include <QString>
#include <QStringList>

namespace cmn {

// A filter of folder listings: accept(folder, name) is asked once for each entry's name.
class IfFilenameFilter {
public:
    virtual ~IfFilenameFilter() = default;
    virtual bool accept(const QString& folder, const QString& name) const = 0;

    // The names in folder (files and folders, "." and ".." left out) that the filter accepts,
    // in ascending order; an empty list when the folder cannot be read.
    QStringList list(const QString& folder) const;
};

} // namespace cmn
