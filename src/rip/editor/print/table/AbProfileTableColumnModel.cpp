/*
 * Prepares the profile table's columns: widths and order come from the editor-window settings, and
 * each column gets a combo box and a delegate that paints its cells. initTableColumns does this in
 * one pass and then attaches a listener that stores widths the operator changes. If no widths are
 * stored, fitting waits for fitUnstoredWidths, which is useful only once the table has rows to
 * measure.
 */
#include "rip/editor/print/table/AbProfileTableColumnModel.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/print/table/AbProfileTableModel.h"
#include "rip/editor/print/ColumnWidths.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/ui/ComponentFactory.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace rip {

ProfileItemCellRenderer::ProfileItemCellRenderer(QComboBox* combo, IfComboBoxItemReplier* replier, QObject* parent)
    : ComboBoxTableCellEditor(combo, replier, parent)
{
}

// Row 0 keeps its own colours even when selected. Other rows get the profile colours only while
// unselected, so a selected profile shows the style's normal highlight.
void ProfileItemCellRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    if (index.row() == 0 || !selected) {
        const QColor back = index.row() == 0 ? i2_colBackLimit : i2_colBackProf;
        const QColor fore = index.row() == 0 ? i2_colForeLimit : i2_colForeProf;
        // With the flag left on, the style would paint its highlight over the colours set here.
        opt.state &= ~QStyle::State_Selected;
        opt.backgroundBrush = back;
        opt.palette.setColor(QPalette::Text, fore);
        painter->fillRect(opt.rect, back);
    }
    // Asking the cell's own widget first respects a style set on the table alone.
    const QWidget* widget = opt.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

ProfileTableColumnModelListener::ProfileTableColumnModelListener(QTableView* table, QString widthPattern,
                                                                 QObject* parent)
    : QObject(parent)
    , i_tblProf(table)
    , i_sPropWidth(std::move(widthPattern))
{
    // sectionResized also fires when code changes a width; the flag lets through only changes made
    // while a mouse button is held in the header.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (i_bOperator)
            columnMarginChanged();
    });
    // A header is a scroll area, so its mouse events go to the viewport; a filter on the header
    // itself would miss them.
    table->horizontalHeader()->viewport()->installEventFilter(this);
}

bool ProfileTableColumnModelListener::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a double click arrives as this event, so the fitting it triggers on a
    // column edge counts as the operator's too.
    case QEvent::MouseButtonDblClick:
        i_bOperator = true;
        break;
    case QEvent::MouseButtonRelease:
        i_bOperator = false;
        break;
    default:
        break;
    }
    // False passes the event on; returning true would stop the header from resizing columns.
    return false;
}

void ProfileTableColumnModelListener::columnMarginChanged()
{
    storeColumnWidths(i_tblProf, i_sPropWidth);
}

AbProfileTableColumnModel::AbProfileTableColumnModel(QTableView* table, AbProfileTableModel* model,
                                                     IfComponentObserver* observer, IfComboBoxItemReplier* replier,
                                                     const char* widthPattern, const char* positionPattern)
    : i_tblProf(table)
    , i_tmdProfile(model)
    , i_obsvrEditor(observer)
    , i_rplrEditor(replier)
    , i_sPropWidth(QString::fromLatin1(widthPattern))
    , i_sPropPos(QString::fromLatin1(positionPattern))
{
}

AbProfileTableColumnModel::~AbProfileTableColumnModel() = default;

// The column is the model's index, not the place on screen, so moving a column keeps its key. With
// the pattern ending in "W{0,number,##00}", column 3 ends in "W03".
QString AbProfileTableColumnModel::getWidthKey(int column) const
{
    return cmn::MessageFormat::format(i_sPropWidth, QVariantList{column});
}

QString AbProfileTableColumnModel::getPositionKey(int column) const
{
    return cmn::MessageFormat::format(i_sPropPos, QVariantList{column});
}

// The renderers take over the combo boxes made by _setCellEditors, so that step must come first.
// Call this once per table, since every call attaches another listener, which the table then owns.
void AbProfileTableColumnModel::initTableColumns()
{
    _setCellWidth();
    _setCellPosition();
    _setCellEditors();
    _setCellRenderers();
    new ProfileTableColumnModelListener(i_tblProf, i_sPropWidth, i_tblProf);
}

void AbProfileTableColumnModel::_setCellWidth()
{
    const PropEditorWindow& settings = PropEditorWindow::getInstance();
    // The key of column 0 stands for the whole set: without it, no stored width is read.
    i_bFitWidths = !settings.containsKey(getWidthKey(0));
    if (i_bFitWidths)
        return;
    QHeaderView* header = i_tblProf->horizontalHeader();
    QList<qint32> stored;
    int total = 0;
    for (int i = 0; i < AbProfileTableModel::COLUMNS; ++i) {
        stored.append(settings.containsKey(getWidthKey(i)) ? settings.getInteger(getWidthKey(i)) : 0);
        // The present widths are summed so that the stored ones act as proportions of the space
        // the columns now take up.
        total += header->sectionSize(i);
    }
    const QList<int> widths = AbProfileTableModel::scaleWidths(stored, total);
    for (int i = 0; i < widths.size(); ++i)
        header->resizeSection(i, widths.at(i));
}

void AbProfileTableColumnModel::fitUnstoredWidths()
{
    if (!i_bFitWidths)
        return;
    // Cleared at the first run, so later calls leave the operator's widths alone.
    i_bFitWidths = false;
    const QHeaderView* header = i_tblProf->horizontalHeader();
    // The loop counts places on screen and converts them, so the column left out is the one shown
    // last, even after columns were moved.
    for (int i = 0; i + 1 < header->count(); ++i)
        i_tblProf->resizeColumnToContents(header->logicalIndex(i));
}

void AbProfileTableColumnModel::_setCellPosition()
{
    const PropEditorWindow& settings = PropEditorWindow::getInstance();
    if (!settings.containsKey(getPositionKey(0)))
        return;
    QHeaderView* header = i_tblProf->horizontalHeader();
    for (int i = 0; i < AbProfileTableModel::COLUMNS; ++i) {
        if (!settings.containsKey(getPositionKey(i)))
            continue;
        const int to = settings.getInteger(getPositionKey(i));
        // moveSection expects screen places, and earlier moves shift them, so the current place is
        // looked up each time. A stored place beyond the header is ignored.
        if (to >= 0 && to < header->count())
            header->moveSection(header->visualIndex(i), to);
    }
}

// Creates one combo box per key in column order; _setCellRenderers relies on box i belonging to
// column i.
void AbProfileTableColumnModel::_setCellEditors()
{
    i_cmbEdtr_l.clear();
    for (const QString& key : i_tmdProfile->getKeys()) {
        cmn::StoppableComboBox* combo = ComboBoxFactory::getInstance().create(key, i_obsvrEditor, 20);
        combo->setEditable(false);
        i_cmbEdtr_l.append(combo);
    }
}

void AbProfileTableColumnModel::_setCellRenderers()
{
    for (int i = 0; i < i_cmbEdtr_l.size(); ++i) {
        auto* renderer = new ProfileItemCellRenderer(i_cmbEdtr_l.at(i), i_rplrEditor, i_tblProf);
        // The table does not own column delegates. The new one is therefore a child of the table,
        // and the old one is deleted here, after it has been replaced; deleting null the first
        // time does nothing.
        QAbstractItemDelegate* before = i_tblProf->itemDelegateForColumn(i);
        i_tblProf->setItemDelegateForColumn(i, renderer);
        delete before;
    }
}

} // namespace rip
