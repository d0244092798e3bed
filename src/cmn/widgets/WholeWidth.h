#pragma once

#include <QObject>

class QScrollArea;

namespace cmn {

// A scroll pane around a column of rows (caption, field with its value, unit) scrolls up and
// down only: it is kept at least as wide as the widest row of its column needs, so that neither
// a split pane's divider nor a small window can push a value behind a horizontal scroll bar.
// The width follows the column when its rows change. A pane kept whole is also kept as tall as
// its column: it shows the whole column and never scrolls (a split pane's divider then stops
// where the column ends).
// A column that rows added while it was hidden left smaller than they need is sized again and
// scrolls.
class WholeWidth final : public QObject
{
public:
    // For a pane that already shows its column.
    static void keep(QScrollArea* pane);
    static void keepWhole(QScrollArea* pane);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WholeWidth(QScrollArea* pane, bool height);
    static void _keep(QScrollArea* pane, bool height);
    void _fit(bool columnChanged);

    QScrollArea* i_pane;
    bool i_bHeight;
};

} // namespace cmn
