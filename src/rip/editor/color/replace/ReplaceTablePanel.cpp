/*
 * Shows replacement colours in a table and keeps its row selection in step with the owner. The
 * selected colour is remembered as a spot number and a packed KCMY value instead of a row number,
 * so that it can be found again after a sort. A user's selection goes from update through
 * _processTableSelectionChanged to the owner; a selection made by the owner arrives in
 * forceSetSelecteReplaceInfo and is turned into a row by _selectRow. Model entries are read under
 * the model's lock. The swatches, the two buttons and multiple selection belong to TARGET_NORMAL
 * alone.
 */
#include "rip/editor/color/replace/ReplaceTablePanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "cmn/widgets/TablePane.h"
#include "rip/bmf/BmfUtil.h"
#include "rip/editor/color/replace/IfReplaceTableOwner.h"
#include "rip/editor/color/replace/ReplaceColors.h"
#include "rip/editor/color/replace/table/ReplaceTableModel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"
#include "rip/ui/TablePaneFactory.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Keeps the low 24 bits and makes the colour opaque, so a value with its top byte set, which is
// negative as qint32, works too: 0x00FF8000 gives red 255, green 128, blue 0.
QColor rgbColor(qint32 rgb)
{
    return QColor::fromRgb(QRgb(0xFF000000u | (quint32(rgb) & 0xFFFFFFu)));
}

} // namespace

ReplaceTablePanel::ReplaceTablePanel(IfReplaceTableOwner* owner, const QString& name, int target, QWidget* parent)
    : AbMappablePanel(name, parent), i_mdtrRep(owner), i_iTarget(target)
{
    // Building inside the constructor works because i_iTarget is already set, and the component
    // and layout steps read it. Overrides in a derived class are not reached from here.
    build();
    QTableView* table = _getTable();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(target == ReplaceTableModel::TARGET_NORMAL ? QAbstractItemView::ExtendedSelection
                                                                        : QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionsMovable(false);
    table->horizontalHeader()->setStretchLastSection(false);
    // Sorting does not use the header's own click signal; update works it out from mouse presses
    // on the header.
    table->horizontalHeader()->setSectionsClickable(false);
    auto* used = dynamic_cast<cmn::StoppableRadioButton*>(i_mprCmp.getComponent(L(RDO_IMAGE_USED)));
    // The listener is stopped so that the initial check does not count as a change of view, which
    // would call the owner during construction.
    used->stopListener();
    used->setChecked(true);
    used->startListener();
    _dispColorImage();
    _setEnabled();
}

void ReplaceTablePanel::_createComponents()
{
    if (i_iTarget == ReplaceTableModel::TARGET_NORMAL) {
        i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_PROFILE_COLOR), Qt::AlignRight | Qt::AlignVCenter));
        i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_REPLACE_COLOR)));
        for (const char* name : {PNL_PROFILE_COLOR, PNL_REPLACE_COLOR}) {
            QWidget* swatch = PanelFactory::getInstance().create(L(name));
            swatch->setFixedSize(SWATCH_WIDTH, SWATCH_HEIGHT);
            // Lets the background that _setSwatch gives by style sheet be painted.
            swatch->setAttribute(Qt::WA_StyledBackground, true);
            i_mprCmp.addComponent(swatch);
        }
        i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_ALL_SELECT), this));
        i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_GET_VALUE), this));
    }
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create({L(RDO_IMAGE_USED), L(RDO_IMAGE_NOT_USED)}, this);
    // Each radio button is registered by itself, so that the layout can find it by name.
    for (QAbstractButton* button : group->buttons())
        i_mprCmp.addComponent(button);
    i_mprCmp.addComponent(TablePaneFactory::getInstance().create(L(TBL_REP), this));
}

void ReplaceTablePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setVerticalSpacing(2);
    // For other targets row 0 and the right-hand cells stay empty, so the radio buttons and the
    // table keep the same row numbers in both cases.
    if (i_iTarget == ReplaceTableModel::TARGET_NORMAL) {
        auto* box = new QGroupBox(LiteralLocalizer::getInstance().getString(L(BORDER_COLOR)));
        auto* row = new QHBoxLayout(box);
        row->addStretch(1);
        for (const char* name : {LBL_PROFILE_COLOR, PNL_PROFILE_COLOR, PNL_REPLACE_COLOR, LBL_REPLACE_COLOR})
            row->addWidget(i_mprCmp.getComponent(L(name)));
        row->addStretch(1);
        grid->addWidget(box, 0, 0, 1, 2);
        grid->addWidget(i_mprCmp.getComponent(L(BTN_ALL_SELECT)), 1, 1);
        grid->addWidget(i_mprCmp.getComponent(L(BTN_GET_VALUE)), 2, 1);
    }
    grid->addWidget(i_mprCmp.getComponent(L(RDO_IMAGE_USED)), 1, 0);
    grid->addWidget(i_mprCmp.getComponent(L(RDO_IMAGE_NOT_USED)), 2, 0);
    grid->setColumnStretch(0, 1);
    grid->addWidget(i_mprCmp.getComponent(L(TBL_REP)), 3, 0, 1, 2);
    grid->setRowStretch(3, 1);
}

QTableView* ReplaceTablePanel::_getTable() const
{
    auto* pane = dynamic_cast<cmn::TablePane*>(i_mprCmp.getComponent(L(TBL_REP)));
    return pane != nullptr ? pane->getTable() : nullptr;
}

QTableView* ReplaceTablePanel::getTable()
{
    return _getTable();
}

// Null until a ReplaceTableModel is set on the table. The constructor does not set one, so callers
// treat null as nothing to do.
ReplaceTableModel* ReplaceTablePanel::_getModel() const
{
    QTableView* table = _getTable();
    return table != nullptr ? dynamic_cast<ReplaceTableModel*>(table->model()) : nullptr;
}

// The rows come in the selection model's order, not sorted; a caller that needs the topmost row
// has to look for the minimum.
QList<int> ReplaceTablePanel::_selectedRows() const
{
    QList<int> rows;
    QTableView* table = _getTable();
    if (table == nullptr || table->selectionModel() == nullptr)
        return rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows << index.row();
    return rows;
}

// Callers test the result with isNull to tell a named spot colour from the rest. With 3 mapped to
// "Gold", 3 gives "Gold", while no spot, 0, a negative number and an unmapped 7 all give a null
// string.
QString ReplaceTablePanel::_spotName(const std::optional<qint32>& spot) const
{
    if (!spot || *spot <= 0)
        return QString();
    return i_sSpot_m.value(*spot);
}

// ------------------------------------------------------------------ from the owner

void ReplaceTablePanel::forceSetProperty(const std::shared_ptr<PropColorReplace>& set)
{
    i_propRep = set;
    // The buttons follow the new set at once; this method does not redraw the swatches, which
    // forceDisp does.
    _setEnabled();
}

void ReplaceTablePanel::forceSetReplaceInfo(const QMap<int, QString>& spotNames, const QMap<int, qint32>& spotValues,
                                            const std::set<qint32>& values)
{
    i_sSpot_m = spotNames;
    i_vlSpot_m = spotValues;
    i_vlKcmy_s = values;
}

void ReplaceTablePanel::forceSetSelecteReplaceInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy)
{
    i_idxSpot = spot;
    i_vlKcmy = kcmy;
    // With the flag cleared, the next selection event is passed on even if it names this same
    // colour; otherwise it would be dropped as already reported.
    i_bReported = false;
    _selectRow();
    _dispColorImage();
}

void ReplaceTablePanel::forceDisp()
{
    _selectRow();
    _dispColorImage();
}

void ReplaceTablePanel::forceReplaceDataClear()
{
    i_sSpot_m.clear();
    i_vlSpot_m.clear();
    i_vlKcmy_s.clear();
}

// ------------------------------------------------------------------ selection

