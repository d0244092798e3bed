#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace rip {

// The layout tab's selection of the jobs, by job key (the job's sub-folder name).
class ImageEditJobMapper
{
public:
    // Deselects every job.
    void clearSelected();
    bool getSelected(const QString& key) const;
    // Turns the job's selection over.
    void setSelected(const QString& key);
    void setSelected(const QString& key, bool selected);
    // The keys of the selected jobs, ascending.
    QStringList getSelectedKeyIterator() const;

private:
    QMap<QString, bool> i_bSelected_m;
};

} // namespace rip
