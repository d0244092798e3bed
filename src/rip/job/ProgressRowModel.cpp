/*
 * Holds the state of one progress row and tells a listener when it changes. The Counter chosen at
 * construction decides whether pages, copies or neither are counted, and calls meant for another
 * counter are ignored. Setters change the state under i_lock, release it and then call _changed,
 * which takes the same lock itself. The start time doubles as the running mark: start sets it and
 * reaching 100 percent clears it.
 */
#include "rip/job/ProgressRowModel.h"

#include <algorithm>

namespace rip {

ProgressRowModel::ProgressRowModel(const QString& labelKey, Counter counter, bool separate)
    : i_sLabelKey(labelKey)
    , i_cntr(counter)
    , i_bSeparate(separate)
    , i_bHeading(false)
{
}

// The text is stored as the file name, and the label key stays empty.
ProgressRowModel::ProgressRowModel(const QString& text, bool heading)
    : i_cntr(Counter::None)
    , i_bSeparate(true)
    , i_bHeading(heading)
    , i_sFileName(text)
{
}

std::shared_ptr<ProgressRowModel> ProgressRowModel::heading(const QString& text)
{
    return std::shared_ptr<ProgressRowModel>(new ProgressRowModel(text, true));
}

void ProgressRowModel::start()
{
    {
        QMutexLocker guard(&i_lock);
        if (i_bHeading)
            return;
        i_dtStart = QDateTime::currentDateTime();
        // Only raises the page to 1, so a later page that was already reported is kept.
        if (i_cntr == Counter::Page && i_curPage < 1)
            i_curPage = 1;
    }
    _changed();
}

void ProgressRowModel::notifyPercent(int percent)
{
    {
        QMutexLocker guard(&i_lock);
        if (i_bHeading)
            return;
        float p = static_cast<float>(percent);
        // Turns the percentage of the current page or copy into one of the whole run. With 4
        // pages, page 2 at 50 percent gives 50 / 4 + 25 = 37.5, shown as 38. Before the first page
        // cur is 0, and max keeps the base from going negative. Without a total the percentage is
        // used as it is.
        if (i_nmPages > 0 || i_nmTimes > 0) {
            const int n = i_nmPages > 0 ? i_nmPages : i_nmTimes;
            const int cur = i_nmPages > 0 ? i_curPage : i_curTimes;
            const float base = n == 1 ? 0.0f : static_cast<float>(std::max(cur - 1, 0)) / n * 100.0f;
            p = static_cast<float>(percent) / n + base;
        }
        const int shown = std::clamp(static_cast<int>(p + 0.5f), 0, 100);
        // An unchanged value causes no notification, except 100, which always goes on to clear the
        // start time.
        if (shown == i_curPrcnt && shown < 100)
            return;
        i_curPrcnt = shown;
        if (shown >= 100)
            i_dtStart = QDateTime();
    }
    _changed();
}

void ProgressRowModel::notifyPage(int page)
{
    {
        QMutexLocker guard(&i_lock);
        // Pages only move forward; a late or repeated report is dropped. notifyTimes, in contrast,
        // accepts a lower copy number.
        if (i_cntr != Counter::Page || page <= i_curPage)
            return;
        i_curPage = page;
    }
    _changed();
}

void ProgressRowModel::notifyTimes(int copy)
{
    {
        QMutexLocker guard(&i_lock);
        if (i_cntr != Counter::Times || copy == i_curTimes)
            return;
        i_curTimes = copy;
    }
    _changed();
}

void ProgressRowModel::setTotalPages(int pages)
{
    {
        QMutexLocker guard(&i_lock);
        if (i_cntr != Counter::Page)
            return;
        // The shown percentage is not recalculated here; the new total counts from the next
        // notifyPercent.
        i_nmPages = pages;
    }
    _changed();
}

void ProgressRowModel::setTotalTimes(int times)
{
    {
        QMutexLocker guard(&i_lock);
        if (i_cntr != Counter::Times)
            return;
        i_nmTimes = times;
    }
    _changed();
}

void ProgressRowModel::setFileName(const QString& name)
{
    {
        QMutexLocker guard(&i_lock);
        i_sFileName = name;
    }
    _changed();
}

int ProgressRowModel::getCurrentPercent() const
{
    QMutexLocker guard(&i_lock);
    return i_curPrcnt;
}

int ProgressRowModel::getCurrentPage() const
{
    QMutexLocker guard(&i_lock);
    return i_curPage;
}

int ProgressRowModel::getPages() const
{
    QMutexLocker guard(&i_lock);
    return i_nmPages;
}

bool ProgressRowModel::isSeparate() const
{
    // Set at construction and not written again by the methods here, hence no lock.
    return i_bSeparate;
}

QString ProgressRowModel::getLabelKey() const
{
    return i_sLabelKey;
}

QString ProgressRowModel::getFileName() const
{
    QMutexLocker guard(&i_lock);
    return i_sFileName;
}

ProgressRowModel::Counter ProgressRowModel::getCounter() const
{
    return i_cntr;
}

int ProgressRowModel::getCurrentTimes() const
{
    QMutexLocker guard(&i_lock);
    return i_curTimes;
}

int ProgressRowModel::getTimes() const
{
    QMutexLocker guard(&i_lock);
    return i_nmTimes;
}

bool ProgressRowModel::isHeading() const
{
    return i_bHeading;
}

bool ProgressRowModel::isRunning() const
{
    QMutexLocker guard(&i_lock);
    return i_dtStart.isValid();
}

QDateTime ProgressRowModel::getStartTime() const
{
    QMutexLocker guard(&i_lock);
    return i_dtStart;
}

void ProgressRowModel::setChangeListener(std::function<void()> listener)
{
    QMutexLocker guard(&i_lock);
    i_fnChanged = std::move(listener);
}

void ProgressRowModel::_changed()
{
    // The listener is copied under the lock but called after its release, so it can use the
    // getters, which take the same lock. A listener replaced in between may still get this one
    // call.
    std::function<void()> listener;
    {
        QMutexLocker guard(&i_lock);
        listener = i_fnChanged;
    }
    if (listener)
        listener();
}

} // namespace rip
