#include "cmn/io/IfFilenameFilter.h"

#include <QDir>

namespace cmn {

QStringList IfFilenameFilter::list(const QString& folder) const
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QStringList accepted;
    for (const QString& name : names) {
        if (accept(folder, name))
            accepted.append(name);
    }
    return accepted;
}

} // namespace cmn
