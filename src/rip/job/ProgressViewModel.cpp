#include "rip/job/ProgressViewModel.h"

#include "rip/job/IfProgressRow.h"

namespace rip {

void ProgressViewModel::addContents(const Rows& rows)
{
    std::function<void(const Rows&)> listener;
    {
        QMutexLocker guard(&i_lock);
        i_row_l.append(rows);
        listener = i_fnAdded;
    }
    if (listener && !rows.isEmpty())
        listener(rows);
}

ProgressViewModel::Rows ProgressViewModel::getContents() const
{
    QMutexLocker guard(&i_lock);
    return i_row_l;
}

qsizetype ProgressViewModel::size() const
{
    QMutexLocker guard(&i_lock);
    return i_row_l.size();
}

void ProgressViewModel::setAddListener(std::function<void(const Rows&)> listener)
{
    QMutexLocker guard(&i_lock);
    i_fnAdded = std::move(listener);
}

} // namespace rip
