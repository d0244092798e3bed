/*
 * Reads a register mark's position from the printer, keeps it with its state, and moves the
 * selected job onto it on request. Button events arrive in update, which picks the action by
 * object name. _readMark stores state and point, _setEnabled decides from job, mode and port what
 * may be used, and _arrange acts only on a mark in the normal state. Results go to the mediator,
 * which may be null. The components must be created before the layout, listener, limit or display
 * methods run, as these use the spinners and buttons directly.
 */
#include "rip/editor/image/posadj/PosAdjRegisterMarkPanel.h"

#include "cmn/math/DimDouble.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/image/IfPosAdjRegisterMarkMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/posadj/PosAdjRule.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/port/PortControler.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>


namespace rip {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

// The state starts as none, so arranging does nothing until a mark has been read.
PosAdjRegisterMarkPanel::PosAdjRegisterMarkPanel(IfPosAdjRegisterMarkMediator* mediator, const ImageEditState& state,
                                                 const QString& name)
    : AbMappablePanel(name)
    , i_mdtrPosAdjRegMark(mediator)
    , i_staImageEdit(state)
    , i_infArea(PosAdjRule::tableInformation())
    , i_iRegMarkState(PosAdjRule::REG_MARK_STATE_NONE)
    , i_ptRegMark(0.0, 0.0)
{
}

void PosAdjRegisterMarkPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    i_btnGet = ButtonFactory::getInstance().create(latin(BTN_GET_POSITION), this);
    i_btnArrange = ButtonFactory::getInstance().create(latin(BTN_ARRANGE), this);
    i_mprCmp.addComponent(i_btnGet);
    i_mprCmp.addComponent(i_btnArrange);
    for (const char* label : {LBL_JOB_REG_MARK, LBL_SCAN, LBL_FEED})
        i_mprCmp.addComponent(labels.create(latin(label)));
    LengthSpinnerExPanelFactory& lengths = LengthSpinnerExPanelFactory::getInstance();
    i_spnScan = lengths.create(latin(SPI_SCAN), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnFeed = lengths.create(latin(SPI_FEED), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_mprCmp.addComponent(i_spnScan);
    i_mprCmp.addComponent(i_spnFeed);
    // The spinners are silent while they get their starting value, so that 0 is not taken for an
    // entry by the user.
    _stopListener();
    i_spnScan->setLength(0.0);
    i_spnFeed->setLength(0.0);
    _startListener();
}

void PosAdjRegisterMarkPanel::_layoutComponents()
{
    // The labels are not held in members, so they are looked up by the name under which they were
    // registered.
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(latin(name)); };
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_btnGet, 0, 0, 1, 2);
    grid->addWidget(at(LBL_JOB_REG_MARK), 1, 0, 1, 2);
    grid->addWidget(at(LBL_SCAN), 2, 0);
    grid->addWidget(i_spnScan, 2, 1);
    grid->addWidget(at(LBL_FEED), 3, 0);
    grid->addWidget(i_spnFeed, 3, 1);
    grid->addWidget(i_btnArrange, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

void PosAdjRegisterMarkPanel::_startListener()
{
    i_spnScan->startListener();
    i_spnFeed->startListener();
}

void PosAdjRegisterMarkPanel::_stopListener()
{
    i_spnScan->stopListener();
    i_spnFeed->stopListener();
}

void PosAdjRegisterMarkPanel::forceSetJobRegMarkOffsetLimit(double minimum, double maximum)
{
    // Listening pauses while the limits change, so that the panel's own adjustment does not count
    // as an entry.
    _stopListener();
    for (AbLengthSpinnerExPanel* spinner : {i_spnScan, i_spnFeed}) {
        spinner->setMinimum(minimum);
        spinner->setMaximum(maximum);
    }
    _startListener();
}

void PosAdjRegisterMarkPanel::forceSetTarget(const image_panels::Job& one, const image_panels::Area& area)
{
    // Only stores the target. Buttons and spinners follow at the next _setEnabled, for instance
    // through forceDisp, and a mark already read is kept for the new job.
    i_strctEditJob = one;
    i_prmArea = area;
}

void PosAdjRegisterMarkPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    // The names must equal those given to the buttons at creation; an event from another source is
    // ignored.
    const QString name = source->objectName();
    if (name == QLatin1String(BTN_GET_POSITION))
        _readMark();
    else if (name == QLatin1String(BTN_ARRANGE))
        _arrange();
}

void PosAdjRegisterMarkPanel::_readMark()
{
    // Without table information there is no range to check the mark against, so nothing is read or
    // reported.
    if (!i_infArea)
        return;
    EditorControler& editor = EditorControler::getInstance();
    AbPrnStatControler* printer = editor.getPrnStatControler();
    const AbPrnStat* status = printer != nullptr ? printer->getRefreshStatus(editor.getGuidance()) : nullptr;
    // Stays empty when there is no printer control or no status; readMark then decides which state
    // that means.
    std::optional<cmn::PtDouble> tenths;
    if (status != nullptr)
        tenths = cmn::PtDouble(status->getmmP1Point().x(), status->getmmP1Point().y());
    const cmn::DimDouble table = i_infArea->getMaxArea();
    const PosAdjRule::Mark mark = PosAdjRule::readMark(tenths, table.getWidth(), table.getHeight());
    // State and point are stored together and before _setEnabled, which reads the state and may
    // reset it to none.
    i_iRegMarkState = mark.state;
    i_ptRegMark = mark.point;
    const MsgLocalizer& messages = MsgLocalizer::getInstance();
    // A state that is neither an error nor normal passes without a message.
    if (mark.state == PosAdjRule::REG_MARK_STATE_ERR)
        editor.showError(messages.getString(latin(MSG_WRONG)));
    else if (mark.state == PosAdjRule::REG_MARK_STATE_NORMAL)
        editor.showQuietInfo(messages.getString(latin(MSG_GOTTEN)));
    _setEnabled();
    if (i_mdtrPosAdjRegMark != nullptr) {
        // The reading is reported whatever its outcome, and the state after _setEnabled, so the
        // mediator gets the state the panel really holds.
        i_mdtrPosAdjRegMark->reportGetRegisterMark();
        i_mdtrPosAdjRegMark->reportRegisterMarkState(i_iRegMarkState);
    }
}

void PosAdjRegisterMarkPanel::_arrange()
{
    // The state is tested here too, so the move does not depend on the button having been
    // disabled.
    if (!i_strctEditJob || !i_prmArea || i_iRegMarkState != PosAdjRule::REG_MARK_STATE_NORMAL)
        return;
    const cmn::PtDouble inJob(i_spnScan->getLength(), i_spnFeed->getLength());
    // The move comes first in the condition, so it happens even without a mediator; a change is
    // reported only if the job was moved.
    if (PosAdjRule::moveOntoMark(*i_strctEditJob, *i_prmArea, i_ptRegMark, inJob) && i_mdtrPosAdjRegMark != nullptr)
        i_mdtrPosAdjRegMark->reportChangePosAdjRegisterMark();
}

void PosAdjRegisterMarkPanel::_setEnabled()
{
    const int mode = i_staImageEdit.i_iEditMode;
    // Only a single job in normal or composite white editing can be placed on a mark.
    bool off = !i_strctEditJob || i_staImageEdit.i_iJobState == ImageEditState::JOB_PAGES
        || (mode != ImageEditState::EDIT_NORMAL && mode != ImageEditState::EDIT_COMPOSITE_WHITE);
    if (!off) {
        const XmlEdit& edit = *i_strctEditJob->getEditParam();
        // Trimming, an edge extension or a printed cut line each rule the job out.
        off = edit.queryTriming() != 0 || edit.queryEdgeExtending() != 0 || edit.queryPrintCutline() != 0;
    }
    // Dropping the state means the mark must be read again once the panel becomes usable: leaving
    // the mode and coming back does not revive the old one.
    if (off)
        i_iRegMarkState = PosAdjRule::REG_MARK_STATE_NONE;
    PortControler* port = EditorControler::getInstance().getPortControler();
    // Reading needs a port that reports status, while arranging needs only a mark already read.
    i_btnGet->setEnabled(!off && port != nullptr && port->isStatusActive());
    const bool placed = !off && i_iRegMarkState == PosAdjRule::REG_MARK_STATE_NORMAL;
    i_btnArrange->setEnabled(placed);
    i_spnScan->setEnabled(placed);
    i_spnFeed->setEnabled(placed);
}

void PosAdjRegisterMarkPanel::forceDisp()
{
    // Enabling comes first because it may reset the state that is then reported.
    _setEnabled();
    if (i_mdtrPosAdjRegMark != nullptr)
        i_mdtrPosAdjRegMark->reportRegisterMarkState(i_iRegMarkState);
}

} // namespace rip
