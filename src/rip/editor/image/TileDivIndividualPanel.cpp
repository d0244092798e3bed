/*
 * Shows and edits the width of one column and the height of one row of the job's tile grid, each
 * picked by an index. Events reach update, which tells them apart by object name: a spinner hands
 * its size to TileEntryRules and the resulting reports to the mediator, an arrow moves the index
 * and refreshes size and buttons. Sizes and counts live in the job's XmlEdit; the panel itself
 * keeps the indexes, the last directions and the size limit.
 */
#include "rip/editor/image/TileDivIndividualPanel.h"

#include "cmn/math/RectDouble.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TileEntryRules.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace rip {

using K = TilePanelKit;

// Notes typed keys and acts on the release of Enter. The press of Enter carries text and sets the
// flag too, so what gets ignored is a release whose press went to another widget, with nothing
// typed here since. Returning false lets the field still handle the key.
bool TileDivIndividualPanel::TileDivKeyAdapter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (!static_cast<QKeyEvent*>(event)->text().isEmpty())
            i_bTyped = true;
    } else if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Auto-repeat sends releases while the key is held down; skipping them moves the focus
        // once, at the real release.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && i_bTyped && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            i_bTyped = false;
            i_pnlThis->_enterReleased(watched == i_pnlThis->i_spnScan->getTextField() ||
                                      watched == i_pnlThis->i_spnScan->getSpinner());
        }
    }
    return false;
}

TileDivIndividualPanel::TileDivIndividualPanel(IfTileMediator* mediator, const QString& name)
    : AbMappablePanel(name), i_mdtrTile(mediator), i_mmMinTile(LimitLiteral::MIN_TILE_SIZE)
{}

void TileDivIndividualPanel::_createComponents()
{
    for (const char* label : {LBL_SCAN, LBL_FEED})
        i_mprCmp.addComponent(LabelFactory::getInstance().create(K::L(label)));
    i_spnScan = K::spinner(SPI_SCAN, this);
    i_spnFeed = K::spinner(SPI_FEED, this);
    ButtonFactory& buttons = ButtonFactory::getInstance();
    i_btnLeft = buttons.create(K::L(BTN_LEFT), this);
    i_btnRight = buttons.create(K::L(BTN_RIGHT), this);
    i_btnTop = buttons.create(K::L(BTN_TOP), this);
    i_btnBottom = buttons.create(K::L(BTN_BOTTOM), this);
    for (QWidget* w : std::initializer_list<QWidget*>{i_spnScan, i_spnFeed, i_btnLeft, i_btnRight, i_btnTop, i_btnBottom})
        i_mprCmp.addComponent(w);
    // A child of the panel, so Qt deletes it with the panel; both spinners share the adapter and
    // its typed flag.
    i_lsnrKey = new TileDivKeyAdapter(this);
    // The spinner takes the focus for its field; keys reach either, never both.
    for (AbLengthSpinnerExPanel* s : {i_spnScan, i_spnFeed}) {
        s->getSpinner()->installEventFilter(i_lsnrKey);
        s->getTextField()->installEventFilter(i_lsnrKey);
    }
}

void TileDivIndividualPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_mprCmp.getComponent(K::L(LBL_SCAN)), 0, 0);
    grid->addWidget(i_btnLeft, 0, 1);
    grid->addWidget(i_spnScan, 0, 2);
    grid->addWidget(i_btnRight, 0, 3);
    grid->addWidget(i_mprCmp.getComponent(K::L(LBL_FEED)), 1, 0);
    grid->addWidget(i_btnTop, 1, 1);
    grid->addWidget(i_spnFeed, 1, 2);
    grid->addWidget(i_btnBottom, 1, 3);
    grid->setColumnStretch(2, 1);
}

// Number of columns or rows, 0 without a job or a stored division. The clamp bounds the stored
// value; a count of 3 allows indexes 0 to 2.
int TileDivIndividualPanel::_count(bool scan) const
{
    const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
    if (!edit)
        return 0;
    return std::clamp(int((scan ? edit->getTileScanDivision() : edit->getTileFeedDivision()).value_or(0)), 0,
                      int(XmlEdit::MAX_TILE_DIV));
}

void TileDivIndividualPanel::forceDisp()
{
    K::guard([this] {
        _showSize(true);
        _showSize(false);
        _setEnabled();
    });
}

// Shows the size at the current index or empties the spinner. With 2 columns, index 2 gives an
// empty field, while an existing entry without a value shows as 0.
void TileDivIndividualPanel::_showSize(bool scan)
{
    AbLengthSpinnerExPanel* spinner = scan ? i_spnScan : i_spnFeed;
    const int index = scan ? i_iScanIndex : i_iFeedIndex;
    const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
    const XmlEdit::DoubleArrayRef sizes =
        edit ? (scan ? edit->getTileScanPositions() : edit->getTileFeedPositions()) : nullptr;
    if (edit && index < _count(scan) && sizes && index < sizes->size())
        K::showLength(spinner, sizes->at(index).value_or(0.0));
    else
        K::empty(spinner);
}

