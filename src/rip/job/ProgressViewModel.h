#pragma once

#include <QList>
#include <QMutex>

#include <functional>
#include <memory>

namespace rip {

class IfProgressRow;

// The progress panel of one job structure, without a widget: its rows in the order the
// structure added them (the requests' rows in chain order, with heading rows before groups).
// The execution tab of a printer shows the panel of the job the operator selects; it reads
// the rows and follows additions through the listener.
//
// Thread-safe; the listener is called outside the lock on the thread that added the rows.
class ProgressViewModel
{
public:
    using Rows = QList<std::shared_ptr<IfProgressRow>>;

    ProgressViewModel() = default;
    ProgressViewModel(const ProgressViewModel&) = delete;
    ProgressViewModel& operator=(const ProgressViewModel&) = delete;

    // Appends the rows in their order.
    void addContents(const Rows& rows);
    Rows getContents() const;
    qsizetype size() const;

    // Called with the rows just added.
    void setAddListener(std::function<void(const Rows&)> listener);

private:
    mutable QMutex i_lock;
    Rows i_row_l;
    std::function<void(const Rows&)> i_fnAdded;
};

} // namespace rip
