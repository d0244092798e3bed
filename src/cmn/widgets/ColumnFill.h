#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;
class QTableView;

namespace cmn {

// The columns of a table fill its width. Each column has a natural width: the width it was
// given (stored widths), or, until it was given one, what its title and its values need. A
// table wider than the sum of the natural widths widens every column by its share, also when
// the window grows later; a narrower table keeps the natural widths and scrolls sideways, so
// that no value is cut. A column the operator resizes gives the columns their new natural
// widths.
class ColumnFill final : public QObject
{
public:
    // The table's filler (made on first use).
    static ColumnFill* keep(QTableView* table);
    // Whether the filler is resizing the table's columns now (not the operator).
    static bool isFilling(const QTableView* table);

    // The natural widths of the columns, by model column.
    void setWidths(const QList<int>& widths);
    // The natural widths from the titles and the values, now and whenever the rows change,
    // until widths are given or the operator resizes a column.
    void fitContents();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ColumnFill(QTableView* table);
    void _measure();
    void _apply();
    void _resized();

    QTableView* i_tblView;
    QPointer<QAbstractItemModel> i_mdlWatched;
    QList<int> i_nNatural_l;
    bool i_bContents = false;
    bool i_bApplying = false;
};

} // namespace cmn
