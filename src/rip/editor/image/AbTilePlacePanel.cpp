/*
 * Shows and edits how the tiles of a job are placed: two check boxes held in the job's edit
 * parameters, and an alignment policy and two margins held in the place parameter. Binding a
 * target only stores the two shared pointers; the display step then copies their values into the
 * widgets with the listeners stopped. An operator's change travels the other way: the event
 * dispatcher picks a handler by its source, and the value is written back only if it differs. The
 * free location flag governs whether the alignment, margin and rearrange controls can be used at
 * all.
 */
#include "rip/editor/image/AbTilePlacePanel.h"

#include "cmn/math/DimDouble.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/editor/image/TilePlaceParam.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace rip {

using K = TilePanelKit;

AbTilePlacePanel::AbTilePlacePanel(const QString& name) : AbMappablePanel(name) {}

void AbTilePlacePanel::_createComponents()
{
    CheckBoxFactory& boxes = CheckBoxFactory::getInstance();
    i_chkEvenReverse = boxes.create(K::L(CHK_EVEN_REVERSE), this);
    i_chkFreeLocation = boxes.create(K::L(CHK_FREE_LOCATION), this);
    // The labels get no member of their own, so registering them here is what lets
    // _layoutComponents find them again by name.
    for (const char* label : {LBL_ALIGN, LBL_MARGIN_SCAN, LBL_MARGIN_FEED})
        i_mprCmp.addComponent(LabelFactory::getInstance().create(K::L(label)));
    const LiteralLocalizer& literal = LiteralLocalizer::getInstance();
    // Row order matters: row 0 is nest and row 1 is sequential, and both forceDisp and
    // _updateAlignPolicy rely on these numbers.
    i_cmbAlign = ComboBoxFactory::getInstance().create(
        K::L(CMB_ALIGN), this, ALIGN_ROWS, {literal.getString(K::L(ALIGN_NEST)), literal.getString(K::L(ALIGN_SEQUENTIAL))},
        0);
    i_spnMarginScan = K::spinner(SPI_MARGIN_SCAN, this);
    i_spnMarginFeed = K::spinner(SPI_MARGIN_FEED, this);
    i_btnRearrange = ButtonFactory::getInstance().create(K::L(BTN_REARRANGE), this);
    for (QWidget* w : std::initializer_list<QWidget*>{i_chkEvenReverse, i_chkFreeLocation, i_cmbAlign, i_spnMarginScan,
                                                      i_spnMarginFeed, i_btnRearrange})
        i_mprCmp.addComponent(w);
}

void AbTilePlacePanel::_layoutComponents()
{
    i_grid = new QGridLayout(this);
    i_grid->setContentsMargins(2, 2, 2, 2);
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(K::L(name)); };
    i_grid->addWidget(i_chkEvenReverse, 0, 0, 1, 2);
    i_grid->addWidget(i_chkFreeLocation, 1, 0, 1, 2);
    i_grid->addWidget(at(LBL_ALIGN), 2, 0);
    i_grid->addWidget(i_cmbAlign, 2, 1);
    i_grid->addWidget(at(LBL_MARGIN_SCAN), 3, 0);
    i_grid->addWidget(i_spnMarginScan, 3, 1);
    i_grid->addWidget(at(LBL_MARGIN_FEED), 4, 0);
    i_grid->addWidget(i_spnMarginFeed, 4, 1);
    i_grid->addWidget(i_btnRearrange, 5, 1, Qt::AlignRight);
    i_grid->setColumnStretch(1, 1);
}

// The rearrange button is left out, since the panel never sets a value on it that could be
// mistaken for input.
void AbTilePlacePanel::_startListener()
{
    i_chkEvenReverse->startListener();
    i_chkFreeLocation->startListener();
    i_cmbAlign->startListener();
    i_spnMarginScan->startListener();
    i_spnMarginFeed->startListener();
}

void AbTilePlacePanel::_stopListener()
{
    i_chkEvenReverse->stopListener();
    i_chkFreeLocation->stopListener();
    i_cmbAlign->stopListener();
    i_spnMarginScan->stopListener();
    i_spnMarginFeed->stopListener();
}

// Either pointer may be null, and the widgets keep their old contents until forceDisp runs.
void AbTilePlacePanel::forceSetTarget(const std::shared_ptr<EditJobStructure>& job,
                                      const std::shared_ptr<TilePlaceParam>& place)
{
    i_strctEditJob = job;
    i_prmTilePlace = place;
}

// The listener is paused so that a value shifted by the new range is not taken for the operator's
// edit. It is running on return whatever its state before, so a call placed between _stopListener
// and _startListener would end that pause early for this spinner.
void AbTilePlacePanel::forceSetMarginScanLimit(double min, double max)
{
    i_spnMarginScan->stopListener();
    i_spnMarginScan->setMinimum(min);
    i_spnMarginScan->setMaximum(max);
    i_spnMarginScan->startListener();
}

void AbTilePlacePanel::forceSetMarginFeedLimit(double min, double max)
{
    i_spnMarginFeed->stopListener();
    i_spnMarginFeed->setMinimum(min);
    i_spnMarginFeed->setMaximum(max);
    i_spnMarginFeed->startListener();
}

