#pragma once

#include <QString>

namespace rip {

// One measurement of the file system that holds the job root: where it is mounted (the
// system's drive), its total size, fixed when the record is made, and its free space
// (-1 until first measured).
class DiskStat final
{
public:
    DiskStat() = default;
    DiskStat(const QString& drive, qint64 total) : i_sDrive(drive), i_vlTotal(total) {}

    const QString& getDrive() const { return i_sDrive; }
    qint64 getTotal() const { return i_vlTotal; }
    qint64 getFree() const { return i_vlFree; }
    void setFree(qint64 free) { i_vlFree = free; }

    DiskStat clone() const { return *this; }
    // True when there is no other measurement, or the free space differs.
    bool isCapacityStatusChanged(const DiskStat* other) const
    {
        return other == nullptr || other->i_vlFree != i_vlFree;
    }

private:
    QString i_sDrive;
    qint64 i_vlTotal = 0;
    qint64 i_vlFree = -1;
};

} // namespace rip
