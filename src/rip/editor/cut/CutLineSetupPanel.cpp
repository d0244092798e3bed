/*
 * Shows and edits the cut entry of one selected colour. The panel is handed the page's names, the
 * cut set and a spot index; once all three are present it is active, and _disp finds the entry by
 * colour name and fills the controls. Edits stay in the controls until _setup builds an entry from
 * them and writes it to the shared set, or _delete removes it; both then report the spot to the
 * group. Code that writes the controls mutes their listeners first and works out the enabling
 * last.
 */
#include "rip/editor/cut/CutLineSetupPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/cut/CutLineGroup.h"
#include "rip/editor/cut/CutWidgets.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/CutLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/PropPlotter.h"
#include "rip/ui/ComponentFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rip {

using cutui::at;
using cutui::L;

namespace {

// The controls that _setListening mutes together while code writes to them. An input that _disp or
// _clear fills has to be listed here, or its change would come back to update as if the user had
// made it. The two buttons are never filled, so they are left out.
const std::initializer_list<const char*> INPUTS = {CutLineSetupPanel::CMB_CUT,   CutLineSetupPanel::CMB_TOOL,
                                                   CutLineSetupPanel::CHK_SPEED, CutLineSetupPanel::SPI_SPEED,
                                                   CutLineSetupPanel::CHK_PRESS, CutLineSetupPanel::SPI_PRESS,
                                                   CutLineSetupPanel::CHK_OFFSET, CutLineSetupPanel::SPI_OFFSET};

QString literal(const char* key) { return LiteralLocalizer::getInstance().getString(L(key)); }

} // namespace

CutLineSetupPanel::CutLineSetupPanel(CutLineGroup* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrCut(mediator)
{
    // Has to come first: the limits, the list items and _disp below look up controls by name in
    // i_mprCmp.
    build();
    auto limit = [this](const char* name, double minimum, double maximum) {
        cutui::setLimit(i_mprCmp, name, minimum, maximum);
    };
    limit(SPI_SPEED, 1, 30);
    limit(SPI_PRESS, 10, 300);
    limit(SPI_OFFSET, 0.0, 2.5);
    // Adding items to an empty combo box makes Qt select the first one and signal it, so the
    // listener is stopped and the index put back to -1 before it starts again.
    auto fill = [this](const char* n, const QStringList& items) {
        auto* box = at<cmn::StoppableComboBox>(i_mprCmp, n);
        box->stopListener();
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(-1);
        box->startListener();
    };
    // The order carries meaning: item 0 is "not cut" and item 1 is "cut", which _disp and
    // CutLineRules::buildEntry both count on.
    fill(CMB_CUT, {literal(CutLineRules::LTR_CUT_OFF), literal(CutLineRules::LTR_CUT_ON)});
    fill(CMB_TOOL, CutLineRules::getToolItems());
    // No spot, set or names are known yet, so this puts the box into its cleared state.
    _disp();
}

void CutLineSetupPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    ComboBoxFactory& combos = ComboBoxFactory::getInstance();
    CheckBoxFactory& boxes = CheckBoxFactory::getInstance();
    NumberSpinnerExFactory& spinners = NumberSpinnerExFactory::getInstance();
    i_mprCmp.addComponent(labels.create(L(LBL_CUT)));
    i_mprCmp.addComponent(combos.create(L(CMB_CUT), this, 5));
    i_mprCmp.addComponent(labels.create(L(LBL_TOOL)));
    i_mprCmp.addComponent(combos.create(L(CMB_TOOL), this, 5));
    i_mprCmp.addComponent(boxes.create(L(CHK_SPEED), this));
    i_mprCmp.addComponent(spinners.create(L(SPI_SPEED), this, 0, 2));
    i_mprCmp.addComponent(labels.create(L(LBL_SPEED_UNIT)));
    i_mprCmp.addComponent(boxes.create(L(CHK_PRESS), this));
    i_mprCmp.addComponent(spinners.create(L(SPI_PRESS), this, 0, 3));
    i_mprCmp.addComponent(labels.create(L(LBL_PRESS_UNIT)));
    i_mprCmp.addComponent(boxes.create(L(CHK_OFFSET), this));
    i_mprCmp.addComponent(spinners.create(L(SPI_OFFSET), this, 1, 3));
    i_mprCmp.addComponent(labels.create(L(LBL_OFFSET_UNIT)));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_SETUP), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(L(BTN_DEL), this));
}

