#pragma once

#include "rip/editor/image/ImageEditJobState.h"

#include <QList>
#include <QMap>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <memory>

namespace rip {

class EditJobStructure;

// The layout tab's selection of the jobs, by job key (the job's sub-folder name): whether each
// job is selected and in which order. Selecting gives a job the count of selected jobs, itself
// included; deselecting closes the gap it leaves. The job lists, the hub and the previews share
// one mapper; states are added as jobs come and never removed, so a job keeps its state while
// it is out of the layout.
class ImageEditJobMapper
{
public:
    // Adds an unselected state for every job not known yet.
    void addImageEditJobState(const QList<std::shared_ptr<EditJobStructure>>& jobs);
    // Deselects every job.
    void clearSelected();
    bool getSelected(const QString& key) const;
    int getSelNo(const QString& key) const;
    int getSelectedCount() const;
    int getSize() const;
    // Turns the job's selection over.
    void setSelected(const QString& key);
    void setSelected(const QString& key, bool selected);
    // The keys of the selected jobs, ascending.
    QStringList getSelectedKeyIterator() const;

private:
    int _countSelected() const;
    void _optimizeSelNo(int removed);

    mutable QRecursiveMutex i_lock;
    QMap<QString, ImageEditJobState> i_statEditJob_m;
};

} // namespace rip
