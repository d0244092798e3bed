/*
 * Shows the size and offsets of a print-area preset in spinners and writes an operator's entry
 * straight back into the preset. A widget event reaches update(), which finds the widget by its
 * object name, converts the entry, stores it and reports a change code to the PrintAreaGroup. The
 * preset and the converter are shared state: forceSetTarget() gives both the same preset before
 * anything is shown. The three final classes differ in their extra widgets, in what they enable
 * and in the events they take before the base sees them.
 */
#include "rip/editor/area/AbClipPanel.h"

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "cmn/widgets/GuidancePane.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/area/AbCoordinatesConverter.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/area/AbPrintAreaDelegator.h"
#include "rip/editor/area/PrintAreaGroup.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/port/PortControler.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbPropArea.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

constexpr int SPIN_DECIMALS = 2;
constexpr int SPIN_COLUMNS = 8;

// Creating, enabling, starting and stopping the spinners all loop over this list, so a spinner
// left out of it would miss every one of these steps.
const char* const SPINNERS[] = {AbClipPanel::SPI_SCAN, AbClipPanel::SPI_FEED, AbClipPanel::SPI_SCAN_OFFSET,
                                AbClipPanel::SPI_FEED_OFFSET};

} // namespace

AbClipPanel::AbClipPanel(PrintAreaGroup* mediator, const QString& name, QTabWidget* parentTab,
                         std::shared_ptr<AbCoordinatesConverter> converter, std::shared_ptr<AbInfArea> infArea)
    : AbTabablePanel(name, parentTab)
    , i_mdtrGroup(mediator)
    , i_cvtCoordinates(std::move(converter))
    , i_infArea(std::move(infArea))
{
}

// Gives null when the name belongs to a component of another type. The callers in these classes
// use the result unchecked, so call it only after _createComponents() and with a name from
// SPINNERS.
AbLengthSpinnerExPanel* AbClipPanel::getSpinner(const char* name) const
{
    return dynamic_cast<AbLengthSpinnerExPanel*>(i_mprCmp.getComponent(L(name)));
}

void AbClipPanel::_createComponents()
{
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_DEFAULT), this));
    LabelFactory& labels = LabelFactory::getInstance();
    for (const char* name : {LBL_SCAN, LBL_FEED, LBL_SCAN_OFFSET, LBL_FEED_OFFSET})
        i_mprCmp.addComponent(labels.create(L(name)));
    for (const char* name : SPINNERS)
        i_mprCmp.addComponent(LengthSpinnerExPanelFactory::getInstance().create(L(name), this, SPIN_DECIMALS, SPIN_COLUMNS));
}

// The default button takes the given row in column 1, and the pairs follow below it, label in
// column 0 and spinner in column 1. With row 2 and four pairs the button is in row 2, the pairs
// are in rows 3 to 6 and the stretch is in row 7. The list must alternate label and spinner; a
// last entry without a partner is ignored.
void AbClipPanel::_layoutPairs(QGridLayout* grid, int row, const QList<const char*>& pairs)
{
    // Tight rows: the tab fits under the table at the editor's size.
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_DEFAULT)), row++, 1, Qt::AlignRight);
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        grid->addWidget(i_mprCmp.getComponent(L(pairs[i])), row, 0);
        grid->addWidget(i_mprCmp.getComponent(L(pairs[i + 1])), row++, 1);
    }
    // The empty row after the last pair takes the spare height, which keeps the pairs together at
    // the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
}

void AbClipPanel::_layoutComponents()
{
    _layoutPairs(new QGridLayout(this), 0,
                 {LBL_SCAN, SPI_SCAN, LBL_FEED, SPI_FEED, LBL_SCAN_OFFSET, SPI_SCAN_OFFSET, LBL_FEED_OFFSET,
                  SPI_FEED_OFFSET});
}

// False without a preset too, so the widgets that depend on it are then disabled.
bool AbClipPanel::_isRemovable() const
{
    return i_propArea && i_propArea->getBoolean(L(AbPropArea::REMOVABLE));
}

double AbClipPanel::_get(const char* key) const
{
    return i_propArea ? i_propArea->getDouble(L(key)) : 0.0;
}

void AbClipPanel::_startListener()
{
    for (const char* name : SPINNERS)
        getSpinner(name)->startListener();
}

// Brackets the setLength() calls of _disp() together with _startListener(), so that a value the
// panel itself puts in is not taken for an entry of the operator.
void AbClipPanel::_stopListener()
{
    for (const char* name : SPINNERS)
        getSpinner(name)->stopListener();
}

