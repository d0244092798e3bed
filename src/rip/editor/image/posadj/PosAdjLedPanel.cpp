/*
 * Positions one job against the LED pointer's points, a typed image origin or the print area. The
 * chosen target and the LED state decide which button groups are shown and enabled, with
 * PosAdjLedRule making that decision in _setEnabled(). Clicks come in through update(), are turned
 * into a reference and a side for each axis, and end in _apply(), which moves the job and notifies
 * the mediator. Spinner changes and LED readings are reported to the mediator as well. The
 * components must be created before anything is laid out or displayed.
 */
#include "rip/editor/image/posadj/PosAdjLedPanel.h"

#include "cmn/math/DimDouble.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/image/IfPosAdjLedMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/paneling/PanelSupport.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/port/PortControler.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"
#include "rip/ui/ToggleButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace rip {

namespace {

using Side = PosAdjLedRule::Side;
using RL = ResourceLiteral;

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// Says whether the model has a LED pointer. A missing model, or a property lookup that throws a
// standard exception, counts as no pointer, so the panel can still be constructed.
bool hasLedPointer()
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    if (!model)
        return false;
    try {
        return model->getBoolean(latin(AbPropModel::S_LED_POINTER));
    } catch (const std::exception&) {
        return false;
    }
}

// The pictures of the nine positions of each group, LT to RB.
constexpr const char* LED_AREA_ICONS[9] = {RL::IMG_LED_AREA_LAYOUT_LT, RL::IMG_LED_AREA_LAYOUT_CT, RL::IMG_LED_AREA_LAYOUT_RT,
                                           RL::IMG_LED_AREA_LAYOUT_LC, RL::IMG_LED_AREA_LAYOUT_CC, RL::IMG_LED_AREA_LAYOUT_RC,
                                           RL::IMG_LED_AREA_LAYOUT_LB, RL::IMG_LED_AREA_LAYOUT_CB, RL::IMG_LED_AREA_LAYOUT_RB};
constexpr const char* LED_ORG_ICONS[9] = {RL::IMG_LED_ORG_LAYOUT_LT, RL::IMG_LED_ORG_LAYOUT_CT, RL::IMG_LED_ORG_LAYOUT_RT,
                                          RL::IMG_LED_ORG_LAYOUT_LC, RL::IMG_LED_ORG_LAYOUT_CC, RL::IMG_LED_ORG_LAYOUT_RC,
                                          RL::IMG_LED_ORG_LAYOUT_LB, RL::IMG_LED_ORG_LAYOUT_CB, RL::IMG_LED_ORG_LAYOUT_RB};
constexpr const char* PRINT_AREA_ICONS[9] = {RL::IMG_PRINT_AREA_LAYOUT_LT, RL::IMG_PRINT_AREA_LAYOUT_CT, RL::IMG_PRINT_AREA_LAYOUT_RT,
                                             RL::IMG_PRINT_AREA_LAYOUT_LC, RL::IMG_PRINT_AREA_LAYOUT_CC, RL::IMG_PRINT_AREA_LAYOUT_RC,
                                             RL::IMG_PRINT_AREA_LAYOUT_LB, RL::IMG_PRINT_AREA_LAYOUT_CB, RL::IMG_PRINT_AREA_LAYOUT_RB};

// The sides of position i (LT, CT, RT, LC, ... RB): the left column and the top row are the far
// sides, the right column and the bottom row the near ones.
Side scanSideOf(int i)
{
    // The column picks the scan side and, in feedSideOf(), the row picks the feed side. Position 5
    // (RC) gives 5 % 3 = 2, NEAR in scan, and 5 / 3 = 1, CENTER in feed.
    const Side sides[] = {Side::FAR, Side::CENTER, Side::NEAR};
    return sides[i % 3];
}

Side feedSideOf(int i)
{
    const Side sides[] = {Side::FAR, Side::CENTER, Side::NEAR};
    return sides[i / 3];
}

} // namespace