void CutLineSetupPanel::_layoutComponents()
{
    // Looks a control up by the name it was created with, so _createComponents must have run
    // before.
    auto w = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    QFrame* frame = cutui::titledFrame(this, BORDER_SETUP);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(w(LBL_CUT), 0, 0);
    grid->addWidget(w(CMB_CUT), 0, 1, 1, 2);
    grid->addWidget(w(LBL_TOOL), 1, 0);
    grid->addWidget(w(CMB_TOOL), 1, 1, 1, 2);
    grid->addWidget(w(CHK_SPEED), 2, 0);
    grid->addWidget(w(SPI_SPEED), 2, 1);
    grid->addWidget(w(LBL_SPEED_UNIT), 2, 2);
    grid->addWidget(w(CHK_PRESS), 3, 0);
    grid->addWidget(w(SPI_PRESS), 3, 1);
    grid->addWidget(w(LBL_PRESS_UNIT), 3, 2);
    grid->addWidget(w(CHK_OFFSET), 4, 0);
    grid->addWidget(w(SPI_OFFSET), 4, 1);
    grid->addWidget(w(LBL_OFFSET_UNIT), 4, 2);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(w(BTN_SETUP));
    buttons->addWidget(w(BTN_DEL));
    grid->addLayout(buttons, 5, 0, 1, 3);
    // Row 6 holds nothing and takes the spare height, which keeps rows 0 to 5 together at the top.
    grid->setRowStretch(6, 1);
}

// Only stores the names; neither the values nor the enabling change until forceSetProperty or
// forceDispSetupInfo runs. The flag tells a page without colours (an empty map, flag true) from no
// page data at all.
void CutLineSetupPanel::forceSetCutLineInfo(const CutLineRules::Names& names)
{
    i_sSpot_m = names;
    i_bNames = true;
}

// Keeps a shared pointer, so later edits change the caller's set in place. Only the enabling is
// renewed; the values of the new set appear with the next forceDispSetupInfo.
void CutLineSetupPanel::forceSetProperty(const std::shared_ptr<PropCut>& set)
{
    i_propCut = set;
    _setEnabled();
}

void CutLineSetupPanel::forceDispSetupInfo(std::optional<qint32> spot)
{
    i_idxSpot = spot;
    _disp();
}

// The spot and the set are kept, but without names _isActive answers false, so the set and delete
// actions do nothing from here on. The controls keep their look until the next refresh.
void CutLineSetupPanel::forceCutLineDataClear()
{
    i_sSpot_m.clear();
    i_bNames = false;
}

bool CutLineSetupPanel::_isActive() const
{
    return i_idxSpot.has_value() && i_propCut != nullptr && i_bNames;
}

QString CutLineSetupPanel::_name() const
{
    // QMap::value gives a null string for an index the page does not have, and adds nothing to the
    // map.
    return i_idxSpot ? i_sSpot_m.value(*i_idxSpot) : QString();
}

void CutLineSetupPanel::_setListening(bool on)
{
    cutui::setListening(i_mprCmp, INPUTS, on);
}