// The converter must get the preset before _disp() runs, because the shown offsets are computed
// from the converter's own target, not from i_propArea. With a null preset _disp() leaves the old
// numbers standing and _setEnabled() turns the widgets off.
void AbClipPanel::forceSetTarget(const std::shared_ptr<AbPropArea>& area)
{
    i_propArea = area;
    if (i_cvtCoordinates)
        i_cvtCoordinates->setTarget(area);
    _disp();
    _setEnabled();
}

void AbClipPanel::forceDisp()
{
    _disp();
    _setEnabled();
}

// Sizes are shown as they are stored; offsets go through the converter, since the shown offset can
// differ from the stored one. update() relies on the same distinction when it looks for a change.
void AbClipPanel::_disp()
{
    if (!i_propArea || !i_cvtCoordinates)
        return;
    _stopListener();
    getSpinner(SPI_SCAN)->setLength(_get(AbPropArea::AREA_SCAN));
    getSpinner(SPI_FEED)->setLength(_get(AbPropArea::AREA_FEED));
    getSpinner(SPI_SCAN_OFFSET)->setLength(i_cvtCoordinates->CnvClipScanOffsetToDisp());
    getSpinner(SPI_FEED_OFFSET)->setLength(i_cvtCoordinates->CnvClipFeedOffsetToDisp());
    _startListener();
}

// Copies the stored size and offsets unconverted into another preset. The origin and the
// fixed-origin choice are not copied.
void AbClipPanel::forceReflectProperty(const std::shared_ptr<AbPropArea>& area)
{
    if (!i_propArea || !area)
        return;
    for (const char* key : {AbPropArea::AREA_SCAN, AbPropArea::AREA_FEED, AbPropArea::AREA_X, AbPropArea::AREA_Y})
        area->set(L(key), _get(key));
}

void AbClipPanel::_enableBase(bool on)
{
    i_mprCmp.getComponent(L(BTN_DEFAULT))->setEnabled(on);
    for (const char* name : SPINNERS)
        getSpinner(name)->setEnabled(on);
}

void AbClipPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (!i_propArea || !i_cvtCoordinates || source == nullptr)
        return;
    const QString name = source->objectName();
    AbCoordinatesConverter& cvt = *i_cvtCoordinates;
    // The reset writes several values in one go, so it is reported with IDX_NONE and not with the
    // code of a single entry.
    if (name == L(BTN_DEFAULT)) {
        if (i_infArea)
            cvt.CnvDefaultToValue(i_infArea->getValidMaxArea());
        i_mdtrGroup->reportChangePropValue(AbPrintAreaDelegator::IDX_NONE);
        return;
    }
    // A size is shown as stored, so it is compared with the stored value: 500 against a stored 500
    // does nothing, while 450 calls the converter with 500 and 450. The converter runs before
    // set() and so still finds the old size in the preset, which it needs when it moves the offset
    // and the origin along.
    const auto size = [&](const char* spinner, const char* key, bool scan, int code) {
        const double v = getSpinner(spinner)->getLength();
        const double stored = _get(key);
        if (v == stored)
            return;
        i_propArea->set(L(key), scan ? cvt.CnvClipScanToValue(stored, v) : cvt.CnvClipFeedToValue(stored, v));
        i_mdtrGroup->reportChangePropValue(code);
    };
    // An offset is compared with the shown value, because the stored one may be measured from a
    // different edge and would differ even when nothing was entered.
    const auto offset = [&](const char* spinner, const char* key, bool scan, int code) {
        const double v = getSpinner(spinner)->getLength();
        if (v == (scan ? cvt.CnvClipScanOffsetToDisp() : cvt.CnvClipFeedOffsetToDisp()))
            return;
        i_propArea->set(L(key), scan ? cvt.CnvClipScanOffsetToValue(v) : cvt.CnvClipFeedOffsetToValue(v));
        i_mdtrGroup->reportChangePropValue(code);
    };
    // The flag and the key must name the same axis: scan goes with AREA_X, feed with AREA_Y. The
    // code tells the receiver which value was entered and so which one has to be corrected.
    if (name == L(SPI_SCAN))
        size(SPI_SCAN, AbPropArea::AREA_SCAN, true, AbPrintAreaDelegator::IDX_CLIP_SCAN);
    else if (name == L(SPI_FEED))
        size(SPI_FEED, AbPropArea::AREA_FEED, false, AbPrintAreaDelegator::IDX_CLIP_FEED);
    else if (name == L(SPI_SCAN_OFFSET))
        offset(SPI_SCAN_OFFSET, AbPropArea::AREA_X, true, AbPrintAreaDelegator::IDX_CLIP_SCAN_OFFSET);
    else if (name == L(SPI_FEED_OFFSET))
        offset(SPI_FEED_OFFSET, AbPropArea::AREA_Y, false, AbPrintAreaDelegator::IDX_CLIP_FEED_OFFSET);
}

