/*
 * Widens a table's columns in proportion until they fill the viewport, starting from remembered
 * natural widths. Those come from setWidths(), from measuring the contents, or from a resize made
 * outside this class, and _apply() scales them again whenever the viewport changes size. A flag
 * separates its own resizes from outside ones.
 */
#include "cmn/widgets/ColumnFill.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace cmn {

ColumnFill::ColumnFill(QTableView* table)
    : QObject(table)
    , i_tblView(table)
{
    table->viewport()->installEventFilter(this);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { _resized(); });
}

// Returns the filler already among the table's children, so repeated calls do not install a second
// one.
ColumnFill* ColumnFill::keep(QTableView* table)
{
    if (table == nullptr)
        return nullptr;
    for (QObject* child : table->children())
        if (auto* filler = dynamic_cast<ColumnFill*>(child))
            return filler;
    return new ColumnFill(table);
}

void ColumnFill::setWidths(const QList<int>& widths)
{
    i_bContents = false;
    i_nNatural_l = widths;
    _apply();
}

bool ColumnFill::isFilling(const QTableView* table)
{
    if (table == nullptr)
        return false;
    for (QObject* child : table->children())
        if (auto* filler = dynamic_cast<ColumnFill*>(child))
            return filler->i_bApplying;
    return false;
}

void ColumnFill::fitContents()
{
    i_bContents = true;
    QAbstractItemModel* model = i_tblView->model();
    // Signals are connected once per model; a model set later is watched only after another call.
    if (model != i_mdlWatched) {
        if (i_mdlWatched != nullptr)
            disconnect(i_mdlWatched, nullptr, this, nullptr);
        i_mdlWatched = model;
        if (model != nullptr) {
            connect(model, &QAbstractItemModel::rowsInserted, this, [this] { _measure(); });
            connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { _measure(); });
            connect(model, &QAbstractItemModel::dataChanged, this, [this] { _measure(); });
            connect(model, &QAbstractItemModel::modelReset, this, [this] { _measure(); });
        }
    }
    _measure();
}

void ColumnFill::_measure()
{
    if (!i_bContents)
        return;
    QHeaderView* header = i_tblView->horizontalHeader();
    QList<int> widths;
    // Called through the base class because QTableView makes sizeHintForColumn() protected.
    for (int i = 0; i < header->count(); ++i)
        widths.append(std::max(header->sectionSizeHint(i), static_cast<const QAbstractItemView*>(i_tblView)->sizeHintForColumn(i)));
    i_nNatural_l = widths;
    _apply();
}

bool ColumnFill::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == i_tblView->viewport() && event->type() == QEvent::Resize)
        _apply();
    return false;
}

void ColumnFill::_apply()
{
    QHeaderView* header = i_tblView->horizontalHeader();
    // Widths that do not match the present column count are left unapplied.
    if (i_nNatural_l.size() != header->count())
        return;
    int sum = 0;
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i))
            sum += i_nNatural_l.at(i);
    if (sum <= 0)
        return;
    // Never below 1, so columns wider than the view keep their natural widths. Widths 100, 50, 50
    // in a 301 pixel viewport give 1.505, hence 150, 75, 75, and the last column takes the
    // remaining pixel.
    const double factor = std::max(1.0, double(i_tblView->viewport()->width()) / sum);
    // resizeSection() signals back into _resized(), which without this flag would take the
    // stretched widths as natural.
    i_bApplying = true;
    int given = 0;
    int last = -1;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const int width = int(i_nNatural_l.at(i) * factor);
        header->resizeSection(i, width);
        given += width;
        last = i;
    }
    // What the rounding left goes to the last column, so that the columns meet the edge.
    if (factor > 1.0 && last >= 0 && given < i_tblView->viewport()->width())
        header->resizeSection(last, header->sectionSize(last) + i_tblView->viewport()->width() - given);
    i_bApplying = false;
}

void ColumnFill::_resized()
{
    if (i_bApplying)
        return;
    // The operator's widths (or another table's, shared) become the natural ones.
    QHeaderView* header = i_tblView->horizontalHeader();
    // A width set from outside ends content measuring until fitContents() is called again;
    // otherwise the next data change would overwrite it.
    i_bContents = false;
    i_nNatural_l.clear();
    for (int i = 0; i < header->count(); ++i)
        i_nNatural_l.append(header->sectionSize(i));
}

} // namespace cmn