// Callers switch listening off first; otherwise unchecking a box would run the check box branch of
// update. The tool item depends on the state: an active panel whose colour has no entry may get a
// preselected tool, an inactive one gets none.
void CutLineSetupPanel::_clear()
{
    at<cmn::StoppableComboBox>(i_mprCmp, CMB_CUT)->setCurrentIndex(0);
    at<cmn::StoppableComboBox>(i_mprCmp, CMB_TOOL)->setCurrentIndex(
        CutLineRules::getClearedToolIndex(_isActive(), i_propCut ? i_propCut->getCutMode() : -1));
    for (const char* name : {CHK_SPEED, CHK_PRESS, CHK_OFFSET})
        at<cmn::StoppableCheckBox>(i_mprCmp, name)->setChecked(false);
    for (const char* name : {SPI_SPEED, SPI_PRESS, SPI_OFFSET})
        at<NumberSpinnerEx>(i_mprCmp, name)->setValue(QVariant());
}

void CutLineSetupPanel::_disp()
{
    // Stays off until every control is written: checking a box with its listener on would make
    // update overwrite the stored value with the plotter's default.
    _setListening(false);
    const std::optional<PropCut::Entry> entry =
        _isActive() ? i_propCut->getColorNameCut(_name()) : std::optional<PropCut::Entry>();
    // Reached both when the panel is inactive and when the colour has no entry in the set.
    if (!entry) {
        _clear();
    } else {
        at<cmn::StoppableComboBox>(i_mprCmp, CMB_CUT)->setCurrentIndex(entry->cut == CutLiteral::CUT_ON ? 1 : 0);
        const int tool = CutLineRules::getToolIndex(entry->tool);
        if (tool >= 0)
            at<cmn::StoppableComboBox>(i_mprCmp, CMB_TOOL)->setCurrentIndex(tool);
        // Ties a check box to its spinner: a given value checks the box and is shown, a missing
        // one unchecks it and leaves the spinner blank. A stored speed of 12, if that is not the
        // default marker, gives a checked box and 12.
        auto row = [this](const char* box, const char* spinner, std::optional<double> value) {
            at<cmn::StoppableCheckBox>(i_mprCmp, box)->setChecked(value.has_value());
            cutui::show(at<NumberSpinnerEx>(i_mprCmp, spinner), value);
        };
        auto count = [](qint32 v) { return v == CutLiteral::SPEED_DEFAULT ? std::nullopt : std::optional<double>(v); };
        row(CHK_SPEED, SPI_SPEED, count(entry->speed));
        row(CHK_PRESS, SPI_PRESS, count(entry->pressure));
        row(CHK_OFFSET, SPI_OFFSET,
            entry->offset == CutLiteral::OFFSET_DEFAULT ? std::nullopt : std::optional<double>(entry->offset));
    }
    _setListening(true);
    // Comes last because the enabling of the spinners is worked out from the check boxes just
    // written.
    _setEnabled();
}

void CutLineSetupPanel::_setEnabled()
{
    auto checked = [this](const char* n) { return at<cmn::StoppableCheckBox>(i_mprCmp, n)->isChecked(); };
    // Mode -1 stands for "no cut set" here, as in _clear.
    const CutLineRules::SetupEnabling e = CutLineRules::getSetupEnabling(
        _isActive(), i_propCut ? i_propCut->getCutMode() : -1, checked(CHK_SPEED), checked(CHK_PRESS), checked(CHK_OFFSET));
    cutui::enable(i_mprCmp, {CMB_CUT, BTN_SETUP, BTN_DEL}, e.cut);
    cutui::enable(i_mprCmp, {CMB_TOOL}, e.tool);
    cutui::enable(i_mprCmp, {CHK_SPEED, CHK_PRESS, CHK_OFFSET}, e.boxes);
    cutui::enable(i_mprCmp, {SPI_SPEED}, e.speed);
    cutui::enable(i_mprCmp, {SPI_PRESS}, e.pressure);
    cutui::enable(i_mprCmp, {SPI_OFFSET}, e.offset);
}