// ----- standard

void ClipPanel::_setEnabled()
{
    _enableBase(_isRemovable());
}

// ----- fixed origin

void FixOrgClipPanel::_createComponents()
{
    AbClipPanel::_createComponents();
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_FIX_ORG)));
    // The scan name is passed first, so button 0 is the scan button and button 1 the feed button.
    // Changing the order of the names would swap the two axes.
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create({L(RDO_FIX_ORG_SCAN), L(RDO_FIX_ORG_FEED)}, this);
    i_rdoScan = dynamic_cast<cmn::StoppableRadioButton*>(group->buttons().value(0));
    i_rdoFeed = dynamic_cast<cmn::StoppableRadioButton*>(group->buttons().value(1));
    i_mprCmp.addComponent(i_rdoScan);
    i_mprCmp.addComponent(i_rdoFeed);
}

// Rows 0 and 1 hold the radio buttons, so the widgets of the base start at row 2.
void FixOrgClipPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(i_mprCmp.getComponent(L(LBL_FIX_ORG)), 0, 0);
    grid->addWidget(i_rdoScan, 0, 1);
    grid->addWidget(i_rdoFeed, 1, 1);
    _layoutPairs(grid, 2,
                 {LBL_SCAN, SPI_SCAN, LBL_FEED, SPI_FEED, LBL_SCAN_OFFSET, SPI_SCAN_OFFSET, LBL_FEED_OFFSET,
                  SPI_FEED_OFFSET});
}

// The base method returns early without a preset or a converter, but that does not end this one,
// hence the second test before both are used.
void FixOrgClipPanel::_disp()
{
    AbClipPanel::_disp();
    if (!i_propArea || !i_cvtCoordinates)
        return;
    i_rdoScan->stopListener();
    i_rdoFeed->stopListener();
    // The fixed-origin mapping is its own inverse, so the call that makes a stored value also
    // makes the shown one. Only the scan key is read: a result other than 0 checks the scan
    // button, 0 checks the feed button.
    const bool scan = i_cvtCoordinates->CnvFixOrgToValue(i_propArea->getInteger(L(AbPropArea::FIX_ORG_SCAN))) != 0;
    (scan ? i_rdoScan : i_rdoFeed)->setChecked(true);
    i_rdoScan->startListener();
    i_rdoFeed->startListener();
}

// The offset of the centred axis follows from its size, so its spinner is locked and only the
// other axis can be moved. With scan centred, the scan offset is off and the feed offset is on.
// This must come after _enableBase(), which would turn both on again.
void FixOrgClipPanel::_setEnabled()
{
    const bool on = _isRemovable();
    _enableBase(on);
    i_rdoScan->setEnabled(on);
    i_rdoFeed->setEnabled(on);
    if (!on)
        return;
    const bool scanCentred = i_propArea->getInteger(L(AbPropArea::FIX_ORG_SCAN)) == AbPropArea::IDX_FIX_CENTER;
    getSpinner(SPI_SCAN_OFFSET)->setEnabled(!scanCentred);
    getSpinner(SPI_FEED_OFFSET)->setEnabled(scanCentred);
}

// Centres one axis and releases the other by storing 0 for it, so that a choice made here leaves
// one axis centred. Choosing the axis that is already centred writes and reports nothing. The
// caller has to make sure that there is a preset and a converter.
void FixOrgClipPanel::_choose(bool scan)
{
    const qint32 v = i_cvtCoordinates->CnvFixOrgToValue(AbPropArea::IDX_FIX_CENTER);
    const char* chosen = scan ? AbPropArea::FIX_ORG_SCAN : AbPropArea::FIX_ORG_FEED;
    const char* other = scan ? AbPropArea::FIX_ORG_FEED : AbPropArea::FIX_ORG_SCAN;
    if (i_propArea->getInteger(L(chosen)) == v)
        return;
    i_propArea->set(L(chosen), v);
    i_propArea->set(L(other), qint32(0));
    i_mdtrGroup->reportChangePropValue(AbPrintAreaDelegator::IDX_FIX_ORG);
}

