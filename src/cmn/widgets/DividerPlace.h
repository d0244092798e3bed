#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

class QSplitter;

namespace cmn {

// Puts split panes' dividers at stored positions: at once, and again when the first pane is
// first shown, once its window has laid it out at its real size (a pane resized while it is
// built shares the change among its parts by their stretch factors, which would move the
// divider). The part before a divider gets the position, the part after it the rest. Panes
// inside one another are given outer first.
class DividerPlace final : public QObject
{
public:
    static void place(QSplitter* pane, int position);
    static void place(const QList<QPair<QSplitter*, int>>& dividers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DividerPlace(QSplitter* first, const QList<QPair<QSplitter*, int>>& dividers);
    void _apply();
    static void _apply(QSplitter* pane, int position);

    QSplitter* i_pane;
    QList<QPair<QPointer<QSplitter>, int>> i_dividers;
    bool i_bDone = false;
    bool i_bReplaced = false;
};

} // namespace cmn