// The target and the LED state are both derived from i_bLedPointer, so that field must be declared
// before them in the class. Without a pointer the panel starts on the image origin, since the LED
// radio button will be hidden.
PosAdjLedPanel::PosAdjLedPanel(IfPosAdjLedMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrPosAdjLed(mediator)
    , i_staImageEdit(state)
    , i_infArea(PosAdjRule::tableInformation())
    , i_bLedPointer(hasLedPointer())
    , i_iPosAdjTarget(i_bLedPointer ? POS_ADJ_LED : POS_ADJ_IMAGE_ORIGIN)
    , i_iLedState(i_bLedPointer ? LED_STATE_NONE : LED_STATE_IMG_ORG_PT)
{
}

void PosAdjLedPanel::_createComponents()
{
    QButtonGroup* targets = RadioButtonGroupFactory::getInstance().create(
        {latin(RDO_LAYOUT_LED), latin(RDO_LAYOUT_IMAGE_ORIGIN), latin(RDO_LAYOUT_PRINT_AREA)}, this);
    // Indexed by target.
    for (int target : {POS_ADJ_LED, POS_ADJ_IMAGE_ORIGIN, POS_ADJ_PRINT_AREA}) {
        // The target constant serves both as the button's id in the group and as its index in
        // i_rdoTarget. The constants must therefore follow the order of the names passed above;
        // update() turns a list index back into a target.
        auto* radio = dynamic_cast<cmn::StoppableRadioButton*>(targets->button(target));
        i_rdoTarget.append(radio);
        i_mprCmp.addComponent(radio);
    }
    i_btnGet = ButtonFactory::getInstance().create(latin(BTN_GET_POSITION), this);
    i_mprCmp.addComponent(i_btnGet);

    LabelFactory& labels = LabelFactory::getInstance();
    i_mprCmp.addComponent(labels.create(latin(LBL_SCAN)));
    i_mprCmp.addComponent(labels.create(latin(LBL_FEED)));
    LengthSpinnerExPanelFactory& lengths = LengthSpinnerExPanelFactory::getInstance();
    i_spnScan = lengths.create(latin(SPI_SCAN), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnFeed = lengths.create(latin(SPI_FEED), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_mprCmp.addComponent(i_spnScan);
    i_mprCmp.addComponent(i_spnFeed);

    // Builds a group of fit buttons, which must be listed as scan, feed, both, because update()
    // maps their index to the kind of fit. The group's panel has no parent until
    // _layoutComponents() adds it to the column, and the buttons move into it there.
    const auto fits = [this](Buttons& group, std::initializer_list<std::pair<const char*, const char*>> buttons) {
        group.panel = new QWidget();
        for (const auto& [name, icon] : buttons) {
            QPushButton* button = ButtonFactory::getInstance().create(latin(name), this, resourceIcon(icon));
            group.buttons.append(button);
            i_mprCmp.addComponent(button);
        }
    };
    fits(i_pnlLedAreaFit, {{BTN_LED_AREA_FIT_SCAN, RL::IMG_LED_AREA_FIT_SCAN},
                           {BTN_LED_AREA_FIT_FEED, RL::IMG_LED_AREA_FIT_FEED},
                           {BTN_LED_AREA_FIT_BOTH, RL::IMG_LED_AREA_FIT_BOTH}});
    fits(i_pnlPrintAreaFit, {{BTN_PRINT_AREA_FIT_SCAN, RL::IMG_PRINT_AREA_FIT_SCAN},
                             {BTN_PRINT_AREA_FIT_FEED, RL::IMG_PRINT_AREA_FIT_FEED},
                             {BTN_PRINT_AREA_FIT_BOTH, RL::IMG_PRINT_AREA_FIT_BOTH}});

    // Builds a group of ten toggle buttons: nine positions from LT to RB and a tenth, the dummy,
    // without a picture. The array reference parameters make the compiler refuse a table of
    // another length.
    const auto positions = [this](Buttons& group, const char* const (&names)[10], const char* const (&icons)[9]) {
        group.panel = new QWidget();
        QStringList all;
        QList<QIcon> pictures;
        for (int i = 0; i < 10; ++i) {
            all.append(latin(names[i]));
            pictures.append(i < 9 ? resourceIcon(icons[i]) : QIcon());
        }
        QButtonGroup* made = ToggleButtonGroupFactory::getInstance().create(all, this, pictures);
        // The list order is the position number used for the grid and for the sides, so it must
        // match the order of the names.
        for (QAbstractButton* button : made->buttons()) {
            group.buttons.append(button);
            i_mprCmp.addComponent(button);
        }
    };
    positions(i_pnlLedAreaLayout, RDO_LED_AREA_LAYOUT, LED_AREA_ICONS);
    positions(i_pnlLedOrgLayout, RDO_LED_ORG_LAYOUT, LED_ORG_ICONS);
    positions(i_pnlPrintAreaLayout, RDO_PRINT_AREA_LAYOUT, PRINT_AREA_ICONS);

    // Presetting the target must not look like a click, which would run _setTarget() and report to
    // the mediator while the panel is still being built.
    for (cmn::StoppableRadioButton* radio : i_rdoTarget)
        radio->stopListener();
    i_rdoTarget[i_iPosAdjTarget]->setChecked(true);
    for (cmn::StoppableRadioButton* radio : i_rdoTarget)
        radio->startListener();
    // Paused so that the starting zeros are not reported as a typed image origin.
    _stopListener();
    i_spnScan->setLength(0.0);
    i_spnFeed->setLength(0.0);
    _startListener();
    _clearBtnSelected();
}

void PosAdjLedPanel::_layoutComponents()
{
    // Fetches the labels by name, as they are kept only in the component map and not in fields.
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(latin(name)); };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    auto* top = new QGridLayout();
    // Without a LED pointer there is nothing to read and no LED target.
    if (i_bLedPointer) {
        top->addWidget(i_rdoTarget[POS_ADJ_LED], 0, 0);
        top->addWidget(i_btnGet, 0, 1);
    } else {
        i_rdoTarget[POS_ADJ_LED]->hide();
        i_btnGet->hide();
    }
    top->addWidget(i_rdoTarget[POS_ADJ_IMAGE_ORIGIN], 1, 0, 1, 2);
    top->addWidget(at(LBL_SCAN), 2, 0);
    top->addWidget(i_spnScan, 2, 1);
    top->addWidget(at(LBL_FEED), 3, 0);
    top->addWidget(i_spnFeed, 3, 1);
    top->addWidget(i_rdoTarget[POS_ADJ_PRINT_AREA], 4, 0, 1, 2);
    top->setColumnStretch(1, 1);
    column->addLayout(top);

    for (Buttons* group : {&i_pnlLedAreaFit, &i_pnlPrintAreaFit}) {
        auto* row = new QHBoxLayout(group->panel);
        row->setContentsMargins(0, 0, 0, 0);
        for (QAbstractButton* button : group->buttons)
            row->addWidget(button);
        row->addStretch(1);
        column->addWidget(group->panel);
    }
    for (Buttons* group : {&i_pnlLedAreaLayout, &i_pnlLedOrgLayout, &i_pnlPrintAreaLayout}) {
        auto* grid = new QGridLayout(group->panel);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(1);
        // Position i goes to row i / 3 and column i % 3, so 5 (RC) lands in row 1, column 2.
        for (int i = 0; i < 9; ++i)
            grid->addWidget(group->buttons[i], i / 3, i % 3);
        // The dummy is a member of the group only.
        group->buttons[LAYOUT_DUMMY]->setParent(group->panel);
        group->buttons[LAYOUT_DUMMY]->hide();
        // The empty fourth column takes the spare width and keeps the nine buttons together at the
        // left.
        grid->setColumnStretch(3, 1);
        column->addWidget(group->panel);
    }
    column->addStretch(1);
}

void PosAdjLedPanel::_startListener()
{
    i_spnScan->startListener();
    i_spnFeed->startListener();
}

void PosAdjLedPanel::_stopListener()
{
    i_spnScan->stopListener();
    i_spnFeed->stopListener();
}

// Sets the range of both spinners with their listeners paused. Should a new limit move a shown
// value, update() would otherwise report it as a typed origin and clear the selected position.
void PosAdjLedPanel::forceSetImageOriginLimit(double scanMinimum, double scanMaximum, double feedMinimum, double feedMaximum)
{
    _stopListener();
    i_spnScan->setMinimum(scanMinimum);
    i_spnScan->setMaximum(scanMaximum);
    i_spnFeed->setMinimum(feedMinimum);
    i_spnFeed->setMaximum(feedMaximum);
    _startListener();
}

void PosAdjLedPanel::forceSetTarget(const image_panels::Job& one, const image_panels::Area& area)
{
    // Compared before the new job is stored: setting the same job again keeps the selected
    // position, while another job starts with none. The widgets are not refreshed here apart from
    // that; forceDisp() does it.
    if (one != i_strctEditJob)
        _clearBtnSelected();
    i_strctEditJob = one;
    i_prmArea = area;
}

void PosAdjLedPanel::fourceClearBtnSelected()
{
    _clearBtnSelected();
}

void PosAdjLedPanel::forceDisp()
{
    // Must come before the report, because _setEnabled() may replace the LED state that
    // _reportState() sends.
    _setEnabled();
    _reportState();
}

QAbstractButton* PosAdjLedPanel::getTargetRadio(int target) const
{
    return i_rdoTarget.value(target);
}

QWidget* PosAdjLedPanel::getGroup(GroupId group) const
{
    switch (group) {
    case LED_AREA_FIT:
        return i_pnlLedAreaFit.panel;
    case LED_AREA_LAYOUT:
        return i_pnlLedAreaLayout.panel;
    case LED_ORG_LAYOUT:
        return i_pnlLedOrgLayout.panel;
    case PRINT_AREA_FIT:
        return i_pnlPrintAreaFit.panel;
    case PRINT_AREA_LAYOUT:
        return i_pnlPrintAreaLayout.panel;
    }
    return nullptr;
}

QAbstractButton* PosAdjLedPanel::getButton(GroupId group, int index) const
{
    // Indexed by GroupId, so the order here must follow that enumeration, as must the same table
    // in getSelected(). An index outside the group gives null, but the group itself is not
    // checked.
    const Buttons* all[] = {&i_pnlLedAreaFit, &i_pnlLedAreaLayout, &i_pnlLedOrgLayout, &i_pnlPrintAreaFit, &i_pnlPrintAreaLayout};
    return all[group]->buttons.value(index);
}

int PosAdjLedPanel::getSelected(GroupId group) const
{
    const Buttons* all[] = {&i_pnlLedAreaFit, &i_pnlLedAreaLayout, &i_pnlLedOrgLayout, &i_pnlPrintAreaFit, &i_pnlPrintAreaLayout};
    const QList<QAbstractButton*>& buttons = all[group]->buttons;
    // Stops before the dummy, so a group with only its dummy checked gives -1, meaning no position
    // is selected. The size check covers the fit groups, which have just three buttons.
    for (int i = 0; i < buttons.size() && i < LAYOUT_DUMMY; ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

// Sorts events by the sender's object name first and by its place in a button group after that.
// Radio buttons, the read button and the spinners are handled before i_bListenButtons is tested,
// so that flag silences only the fit and position buttons.
void PosAdjLedPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == QLatin1String(RDO_LAYOUT_LED) || name == QLatin1String(RDO_LAYOUT_IMAGE_ORIGIN)
        || name == QLatin1String(RDO_LAYOUT_PRINT_AREA)) {
        const int target = i_rdoTarget.indexOf(static_cast<cmn::StoppableRadioButton*>(source));
        if (target >= 0)
            _setTarget(target);
        return;
    }
    if (name == QLatin1String(BTN_GET_POSITION)) {
        _readLed();
        return;
    }
    if (name == QLatin1String(SPI_SCAN) || name == QLatin1String(SPI_FEED)) {
        // Both lengths are sent whichever spinner changed. The selected position belonged to the
        // previous point, so it is cleared afterwards.
        if (i_mdtrPosAdjLed != nullptr)
            i_mdtrPosAdjLed->reportImageOriginPoint(i_spnScan->getLength(), i_spnFeed->getLength());
        _clearBtnSelected();
        return;
    }
    if (!i_bListenButtons)
        return;
    for (const Buttons* fits : {&i_pnlLedAreaFit, &i_pnlPrintAreaFit}) {
        const int i = fits->buttons.indexOf(static_cast<QAbstractButton*>(source));
        if (i >= 0) {
            // In the order in which _createComponents() lists the fit buttons; index 2 is both
            // directions.
            const PosAdjLedRule::Fit how[] = {PosAdjLedRule::Fit::SCAN, PosAdjLedRule::Fit::FEED, PosAdjLedRule::Fit::BOTH};
            _fit(how[i]);
            return;
        }
    }
    for (const Buttons* area : {&i_pnlLedAreaLayout, &i_pnlPrintAreaLayout}) {
        const int i = area->buttons.indexOf(static_cast<QAbstractButton*>(source));
        // The dummy is a member of the group too, but stands for no position and must not move the
        // job. Index 1 (CT) moves it with CENTER in scan and FAR in feed.
        if (i >= 0 && i < LAYOUT_DUMMY) {
            _updateMoveArea(scanSideOf(i), feedSideOf(i), false);
            return;
        }
    }
    const int i = i_pnlLedOrgLayout.buttons.indexOf(static_cast<QAbstractButton*>(source));
    if (i >= 0 && i < LAYOUT_DUMMY)
        _updateMovePoint(scanSideOf(i), feedSideOf(i));
}

void PosAdjLedPanel::_setTarget(int target)
{
    // Stored first, since _setEnabled() chooses the visible groups by the new target. Switching to
    // the print area does not itself clear the selected positions, unlike the other two targets.
    i_iPosAdjTarget = target;
    _setEnabled();
    _reportState();
    if (target != POS_ADJ_PRINT_AREA)
        _clearBtnSelected();
}

// Reads the two pointer positions from the printer's status and classifies them against the
// largest table area. Without table information, a printer status controller or a status, the
// state becomes LED_STATE_NONE and no message is shown.
void PosAdjLedPanel::_readLed()
{
    EditorControler& editor = EditorControler::getInstance();
    int state = LED_STATE_NONE;
    if (i_infArea) {
        AbPrnStatControler* printer = editor.getPrnStatControler();
        const AbPrnStat* status = printer != nullptr ? printer->getRefreshStatus(editor.getGuidance()) : nullptr;
        if (status != nullptr) {
            // Points from an earlier reading stay stored when a later one fails. That does no harm
            // to positioning, because the points are used only while the state is LED_STATE_AREA
            // or LED_STATE_ORG.
            i_ptP1mm = status->getmmP1Point();
            i_ptP2mm = status->getmmP2Point();
            const cmn::DimDouble table = i_infArea->getMaxArea();
            state = PosAdjLedRule::ledState(*i_ptP1mm, *i_ptP2mm, table.getWidth(), table.getHeight());
        }
    }
    i_iLedState = state;
    const MsgLocalizer& messages = MsgLocalizer::getInstance();
    if (state == LED_STATE_ERR)
        editor.showError(messages.getString(latin(MSG_WRONG)));
    else if (state == LED_STATE_AREA || state == LED_STATE_ORG)
        editor.showQuietInfo(messages.getString(latin(MSG_GOTTEN)));
    // Runs after the messages, which go by the state just read, and before _reportState(), because
    // the rule may replace the stored state. The mediator is told of the reading even when it
    // failed.
    _setEnabled();
    if (i_mdtrPosAdjLed != nullptr)
        i_mdtrPosAdjLed->reportGetLed();
    _reportState();
    _clearBtnSelected();
}

// Gives the area that the fit and area position buttons work against. For the LED target this
// needs a reading classified as an area; both other targets use the print area. An empty result
// means there is nothing to align to, and the callers then do nothing.
std::optional<PosAdjLedRule::Reference> PosAdjLedPanel::_areaReference() const
{
    if (i_iPosAdjTarget == POS_ADJ_LED) {
        if (i_iLedState != LED_STATE_AREA || !i_ptP1mm || !i_ptP2mm)
            return std::nullopt;
        return PosAdjLedRule::ledArea(*i_ptP1mm, *i_ptP2mm);
    }
    if (!i_prmArea)
        return std::nullopt;
    return PosAdjLedRule::printArea(*i_prmArea);
}

void PosAdjLedPanel::_fit(PosAdjLedRule::Fit how)
{
    if (!i_strctEditJob || !i_prmArea)
        return;
    const std::optional<PosAdjLedRule::Reference> reference = _areaReference();
    // When the rule returns false, the job is neither moved nor reported.
    if (!reference || !PosAdjLedRule::fit(*i_strctEditJob, reference->s, how))
        return;
    // Reported even if the position stays the same, because the fit itself has already changed the
    // job.
    _apply(*reference, Side::FAR, Side::FAR, true);
    // Shows the corner the job was just moved to, FAR in both directions being LT. _select() keeps
    // this from coming back as a click that would move the job again.
    _select(i_iPosAdjTarget == POS_ADJ_LED ? i_pnlLedAreaLayout : i_pnlPrintAreaLayout, LAYOUT_LT);
}

void PosAdjLedPanel::_updateMoveArea(Side scan, Side feed, bool always)
{
    const std::optional<PosAdjLedRule::Reference> reference = _areaReference();
    if (reference)
        _apply(*reference, scan, feed, always);
}

// Aligns the job to a single point: the first LED point when the LED target is checked, otherwise
// the typed image origin. With the LED target and a state other than LED_STATE_ORG there is no
// point, and the click has no effect.
void PosAdjLedPanel::_updateMovePoint(Side scan, Side feed)
{
    std::optional<cmn::PtDouble> at;
    if (i_rdoTarget[POS_ADJ_LED]->isChecked()) {
        if (i_iLedState == LED_STATE_ORG && i_ptP1mm)
            at = cmn::PtDouble(i_ptP1mm->x(), i_ptP1mm->y());
    } else {
        at = cmn::PtDouble(i_spnScan->getLength(), i_spnFeed->getLength());
    }
    if (at)
        _apply(PosAdjLedRule::point(*at), scan, feed, false);
}

// The common end of all fits and moves. It needs both a job and an area, and with always false it
// notifies the mediator only if the job really moved, so clicking the current position again stays
// quiet.
void PosAdjLedPanel::_apply(const PosAdjLedRule::Reference& reference, Side scan, Side feed, bool always)
{
    if (!i_strctEditJob || !i_prmArea)
        return;
    const bool moved = PosAdjLedRule::moveTo(*i_strctEditJob, *i_prmArea, reference, scan, feed);
    if ((moved || always) && i_mdtrPosAdjLed != nullptr)
        i_mdtrPosAdjLed->reportChangePosAdjLed();
}

// Positioning needs a job, a job state other than JOB_PAGES, and the normal or white composition
// mode.
bool PosAdjLedPanel::_isEnabledState() const
{
    const int mode = i_staImageEdit.i_iEditMode;
    return i_strctEditJob && i_staImageEdit.i_iJobState != ImageEditState::JOB_PAGES
        && (mode == ImageEditState::EDIT_NORMAL || mode == ImageEditState::EDIT_COMPOSITE_WHITE);
}

// Brings the visibility and enabling of the widgets in line with the target, LED state, port
// status and edit mode. The rule also returns the LED state to go on with, so callers that report
// the state do so after this call.
void PosAdjLedPanel::_setEnabled()
{
    const bool on = _isEnabledState();
    PortControler* port = EditorControler::getInstance().getPortControler();
    const bool statusActive = port != nullptr && port->isStatusActive();
    // The LED origin group's visibility is an input to the rule, so it is read before apply()
    // changes it. isHidden() tells whether the group itself was hidden; isVisible() would also be
    // false while a parent, such as an unselected tab, is not shown.
    const PosAdjLedRule::Enabling e =
        PosAdjLedRule::enabling(on, i_iPosAdjTarget, i_iLedState, statusActive, !i_pnlLedOrgLayout.panel->isHidden());
    const auto apply = [](const Buttons& group, const PosAdjLedRule::Group& how) {
        group.panel->setVisible(how.shown);
        for (QAbstractButton* button : group.buttons)
            button->setEnabled(how.enabled);
    };
    apply(i_pnlLedAreaFit, e.ledAreaFit);
    apply(i_pnlLedAreaLayout, e.ledAreaLayout);
    apply(i_pnlLedOrgLayout, e.ledOrgLayout);
    apply(i_pnlPrintAreaFit, e.printAreaFit);
    apply(i_pnlPrintAreaLayout, e.printAreaLayout);
    // An empty value means the rule has no say here, and the button keeps its present state; the
    // same goes for the spinners below.
    if (e.readButton)
        i_btnGet->setEnabled(*e.readButton);
    if (e.spinners) {
        i_spnScan->setEnabled(*e.spinners);
        i_spnFeed->setEnabled(*e.spinners);
    }
    i_iLedState = e.stateAfter;
    if (!on)
        _clearBtnSelected();
}

void PosAdjLedPanel::_select(const Buttons& group, int index)
{
    // Checking a button in code can raise the same event as a click, so update() is told to ignore
    // it meanwhile. The flag always ends as true, whatever it was before, and the index must exist
    // in the group because it is not checked.
    i_bListenButtons = false;
    group.buttons[index]->setChecked(true);
    i_bListenButtons = true;
}

// Leaves the three position groups without a visible selection. An exclusive button group cannot
// simply have its checked button unchecked, so the hidden dummy is checked in its place.
void PosAdjLedPanel::_clearBtnSelected()
{
    for (const Buttons* group : {&i_pnlLedAreaLayout, &i_pnlLedOrgLayout, &i_pnlPrintAreaLayout})
        _select(*group, LAYOUT_DUMMY);
}

void PosAdjLedPanel::_reportState()
{
    if (i_mdtrPosAdjLed != nullptr)
        i_mdtrPosAdjLed->reportLedState(i_iLedState);
}

} // namespace rip