void ReplaceTablePanel::_selectRow()
{
    QTableView* table = _getTable();
    ReplaceTableModel* model = _getModel();
    if (table == nullptr || model == nullptr || table->selectionModel() == nullptr)
        return;
    bool missing = false;
    {
        QMutexLocker guard(&model->getLock());
        const int index = model->getReplaceIndex(i_idxSpot, i_vlKcmy);
        // The selection is left alone when its topmost row is already the wanted one, so that
        // several selected rows are not reduced to one. With rows 4, 2 and 7 selected, index 2
        // changes nothing, while index 4 leaves row 4 alone selected.
        const QList<int> rows = _selectedRows();
        if (index >= 0 && !rows.isEmpty() && *std::min_element(rows.begin(), rows.end()) == index)
            return;
        if (index >= 0) {
            table->selectionModel()->clearSelection();
            table->selectRow(index);
            table->scrollTo(model->index(index, 0));
        } else {
            table->selectionModel()->clearSelection();
            // Just noted here and reported below, after the lock is released, so that the owner's
            // handling does not run with the model locked.
            missing = true;
        }
    }
    if (missing && i_mdtrRep != nullptr)
        i_mdtrRep->reportSelecteReplaceInfoChanged(i_idxSpot, i_vlKcmy, false);
}

void ReplaceTablePanel::_processTableSelectionChanged()
{
    if (i_iDisp == DSP_IMAGE_NOT_USED)
        return;
    ReplaceTableModel* model = _getModel();
    // An empty selection is ignored and the remembered colour stays, so _selectRow can still find
    // its row after the selection was cleared.
    const QList<int> rows = _selectedRows();
    if (model == nullptr || rows.isEmpty())
        return;
    std::optional<qint32> spot;
    std::optional<qint32> kcmy;
    // With several rows selected both values stay empty, which tells the owner that there is no
    // single colour.
    if (rows.size() == 1) {
        QMutexLocker guard(&model->getLock());
        if (const ReplaceInfo* info = model->getReplace(rows.first())) {
            spot = info->getSpot();
            kcmy = info->getKcmy();
        }
    }
    // Repeated events for one colour stop here. The flag is needed because an empty pair is also a
    // valid report: the first selection of several rows equals the initial empty values and still
    // has to go out.
    if (i_bReported && spot == i_idxSpot && kcmy == i_vlKcmy)
        return;
    // Stored before the owner is called, so that a call back into this panel already meets the new
    // colour.
    i_idxSpot = spot;
    i_vlKcmy = kcmy;
    i_bReported = true;
    if (i_mdtrRep != nullptr) {
        i_mdtrRep->reportSelecteReplaceInfo();
        i_mdtrRep->reportSelecteReplaceInfoChanged(spot, kcmy, true);
    }
    _dispColorImage();
}

void ReplaceTablePanel::_changeDisplayMode(int view)
{
    // Set before the selection is cleared, so that events caused by the clearing are judged by the
    // new view.
    i_iDisp = view;
    i_idxSpot.reset();
    i_vlKcmy.reset();
    i_bReported = false;
    QTableView* table = _getTable();
    if (table->selectionModel() != nullptr)
        table->selectionModel()->clearSelection();
    if (i_mdtrRep != nullptr) {
        // The owner first learns that no colour is selected and then that the view has changed.
        i_mdtrRep->reportSelecteReplaceInfoChanged(std::nullopt, std::nullopt, false);
        i_mdtrRep->reportChangeDisplayMode(view);
    }
    if (view == DSP_IMAGE_NOT_USED)
        table->setSelectionMode(QAbstractItemView::NoSelection);
    else
        table->setSelectionMode(i_iTarget == ReplaceTableModel::TARGET_NORMAL ? QAbstractItemView::ExtendedSelection
                                                                               : QAbstractItemView::SingleSelection);
    _dispColorImage();
}

void ReplaceTablePanel::_processTableHeaderClicked(int column)
{
    ReplaceTableModel* model = _getModel();
    if (model == nullptr || column < 0)
        return;
    {
        QMutexLocker guard(&model->getLock());
        model->sort(column);
    }
    // The sort moves rows but not the remembered colour, so its row is looked up again. This
    // stands outside the block because _selectRow takes the lock itself.
    _selectRow();
}

// ------------------------------------------------------------------ swatches

void ReplaceTablePanel::_setSwatch(const char* name, const QColor& color)
{
    if (QWidget* swatch = i_mprCmp.getComponent(L(name))) {
        // The colour is also kept as a property, so that the getters return it without reading the
        // style sheet. Its name() gives the form "#ff8000" that the sheet needs.
        swatch->setProperty("swatch", color);
        swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(color.name()));
    }
}

