#include "rip/scanner/ScannerRecord.h"

namespace rip {

bool ScannerRecord::operator==(const ScannerRecord& other) const
{
    const QStringList k = keys();
    if (k != other.keys())
        return false;
    for (const QString& key : k) {
        const QVariant a = get(key);
        const QVariant b = other.get(key);
        if (a.metaType() != b.metaType() || a != b)
            return false;
    }
    return true;
}

} // namespace rip
