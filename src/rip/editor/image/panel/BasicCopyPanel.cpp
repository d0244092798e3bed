#include "rip/editor/image/panel/BasicCopyPanel.h"

#include "cmn/math/NumUtil.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfBasicMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rip {

BasicCopyPanel::BasicCopyPanel(IfBasicMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrBasic(mediator)
    , i_staImageEdit(state)
{
}

void BasicCopyPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    LengthSpinnerExPanelFactory& lengths = LengthSpinnerExPanelFactory::getInstance();
    i_spnCount = NumberSpinnerExFactory::getInstance().create(panelName(SPI_COUNT), this, 0, SPIN_COLUMNS);
    i_mprCmp.addComponent(i_spnCount);
    for (const char* label : {LBL_COUNT_UNIT, LBL_SCAN_SPACE, LBL_FEED_SPACE, LBL_SCAN_PITCH, LBL_FEED_PITCH})
        i_mprCmp.addComponent(labels.create(panelName(label)));
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create(
        {panelName(RDO_DUMMY), panelName(RDO_SPACE), panelName(RDO_PITCH)}, this);
    i_rdoDummy = dynamic_cast<cmn::StoppableRadioButton*>(group->button(0));
    i_rdoSpace = dynamic_cast<cmn::StoppableRadioButton*>(group->button(1));
    i_rdoPitch = dynamic_cast<cmn::StoppableRadioButton*>(group->button(2));
    for (QWidget* button : {static_cast<QWidget*>(i_rdoDummy), static_cast<QWidget*>(i_rdoSpace),
                            static_cast<QWidget*>(i_rdoPitch)})
        i_mprCmp.addComponent(button);
    i_spnScanSpace = lengths.create(panelName(SPI_SCAN_SPACE), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnFeedSpace = lengths.create(panelName(SPI_FEED_SPACE), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnScanPitch = lengths.create(panelName(SPI_SCAN_PITCH), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnFeedPitch = lengths.create(panelName(SPI_FEED_PITCH), this, SPIN_DECIMALS, SPIN_COLUMNS);
    for (QWidget* spinner : {static_cast<QWidget*>(i_spnScanSpace), static_cast<QWidget*>(i_spnFeedSpace),
                             static_cast<QWidget*>(i_spnScanPitch), static_cast<QWidget*>(i_spnFeedPitch)})
        i_mprCmp.addComponent(spinner);
}

void BasicCopyPanel::_layoutComponents()
{
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(panelName(name)); };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    auto* count = new QHBoxLayout();
    count->addWidget(i_spnCount, 1);
    count->addWidget(at(LBL_COUNT_UNIT));
    column->addLayout(count);
    i_boxInterval = new QGroupBox(LiteralLocalizer::getInstance().getString(panelName(BORDER_INTERVAL)));
    auto* grid = new QGridLayout(i_boxInterval);
    grid->addWidget(i_rdoSpace, 0, 0, 1, 4);
    grid->addWidget(at(LBL_SCAN_SPACE), 1, 0);
    grid->addWidget(i_spnScanSpace, 1, 1);
    grid->addWidget(at(LBL_FEED_SPACE), 1, 2);
    grid->addWidget(i_spnFeedSpace, 1, 3);
    grid->addWidget(i_rdoPitch, 2, 0, 1, 4);
    grid->addWidget(at(LBL_SCAN_PITCH), 3, 0);
    grid->addWidget(i_spnScanPitch, 3, 1);
    grid->addWidget(at(LBL_FEED_PITCH), 3, 2);
    grid->addWidget(i_spnFeedPitch, 3, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The hidden button lets the group show no choice.
    i_rdoDummy->setParent(i_boxInterval);
    i_rdoDummy->hide();
    column->addWidget(i_boxInterval);
}

void BasicCopyPanel::_stopListener()
{
    i_spnCount->stopListener();
    for (cmn::StoppableRadioButton* button : {i_rdoDummy, i_rdoSpace, i_rdoPitch})
        button->stopListener();
    for (AbLengthSpinnerExPanel* spinner : {i_spnScanSpace, i_spnFeedSpace, i_spnScanPitch, i_spnFeedPitch})
        spinner->stopListener();
}

void BasicCopyPanel::_startListener()
{
    i_spnCount->startListener();
    for (cmn::StoppableRadioButton* button : {i_rdoDummy, i_rdoSpace, i_rdoPitch})
        button->startListener();
    for (AbLengthSpinnerExPanel* spinner : {i_spnScanSpace, i_spnFeedSpace, i_spnScanPitch, i_spnFeedPitch})
        spinner->startListener();
}

void BasicCopyPanel::forceSetTarget(const image_panels::Job& one)
{
    i_strctEditJob = one;
}

void BasicCopyPanel::forceSetCopyCountLimit(double minimum, double maximum)
{
    i_spnCount->stopListener();
    i_spnCount->setMinimum(minimum);
    i_spnCount->setMaximum(maximum);
    i_spnCount->startListener();
}

namespace {

void setLimit(AbLengthSpinnerExPanel* spinner, double minimum, double maximum)
{
    spinner->stopListener();
    spinner->setMinimum(minimum);
    spinner->setMaximum(maximum);
    spinner->startListener();
}

} // namespace

void BasicCopyPanel::forceSetMarginScanLimit(double minimum, double maximum)
{
    setLimit(i_spnScanSpace, minimum, maximum);
}

void BasicCopyPanel::forceSetMarginFeedLimit(double minimum, double maximum)
{
    setLimit(i_spnFeedSpace, minimum, maximum);
}

void BasicCopyPanel::forceSetPitchScanLimit(double minimum, double maximum)
{
    setLimit(i_spnScanPitch, minimum, maximum);
    if (i_strctEditJob) {
        i_spnScanPitch->stopListener();
        i_spnScanPitch->setLength(i_strctEditJob->getEditParam()->getDuplicatePitchScan().value_or(0.0));
        i_spnScanPitch->startListener();
    }
    i_lmtPitch.scanMin = minimum;
    i_lmtPitch.scanMax = maximum;
}

void BasicCopyPanel::forceSetPitchFeedLimit(double minimum, double maximum)
{
    setLimit(i_spnFeedPitch, minimum, maximum);
    if (i_strctEditJob) {
        i_spnFeedPitch->stopListener();
        i_spnFeedPitch->setLength(i_strctEditJob->getEditParam()->getDuplicatePitchFeed().value_or(0.0));
        i_spnFeedPitch->startListener();
    }
    i_lmtPitch.feedMin = minimum;
    i_lmtPitch.feedMax = maximum;
}

void BasicCopyPanel::forceCheckPitch()
{
    if (!i_strctEditJob)
        return;
    BasicCopyRule::checkPitch(*i_strctEditJob, i_lmtPitch);
    _dispIntervals();
}

void BasicCopyPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_strctEditJob)
        return;
    const QString name = source->objectName();
    if (name == panelName(SPI_COUNT)) {
        _updateCount();
    } else if (name == panelName(RDO_SPACE)) {
        _updateWay(XmlEdit::IDX_DUP_WAY_MARGIN);
    } else if (name == panelName(RDO_PITCH)) {
        _updateWay(XmlEdit::IDX_DUP_WAY_PITCH);
    } else if (name == panelName(SPI_SCAN_SPACE) || name == panelName(SPI_FEED_SPACE)) {
        const bool scan = name == panelName(SPI_SCAN_SPACE);
        if (BasicCopyRule::setSpace(*i_strctEditJob, scan, (scan ? i_spnScanSpace : i_spnFeedSpace)->getLength())
            && i_mdtrBasic != nullptr)
            i_mdtrBasic->reportChangeCopyMargin();
    } else if (name == panelName(SPI_SCAN_PITCH) || name == panelName(SPI_FEED_PITCH)) {
        const bool scan = name == panelName(SPI_SCAN_PITCH);
        if (!BasicCopyRule::setPitch(*i_strctEditJob, scan, (scan ? i_spnScanPitch : i_spnFeedPitch)->getLength()))
            return;
        _dispIntervals();
        if (i_mdtrBasic != nullptr)
            i_mdtrBasic->reportChangeCopyPitch();
    }
}

void BasicCopyPanel::_updateCount()
{
    if (!BasicCopyRule::setCount(*i_strctEditJob, cmn::NumUtil::roundInt(i_spnCount->getNumber().toDouble())))
        return;
    if (i_mdtrBasic != nullptr)
        i_mdtrBasic->reportChangeCopyCount();
    _setEnabled();
}

void BasicCopyPanel::_updateWay(int way)
{
    if (!BasicCopyRule::setIntervalWay(*i_strctEditJob, way))
        return;
    BasicCopyRule::checkPitch(*i_strctEditJob, i_lmtPitch);
    _dispIntervals();
    if (i_mdtrBasic != nullptr)
        i_mdtrBasic->reportChangeCopyIntervalWay();
    _setEnabled();
}

void BasicCopyPanel::_dispIntervals()
{
    _stopListener();
    if (i_strctEditJob) {
        const XmlEdit& edit = *i_strctEditJob->getEditParam();
        i_spnScanSpace->setLength(edit.getDuplicateMarginScan().value_or(0.0));
        i_spnFeedSpace->setLength(edit.getDuplicateMarginFeed().value_or(0.0));
        i_spnScanPitch->setLength(edit.getDuplicatePitchScan().value_or(0.0));
        i_spnFeedPitch->setLength(edit.getDuplicatePitchFeed().value_or(0.0));
    } else {
        for (AbLengthSpinnerExPanel* spinner : {i_spnScanSpace, i_spnFeedSpace, i_spnScanPitch, i_spnFeedPitch})
            spinner->setValue(QVariant());
    }
    _startListener();
}

void BasicCopyPanel::forceDisp()
{
    _stopListener();
    if (i_strctEditJob) {
        const XmlEdit& edit = *i_strctEditJob->getEditParam();
        i_spnCount->setValue(double(edit.getDuplicateCount().value_or(1)));
        const std::optional<qint32> way = edit.getDuplicateIntervalWay();
        if (way == XmlEdit::IDX_DUP_WAY_MARGIN)
            i_rdoSpace->setChecked(true);
        else if (way == XmlEdit::IDX_DUP_WAY_PITCH)
            i_rdoPitch->setChecked(true);
        else
            i_rdoDummy->setChecked(true);
    } else {
        i_spnCount->setValue(QVariant());
        i_rdoDummy->setChecked(true);
    }
    _startListener();
    _dispIntervals();
    _setEnabled();
}

void BasicCopyPanel::_setEnabled()
{
    const int mode = i_staImageEdit.i_iEditMode;
    const int jobState = i_staImageEdit.i_iJobState;
    const bool usable = i_strctEditJob
                        && (jobState == ImageEditState::JOB_SINGLE || jobState == ImageEditState::JOB_PAGES)
                        && (mode == ImageEditState::EDIT_NORMAL || mode == ImageEditState::EDIT_DUPLICATE
                            || mode == ImageEditState::EDIT_COMPOSITE_WHITE);
    const XmlEdit* edit = i_strctEditJob ? i_strctEditJob->getEditParam().get() : nullptr;
    const bool copies = usable && edit->getDuplicateCount().value_or(1) > 1;
    const std::optional<qint32> way = edit ? edit->getDuplicateIntervalWay() : std::nullopt;
    const bool space = copies && way == XmlEdit::IDX_DUP_WAY_MARGIN;
    const bool pitch = copies && way == XmlEdit::IDX_DUP_WAY_PITCH;
    const auto enable = [this](const char* name, bool on) { i_mprCmp.getComponent(panelName(name))->setEnabled(on); };
    i_spnCount->setEnabled(usable);
    enable(LBL_COUNT_UNIT, usable);
    i_rdoSpace->setEnabled(copies);
    i_rdoPitch->setEnabled(copies);
    i_spnScanSpace->setEnabled(space);
    i_spnFeedSpace->setEnabled(space);
    enable(LBL_SCAN_SPACE, space);
    enable(LBL_FEED_SPACE, space);
    i_spnScanPitch->setEnabled(pitch);
    i_spnFeedPitch->setEnabled(pitch);
    enable(LBL_SCAN_PITCH, pitch);
    enable(LBL_FEED_PITCH, pitch);
}

} // namespace rip