void TileDivIndividualPanel::_setEnabled()
{
    const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
    const XmlEdit::RectRef work = edit ? edit->getTileWorkSize() : nullptr;
    const bool workSet = work && work->getWidth() > 0 && work->getHeight() > 0;
    // A positive work area enables the field even while the count is 0, so a size can be entered
    // before there is a division.
    i_spnScan->setEnabled(edit && (_count(true) > 0 || workSet));
    i_spnFeed->setEnabled(edit && (_count(false) > 0 || workSet));
    _setButtonsEnabled(true);
    _setButtonsEnabled(false);
}

// Index 0 is the right-most column or bottom row, so left and top count up. With 3 columns, index
// 0 enables only left, 1 both, 2 only right.
void TileDivIndividualPanel::_setButtonsEnabled(bool scan)
{
    const bool job = i_strctEditJob != nullptr;
    const int index = scan ? i_iScanIndex : i_iFeedIndex;
    (scan ? i_btnLeft : i_btnTop)->setEnabled(job && index < _count(scan) - 1);
    (scan ? i_btnRight : i_btnBottom)->setEnabled(job && index > 0);
}

// Sets the index from outside without reporting it back to the mediator. An index past the count
// shows an empty spinner. The same index refreshes nothing, so changed sizes need forceDisp.
void TileDivIndividualPanel::forceSetScanDivIndex(int index)
{
    K::guard([&] {
        if (index == i_iScanIndex)
            return;
        i_iScanIndex = index;
        _setButtonsEnabled(true);
        _showSize(true);
    });
}

void TileDivIndividualPanel::forceSetFeedDivIndex(int index)
{
    K::guard([&] {
        if (index == i_iFeedIndex)
            return;
        i_iFeedIndex = index;
        _setButtonsEnabled(false);
        _showSize(false);
    });
}

void TileDivIndividualPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    K::guard([&] {
        const QString name = source != nullptr ? source->objectName() : QString();
        if (!i_strctEditJob)
            return;
        if (name == K::L(SPI_SCAN))
            _changeSize(true);
        else if (name == K::L(SPI_FEED))
            _changeSize(false);
        else if (name == K::L(BTN_LEFT))
            _step(true, +1, IDX_LEFT);
        else if (name == K::L(BTN_RIGHT))
            _step(true, -1, IDX_RIGHT);
        else if (name == K::L(BTN_TOP))
            _step(false, +1, IDX_TOP);
        else if (name == K::L(BTN_BOTTOM))
            _step(false, -1, IDX_BOTTOM);
        else
            AbMappablePanel::update(source, event);
    });
}

// The rules may alter shown, which starts as the typed size; only then is the spinner rewritten.
// The job must have edit parameters, as they are dereferenced here.
void TileDivIndividualPanel::_changeSize(bool scan)
{
    AbLengthSpinnerExPanel* spinner = scan ? i_spnScan : i_spnFeed;
    const double typed = spinner->getLength();
    double shown = typed;
    const QList<TileEntryRules::Report> reports = TileEntryRules::enterDivSize(
        *i_strctEditJob->getEditParam(), scan, scan ? i_iScanIndex : i_iFeedIndex, typed, i_mmMinTile, &shown);
    if (shown != typed)
        K::showLength(spinner, shown);
    if (i_mdtrTile == nullptr)
        return;
    for (TileEntryRules::Report r : reports)
        r == TileEntryRules::Report::SCAN_INTERVAL ? i_mdtrTile->reportChangeScanDivInterval()
                                                   : i_mdtrTile->reportChangeFeedDivInterval();
}

// A step past either end changes nothing: with 3 columns, index 2 and delta +1 give 3, above the
// last index 2. Otherwise the direction is remembered for _enterReleased and the field regains the
// focus.
void TileDivIndividualPanel::_step(bool scan, int delta, int direction)
{
    int& index = scan ? i_iScanIndex : i_iFeedIndex;
    const int moved = index + delta;
    if (moved < 0 || moved > _count(scan) - 1)
        return;
    index = moved;
    _setButtonsEnabled(scan);
    _showSize(scan);
    if (i_mdtrTile != nullptr)
        scan ? i_mdtrTile->reportChangeScanDivIndex(index) : i_mdtrTile->reportChangeFeedDivIndex(index);
    (scan ? i_iScanDirection : i_iFeedDirection) = direction;
    (scan ? i_spnScan : i_spnFeed)->getTextField()->setFocus(Qt::OtherFocusReason);
}

void TileDivIndividualPanel::_enterReleased(bool scan)
{
    K::guard([&] {
        QPushButton* first = scan ? i_btnLeft : i_btnTop;
        QPushButton* second = scan ? i_btnRight : i_btnBottom;
        if (!first->isEnabled() && !second->isEnabled())
            return;
        int& remembered = scan ? i_iScanDirection : i_iFeedDirection;
        const int firstIdx = scan ? IDX_LEFT : IDX_TOP;
        const int secondIdx = scan ? IDX_RIGHT : IDX_BOTTOM;
        QPushButton* button = remembered == firstIdx ? first : second;
        // At the left-most column the left button is disabled, so IDX_LEFT becomes IDX_RIGHT and
        // stays remembered for the next Enter. The check above ensures that the other button is
        // enabled.
        if (!button->isEnabled()) {
            remembered = remembered == firstIdx ? secondIdx : firstIdx;
            button = remembered == firstIdx ? first : second;
        }
        button->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace rip