// White stands in where the panel has no swatch, as with targets other than TARGET_NORMAL.
QColor ReplaceTablePanel::getProfileSwatch() const
{
    QWidget* swatch = i_mprCmp.getComponent(L(PNL_PROFILE_COLOR));
    return swatch != nullptr ? swatch->property("swatch").value<QColor>() : QColor(Qt::white);
}

QColor ReplaceTablePanel::getReplaceSwatch() const
{
    QWidget* swatch = i_mprCmp.getComponent(L(PNL_REPLACE_COLOR));
    return swatch != nullptr ? swatch->property("swatch").value<QColor>() : QColor(Qt::white);
}

void ReplaceTablePanel::_dispColorImage()
{
    if (i_iTarget != ReplaceTableModel::TARGET_NORMAL)
        return;
    // Both swatches stay white unless exactly one row is selected and a colour is found for it.
    QColor profile(Qt::white);
    QColor replace(Qt::white);
    if (_selectedRows().size() == 1) {
        // The owner's colour takes precedence. Without one the packed KCMY value is shown, and a
        // spot colour that has neither stays white.
        std::optional<cmn::Cmyk> printed = i_mdtrRep != nullptr ? i_mdtrRep->reportGetProfileColor(i_idxSpot, i_vlKcmy)
                                                                : std::nullopt;
        if (printed)
            profile = rgbColor(BmfUtil::KcmyToRgb(ReplaceColors::packKcmy(*printed)));
        else if (i_vlKcmy)
            profile = rgbColor(BmfUtil::KcmyToRgb(*i_vlKcmy));
        if (i_propRep) {
            std::optional<QList<qint32>> amounts;
            const QString name = _spotName(i_idxSpot);
            try {
                // A named spot colour is looked up by name, any other by its KCMY value.
                if (!name.isNull())
                    amounts = i_propRep->getColorNameToInk(name);
                else if (i_vlKcmy)
                    amounts = i_propRep->getColorValueToInk(*i_vlKcmy);
            } catch (...) {
                // A damaged set: no replacement colour to show.
                SimpleExceptionHandler::getInstance().handleCurrentException();
            }
            // Black is at index 3 of the amounts, but packKcmy takes it first: 10, 20, 30, 40 is
            // packed as 40, 10, 20, 30. Inks beyond the fourth have no place in the packed value,
            // so 10, 20, 30, 40, 5 leaves the swatch white. The size test must come first, as
            // begin() + 4 is valid only with at least four amounts.
            if (amounts && amounts->size() >= 4
                && std::all_of(amounts->begin() + 4, amounts->end(), [](qint32 v) { return v == 0; }))
                replace = rgbColor(
                    BmfUtil::KcmyToRgb(BmfUtil::packKcmy(amounts->at(3), amounts->at(0), amounts->at(1), amounts->at(2))));
        }
    }
    _setSwatch(PNL_PROFILE_COLOR, profile);
    _setSwatch(PNL_REPLACE_COLOR, replace);
}

// ------------------------------------------------------------------ collections

void ReplaceTablePanel::_setEnabled()
{
    // Other targets have no such buttons, so there is nothing to look up or switch.
    if (i_iTarget != ReplaceTableModel::TARGET_NORMAL)
        return;
    bool all = false;
    bool get = false;
    // Selecting all needs a set and the view of used colours. Getting values also needs a selected
    // row whose spot name the owner accepts; one is enough, so the loop stops there.
    if (i_propRep && i_iDisp == DSP_IMAGE_USED) {
        all = true;
        if (ReplaceTableModel* model = _getModel(); model != nullptr && i_mdtrRep != nullptr) {
            QMutexLocker guard(&model->getLock());
            for (int row : _selectedRows()) {
                const ReplaceInfo* info = model->getReplace(row);
                const QString name = info != nullptr ? _spotName(info->getSpot()) : QString();
                if (!name.isNull() && i_mdtrRep->reportCheckCollectionColor(name)) {
                    get = true;
                    break;
                }
            }
        }
    }
    i_mprCmp.getComponent(L(BTN_ALL_SELECT))->setEnabled(all);
    i_mprCmp.getComponent(L(BTN_GET_VALUE))->setEnabled(get);
}