void CutLineSetupPanel::_setup()
{
    if (!_isActive())
        return;
    const QString name = _name();
    EditorControler& editor = EditorControler::getInstance();
    // Checked before anything is written, so a refusal leaves the set as it was and the user's
    // input in the controls. With 5000 entries a colour already in the set can still be changed,
    // while a new name is refused.
    switch (CutLineRules::checkSetEntry(*i_propCut, name)) {
    case CutLineRules::Refusal::COUNT_OVER:
        editor.showWarning(MsgLocalizer::getInstance().getString(L(MSG_COUNT_OVER)));
        return;
    case CutLineRules::Refusal::SEPARATOR_IN_NAME:
        editor.showWarning(MsgLocalizer::getInstance().getFormatString(L(MSG_BAD_NAME), name));
        return;
    case CutLineRules::Refusal::NONE:
        break;
    }
    auto checked = [this](const char* n) { return at<cmn::StoppableCheckBox>(i_mprCmp, n)->isChecked(); };
    auto number = [this](const char* n) { return cutui::numberOf(at<NumberSpinnerEx>(i_mprCmp, n)); };
    // All three spinners are read whether checked or not; buildEntry takes a number only when the
    // flag before it is true, so what a blank spinner yields does not reach the entry.
    const PropCut::Entry entry = CutLineRules::buildEntry(
        at<cmn::StoppableComboBox>(i_mprCmp, CMB_CUT)->currentIndex(),
        at<cmn::StoppableComboBox>(i_mprCmp, CMB_TOOL)->currentIndex(), checked(CHK_SPEED), number(SPI_SPEED),
        checked(CHK_PRESS), number(SPI_PRESS), checked(CHK_OFFSET), number(SPI_OFFSET));
    i_propCut->setColorNameCut(name, entry);
    // Sent after the set has changed, so that whoever reads the set on this report finds the new
    // entry.
    i_mdtrCut->reportCutLineDataUpdate(i_idxSpot);
}

void CutLineSetupPanel::_delete()
{
    if (!_isActive())
        return;
    i_propCut->deleteColorNameCut(_name());
    // Clears the controls directly, since the entry is gone and there is nothing to look up; the
    // colour stays selected and can be set again at once.
    _setListening(false);
    _clear();
    _setListening(true);
    _setEnabled();
    i_mdtrCut->reportCutLineDataUpdate(i_idxSpot);
}

void CutLineSetupPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    try {
        if (source == nullptr)
            return;
        const QString name = source->objectName();
        auto is = [&name](const char* n) { return name == QLatin1String(n); };
        if (is(BTN_SETUP)) {
            _setup();
        } else if (is(BTN_DEL)) {
            // Changes of the combo boxes and spinners match no branch: their values are read only
            // when the set button is pressed.
            _delete();
        } else if (is(CHK_SPEED) || is(CHK_PRESS) || is(CHK_OFFSET)) {
            const char* spinner = is(CHK_SPEED) ? SPI_SPEED : is(CHK_PRESS) ? SPI_PRESS : SPI_OFFSET;
            const char* key = is(CHK_SPEED)   ? PropPlotter::DEFAULT_SPEED
                              : is(CHK_PRESS) ? PropPlotter::DEFAULT_PRESS
                                              : PropPlotter::DEFAULT_OFFSET;
            auto* s = at<NumberSpinnerEx>(i_mprCmp, spinner);
            // Muted so that the value written below does not come back as a change by the user.
            s->stopListener();
            // The temporary byte array lives to the end of the full expression, so the pointer is
            // valid during the lookup but must not be kept.
            if (at<cmn::StoppableCheckBox>(i_mprCmp, name.toLatin1().constData())->isChecked()) {
                const std::shared_ptr<PrinterEnv> printer = EditorControler::getInstance().getPrinter();
                const std::shared_ptr<PropPlotter> plotter = printer ? printer->getPropPlotter() : nullptr;
                // Checking a box starts from the plotter's default for that value; the offset is
                // read as a fraction, speed and pressure as whole numbers.
                const double v = plotter ? (is(CHK_OFFSET) ? plotter->getDouble(L(key)) : plotter->getInteger(L(key))) : 0.0;
                s->setValue(v);
            } else {
                s->setValue(QVariant());
            }
            s->startListener();
            _setEnabled();
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