void AbTilePlacePanel::forceDisp()
{
    K::guard([this] {
        _stopListener();
        // With no place parameter the combo box keeps the row it had.
        if (i_prmTilePlace)
            i_cmbAlign->setCurrentIndex(i_prmTilePlace->getAlignPolicy() == TilePlaceParam::IDX_PLCY_SEQUENTIAL ? 1 : 0);
        const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
        if (edit) {
            i_chkEvenReverse->setChecked(edit->getTileReverseEvenColumn().value_or(false));
            i_chkFreeLocation->setChecked(edit->getTileFreeLocation().value_or(false));
            // With a job but no place parameter, the spinners show the lengths of a
            // default-constructed DimDouble instead of being emptied.
            const cmn::DimDouble margin = i_prmTilePlace ? i_prmTilePlace->getMargin() : cmn::DimDouble();
            i_spnMarginScan->setLength(margin.getWidth());
            i_spnMarginFeed->setLength(margin.getHeight());
        } else {
            i_chkEvenReverse->setChecked(false);
            i_chkFreeLocation->setChecked(false);
            K::empty(i_spnMarginScan);
            K::empty(i_spnMarginFeed);
        }
        _startListener();
        _setEnabled();
    });
}

void AbTilePlacePanel::_setEnabled()
{
    const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
    i_chkEvenReverse->setEnabled(edit != nullptr);
    i_chkFreeLocation->setEnabled(edit != nullptr);
    // The flag is read from the job, not from the check box, so a stored change must come before
    // this call to take effect. An absent flag counts as off.
    const bool free = edit && edit->getTileFreeLocation().value_or(false);
    for (QWidget* w : std::initializer_list<QWidget*>{i_cmbAlign, i_spnMarginScan, i_spnMarginFeed, i_btnRearrange})
        w->setEnabled(free);
}

// Returns true only if the job was changed, which tells the caller whether there is anything to
// follow up. With the flag absent and the box unchecked, both sides compare as false, so nothing
// is written and the flag stays absent.
bool AbTilePlacePanel::_storeEvenReverse()
{
    if (!i_strctEditJob)
        return false;
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const bool on = i_chkEvenReverse->isChecked();
    if (edit.getTileReverseEvenColumn().value_or(false) == on)
        return false;
    edit.setTileReverseEvenColumn(on);
    return true;
}

bool AbTilePlacePanel::_storeFreeLocation()
{
    if (!i_strctEditJob)
        return false;
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const bool on = i_chkFreeLocation->isChecked();
    if (edit.getTileFreeLocation().value_or(false) == on)
        return false;
    edit.setTileFreeLocation(on);
    return true;
}

void AbTilePlacePanel::_updateAlignPolicy()
{
    if (!i_prmTilePlace)
        return;
    // Any row but 1 gives nest, including the -1 of a combo box without a selection.
    const qint32 policy =
        i_cmbAlign->currentIndex() == 1 ? TilePlaceParam::IDX_PLCY_SEQUENTIAL : TilePlaceParam::IDX_PLCY_NEST;
    if (policy != i_prmTilePlace->getAlignPolicy())
        i_prmTilePlace->setAlignPolicy(policy);
}

void AbTilePlacePanel::_updateMarginScan()
{
    if (!i_prmTilePlace)
        return;
    // Scan and feed margins are stored as one pair, so the pair is fetched, its width replaced and
    // the whole set again. With a margin of 5 by 3 and 8 in the spinner, 8 by 3 is written and the
    // feed margin survives.
    cmn::DimDouble margin = i_prmTilePlace->getMargin();
    const double v = i_spnMarginScan->getLength();
    if (margin.getWidth() == v)
        return;
    margin.setWidth(v);
    i_prmTilePlace->setMargin(margin);
}

void AbTilePlacePanel::_updateMarginFeed()
{
    if (!i_prmTilePlace)
        return;
    cmn::DimDouble margin = i_prmTilePlace->getMargin();
    const double v = i_spnMarginFeed->getLength();
    // The comparison is exact, so even the smallest difference is written.
    if (margin.getHeight() == v)
        return;
    margin.setHeight(v);
    i_prmTilePlace->setMargin(margin);
}

// Check boxes, combo box and button are recognised by pointer, the two spinners by object name, so
// those names must match the constants they were created with. A source not known here goes to the
// base class.
void AbTilePlacePanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    K::guard([&] {
        // Must come first, because the name comparisons below dereference the source.
        if (source == nullptr)
            return;
        if (source == i_chkEvenReverse)
            _updateEvenReverse();
        else if (source == i_chkFreeLocation)
            _updateFreeLocation();
        else if (source == i_cmbAlign)
            _updateAlignPolicy();
        else if (source->objectName() == K::L(SPI_MARGIN_SCAN))
            _updateMarginScan();
        else if (source->objectName() == K::L(SPI_MARGIN_FEED))
            _updateMarginFeed();
        else if (source == i_btnRearrange)
            _pressRearrange();
        else
            AbMappablePanel::update(source, event);
    });
}

} // namespace rip