void ReplaceTablePanel::_selectAllCollectionColor()
{
    QTableView* table = _getTable();
    ReplaceTableModel* model = _getModel();
    if (model == nullptr || table->selectionModel() == nullptr)
        return;
    table->selectionModel()->clearSelection();
    if (i_mdtrRep != nullptr)
        i_mdtrRep->reportCancelSetup(std::nullopt);
    // The ranges are gathered under the lock and applied in one step after it, which makes one
    // selection change instead of one for each row.
    QItemSelection selection;
    {
        QMutexLocker guard(&model->getLock());
        for (int row = 0; row < model->size(); ++row) {
            const QString name = _spotName(model->getReplace(row)->getSpot());
            if (!name.isNull() && i_mdtrRep != nullptr && i_mdtrRep->reportCheckCollectionColor(name))
                selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
        }
    }
    table->selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void ReplaceTablePanel::_applyColorCollection()
{
    QTableView* table = _getTable();
    ReplaceTableModel* model = _getModel();
    if (model == nullptr || table->selectionModel() == nullptr)
        return;
    // Row numbers are noted before the import, because the owner's handling may change the table.
    // Taking column 0 alone gives one number for each selected row.
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selection().indexes())
        if (index.column() == 0)
            rows << index.row();
    QStringList names;
    {
        QMutexLocker guard(&model->getLock());
        for (int row : rows) {
            const ReplaceInfo* info = model->getReplace(row);
            const QString name = info != nullptr ? _spotName(info->getSpot()) : QString();
            // Names are passed on once each, in the order found: rows named "Gold", "Gold" and
            // "Sky" give "Gold" and "Sky".
            if (!name.isNull() && !names.contains(name))
                names << name;
        }
    }
    if (i_mdtrRep != nullptr)
        i_mdtrRep->reportCollectionImport(names);
    QItemSelection selection;
    // The noted rows are selected again by number. The model may have become shorter during the
    // import, so rows past its end are left out.
    for (int row : rows)
        if (row < model->size())
            selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
    table->selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// ------------------------------------------------------------------ events

void ReplaceTablePanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    // Exceptions are handled here because Qt does not support letting them pass through its event
    // delivery.
    try {
        if (source == nullptr)
            return;
        const QString name = source->objectName();
        if (name == QLatin1String(RDO_IMAGE_USED)) {
            _changeDisplayMode(DSP_IMAGE_USED);
            _setEnabled();
        } else if (name == QLatin1String(RDO_IMAGE_NOT_USED)) {
            _changeDisplayMode(DSP_IMAGE_NOT_USED);
            _setEnabled();
        } else if (name == QLatin1String(BTN_ALL_SELECT)) {
            _selectAllCollectionColor();
            _setEnabled();
        } else if (name == QLatin1String(BTN_GET_VALUE)) {
            _applyColorCollection();
        } else if (auto* header = dynamic_cast<QHeaderView*>(source)) {
            // The second press of a double click has a count above 1, so a double click sorts
            // once.
            if (event.getType() != cmn::ComponentEvent::MousePressed || event.getClickCount() > 1)
                return;
            const QPoint point = event.getPoint();
            const int column = header->logicalIndexAt(point);
            if (column < 0)
                return;
            // A press on a column's edge starts dragging the border, not a sort.
            const int left = header->sectionViewportPosition(column);
            const int right = left + header->sectionSize(column);
            // For a column that starts at 100 and is 80 wide, presses from 104 to 176 sort, and
            // those within 4 pixels of either edge do nothing here.
            if (point.x() - left < 4 || right - point.x() < 4)
                return;
            _processTableHeaderClicked(column);
        } else if (event.getType() == cmn::ComponentEvent::KeyReleased) {
            // Escape asks the owner to cancel without naming a colour; the row selection is not
            // touched here.
            if (auto* key = dynamic_cast<QKeyEvent*>(event.getEvent()); key != nullptr && key->key() == Qt::Key_Escape) {
                if (i_mdtrRep != nullptr)
                    i_mdtrRep->reportCancelSetup(std::nullopt);
                _setEnabled();
            }
        } else if (event.getType() == cmn::ComponentEvent::ValueChanged) {
            _processTableSelectionChanged();
            // Follows the selection handling because the get button depends on which rows are now
            // selected.
            _setEnabled();
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
