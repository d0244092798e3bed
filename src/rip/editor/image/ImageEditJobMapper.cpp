/*
 * Keeps one selection state per job key in a map, under a lock that every public method takes. The
 * selection numbers change in the two-argument setSelected(), which the toggling overload also
 * goes through, and in clearSelected(), where they all fall to 0. Unknown keys read as unselected
 * with number 0.
 */
#include "rip/editor/image/ImageEditJobMapper.h"

#include "rip/editor/EditJobStructure.h"

#include <QMutexLocker>

namespace rip {

void ImageEditJobMapper::addImageEditJobState(const QList<std::shared_ptr<EditJobStructure>>& jobs)
{
    QMutexLocker lock(&i_lock);
    for (const auto& job : jobs) {
        // A known key is skipped, so adding the same jobs again keeps their selection.
        if (job && !i_statEditJob_m.contains(job->getSubDir()))
            i_statEditJob_m.insert(job->getSubDir(), ImageEditJobState());
    }
}

void ImageEditJobMapper::clearSelected()
{
    QMutexLocker lock(&i_lock);
    for (auto& state : i_statEditJob_m)
        state.setSelected(false);
}

bool ImageEditJobMapper::getSelected(const QString& key) const
{
    QMutexLocker lock(&i_lock);
    const auto it = i_statEditJob_m.constFind(key);
    return it != i_statEditJob_m.constEnd() && it->getSelected();
}

int ImageEditJobMapper::getSelNo(const QString& key) const
{
    QMutexLocker lock(&i_lock);
    const auto it = i_statEditJob_m.constFind(key);
    return it == i_statEditJob_m.constEnd() ? 0 : it->getSelNo();
}

int ImageEditJobMapper::getSelectedCount() const
{
    QMutexLocker lock(&i_lock);
    return _countSelected();
}

int ImageEditJobMapper::getSize() const
{
    QMutexLocker lock(&i_lock);
    return static_cast<int>(i_statEditJob_m.size());
}

void ImageEditJobMapper::setSelected(const QString& key)
{
    QMutexLocker lock(&i_lock);
    const bool now = i_statEditJob_m.contains(key) && i_statEditJob_m.value(key).getSelected();
    // The overload locks again on the same thread, which works because the mutex is recursive;
    // holding it throughout keeps the flag from changing between the read and the write.
    setSelected(key, !now);
}

void ImageEditJobMapper::setSelected(const QString& key, bool selected)
{
    QMutexLocker lock(&i_lock);
    auto it = i_statEditJob_m.find(key);
    if (it == i_statEditJob_m.end()) {
        // A job the preview or a list selects before the tab has targeted it gets its state
        // now; deselecting it changes nothing.
        if (!selected)
            return;
        it = i_statEditJob_m.insert(key, ImageEditJobState());
    }
    if (selected) {
        // The flag goes first: setSelNo() ignores an unselected state, and the count must include
        // this job. With two others selected, a newly selected job gets number 3.
        it->setSelected(true);
        it->setSelNo(_countSelected());
    } else {
        // Read before deselecting, which resets it to 0. With A, B, C numbered 1, 2, 3, removing A
        // gives old = 1, so B becomes 1 and C becomes 2.
        const int old = it->getSelNo();
        it->setSelected(false);
        if (old > 0)
            _optimizeSelNo(old);
    }
}

QStringList ImageEditJobMapper::getSelectedKeyIterator() const
{
    QMutexLocker lock(&i_lock);
    QStringList keys;
    for (auto it = i_statEditJob_m.constBegin(); it != i_statEditJob_m.constEnd(); ++it) {
        if (it->getSelected())
            keys.append(it.key());
    }
    return keys;
}

// Takes no lock itself; the caller must hold it.
int ImageEditJobMapper::_countSelected() const
{
    int count = 0;
    for (const auto& state : i_statEditJob_m)
        count += state.getSelected() ? 1 : 0;
    return count;
}

void ImageEditJobMapper::_optimizeSelNo(int removed)
{
    for (auto& state : i_statEditJob_m) {
        if (state.getSelected() && state.getSelNo() > removed)
            state.setSelNo(state.getSelNo() - 1);
    }
}

} // namespace rip