// The radio buttons are handled here when there is a preset and a converter; every other event
// goes on to the base, which knows the default button and the spinners.
void FixOrgClipPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source != nullptr && i_propArea && i_cvtCoordinates) {
        if (source->objectName() == L(RDO_FIX_ORG_SCAN)) {
            _choose(true);
            return;
        }
        if (source->objectName() == L(RDO_FIX_ORG_FEED)) {
            _choose(false);
            return;
        }
    }
    AbClipPanel::update(source, event);
}

// ----- detection

void DetectClipPanel::_createComponents()
{
    AbClipPanel::_createComponents();
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_GET_AREA), this));
}

// Both buttons share row 0, this one in column 0 and the default button in column 1. The offset
// widgets are hidden and not left out, because _disp() and the listener loops of the base still
// reach for them by name.
void DetectClipPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(i_mprCmp.getComponent(L(BTN_GET_AREA)), 0, 0, Qt::AlignRight);
    _layoutPairs(grid, 0, {LBL_SCAN, SPI_SCAN, LBL_FEED, SPI_FEED});
    for (const char* name : {LBL_SCAN_OFFSET, SPI_SCAN_OFFSET, LBL_FEED_OFFSET, SPI_FEED_OFFSET})
        i_mprCmp.getComponent(L(name))->hide();
}

// Taking the area from the printer needs a removable preset and also a port whose status is
// active. The hidden offset spinners are left alone, so _enableBase() is not used.
void DetectClipPanel::_setEnabled()
{
    const bool on = _isRemovable();
    i_mprCmp.getComponent(L(BTN_DEFAULT))->setEnabled(on);
    getSpinner(SPI_SCAN)->setEnabled(on);
    getSpinner(SPI_FEED)->setEnabled(on);
    const PortControler* port = EditorControler::getInstance().getPortControler();
    i_mprCmp.getComponent(L(BTN_GET_AREA))->setEnabled(on && port != nullptr && port->isStatusActive());
}

// Reads the detected size from a refreshed printer status, writes the lengths that differ and
// reports them together. It ends without a message when there is no status controller or no
// status. update() calls it only with a preset and a converter in place.
void DetectClipPanel::_getArea()
{
    EditorControler& editor = EditorControler::getInstance();
    AbPrnStatControler* stat = editor.getPrnStatControler();
    if (stat == nullptr)
        return;
    AbJobEditor* window = editor.getJobEditor();
    const AbPrnStat* status = stat->getRefreshStatus(window ? static_cast<QWidget*>(window->getGuidance()) : nullptr);
    if (status == nullptr)
        return;
    const qint64 s = status->getScan();
    const qint64 f = status->getFeed();
    MsgLocalizer& msg = MsgLocalizer::getInstance();
    // A feed of -1 is let through, as it stands for the largest length further down; a negative
    // scan or a feed below -1 is refused before anything is written.
    if (s < 0 || f < -1) {
        editor.showError(msg.getString(L("EJ0_EDT300_PRINT_AREA_WRONG")));
        return;
    }
    editor.showQuietInfo(msg.getString(L("IJ0_EDT301_PRINT_AREA_GOTTEN")));
    bool changed = false;
    const double w = _get(AbPropArea::AREA_SCAN);
    // As with a typed size, the converter gets the old and the new length before the new one is
    // stored, so that it can adjust the offset and origin.
    if (double(s) != w) {
        i_propArea->set(L(AbPropArea::AREA_SCAN), i_cvtCoordinates->CnvClipScanToValue(w, double(s)));
        changed = true;
    }
    // With a largest length of 1000, a feed of -1 becomes 1000, while a feed of 700 stays 700.
    const double l = f == -1 && i_infArea ? i_infArea->getMaxArea().getHeight() : double(f);
    const double h = _get(AbPropArea::AREA_FEED);
    if (l != h) {
        i_propArea->set(L(AbPropArea::AREA_FEED), i_cvtCoordinates->CnvClipFeedToValue(h, l));
        changed = true;
    }
    // One report covers both axes; IDX_CLIP_SIZE has scan and feed corrected in the same pass.
    // Equal sizes cause no report.
    if (changed)
        i_mdtrGroup->reportChangePropValue(AbPrintAreaDelegator::IDX_CLIP_SIZE);
}

// The click is used up here even without a preset, so it never reaches the base.
void DetectClipPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source != nullptr && source->objectName() == L(BTN_GET_AREA)) {
        if (i_propArea && i_cvtCoordinates)
            _getArea();
        return;
    }
    AbClipPanel::update(source, event);
}

} // namespace rip
