/*
 * Sets the splitter sizes at once and, if the first pane is not visible yet, leaves a helper that
 * sets them again after its first show. The helper is a child of that pane, where a later call
 * finds it, and it deletes itself when done.
 */
#include "cmn/widgets/DividerPlace.h"

#include <QEvent>
#include <QSplitter>
#include <QTimer>

namespace cmn {

DividerPlace::DividerPlace(QSplitter* first, const QList<QPair<QSplitter*, int>>& dividers)
    : QObject(first)
    , i_pane(first)
{
    for (const auto& [pane, position] : dividers)
        i_dividers.append({pane, position});
}

void DividerPlace::place(QSplitter* pane, int position)
{
    place({{pane, position}});
}

void DividerPlace::place(const QList<QPair<QSplitter*, int>>& dividers)
{
    QList<QPair<QSplitter*, int>> placed;
    // A position of 0 or less, or a pane with fewer than two parts, is skipped; the others are
    // still placed.
    for (const auto& divider : dividers)
        if (divider.first != nullptr && divider.first->count() >= 2 && divider.second > 0)
            placed.append(divider);
    if (placed.isEmpty())
        return;
    QSplitter* first = placed.first().first;
    // A later place replaces an earlier one that waits for the first show.
    for (QObject* child : first->children()) {
        if (auto* earlier = dynamic_cast<DividerPlace*>(child)) {
            // deleteLater() leaves the earlier helper alive for now: i_bDone keeps a show from
            // starting its timer, i_bReplaced stops a timer already running.
            earlier->i_bDone = true;
            earlier->i_bReplaced = true;
            earlier->deleteLater();
        }
    }
    auto* placer = new DividerPlace(first, placed);
    placer->_apply();
    if (!first->isVisible())
        first->installEventFilter(placer);
    else
        placer->deleteLater();
}

bool DividerPlace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == i_pane && event->type() == QEvent::Show && !i_bDone) {
        i_bDone = true;
        // Once the window that shows the pane has laid out what it holds.
        QTimer::singleShot(0, this, [this] {
            if (!i_bReplaced)
                _apply();
            deleteLater();
        });
    }
    return false;
}

void DividerPlace::_apply()
{
    for (const auto& [pane, position] : i_dividers)
        if (pane != nullptr)
            _apply(pane, position);
}

void DividerPlace::_apply(QSplitter* pane, int position)
{
    QList<int> sizes = pane->sizes();
    int total = 0;
    for (int size : sizes)
        total += size;
    const int whole = pane->orientation() == Qt::Horizontal ? pane->width() : pane->height();
    // Before layout the sizes can sum to less than the pane holds. With two parts, width 800,
    // handle 4 and position 300, the total is 796 and the second part gets 496.
    total = qMax(total, whole - (sizes.size() - 1) * pane->handleWidth());
    int others = 0;
    for (int i = 2; i < sizes.size(); ++i)
        others += sizes[i];
    sizes[0] = position;
    sizes[1] = qMax(1, total - position - others);
    pane->setSizes(sizes);
}

} // namespace cmn
