/*
 * Builds a tab of print settings and keeps its controls and the print job in step. Options of the
 * property model decide which controls are shown, and a map keyed by component name lets the other
 * methods find them. _createComponents has to run first, because it makes the panel that the group
 * methods fill; _layoutComponents belongs after those, because it hides whatever they left
 * unplaced. forceSetTarget takes the job, forceDisp copies its values into the controls, and
 * update writes a changed control back into the job, choosing the setter by the control's name. A
 * control that was not created is found as null and skipped.
 */
#include "rip/editor/print/mode/AbPrintModePanel.h"

#include "cmn/layout/ScrollPaneFlowLayout.h"
#include "cmn/widgets/WidgetLayout.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/NumberTextField.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/mode/AbProcessUseHeadunit.h"
#include "rip/editor/print/mode/HeadunitCount.h"
#include "rip/editor/print/mode/PrintModeRules.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rip {

namespace {

// Wraps the plain character keys for the Qt calls that need a QString. The text is read as
// Latin-1, so a key outside that range would not match.
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The heater times a job may choose, in minutes.
QStringList heaterTimes()
{
    // Gives ten texts, "0", "10" and so on up to "90". The texts matter as well as the numbers:
    // _selectComboText looks a stored time up by its text, and update parses the chosen text back
    // into a number.
    QStringList times;
    for (int t = 0; t <= 90; t += 10)
        times << QString::number(t);
    return times;
}

// Casts sideways from the widget to its listener interface. A null widget, or one without the
// interface, gives null, so callers have to test the result.
cmn::IfStoppableListener* stoppable(QWidget* w)
{
    return dynamic_cast<cmn::IfStoppableListener*>(w);
}

} // namespace

AbPrintModePanel::AbPrintModePanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane)
    : AbTabablePanel(name, pane)
    , i_mdtrPrint(mediator)
    , i_propModel(EditorControler::getInstance().getModelProperty())
{
    // The count is taken once and kept. The boxes are named, placed, shown and enabled in loops up
    // to this one number, so the loops agree on which boxes exist.
    i_iHeadunit = _getHeadunitCount();
}

AbPrintModePanel::~AbPrintModePanel() = default;

bool AbPrintModePanel::_option(const char* key) const
{
    // Without a property model an option reads as off. Code behind a true _option may therefore
    // use i_propModel without testing it again, as the dot size and head height parts do.
    return i_propModel && i_propModel->getBoolean(L(key));
}

int AbPrintModePanel::_getHeadunitCount()
{
    // With the option off the count is 0, so the loops over head unit boxes do nothing.
    if (!_option(AbPropModel::O_USE_HEADUNIT))
        return 0;
    return countHeadunits(EditorControler::getInstance().getPrinter());
}

QWidget* AbPrintModePanel::_cmp(const char* name) const
{
    return _cmp(L(name));
}

QWidget* AbPrintModePanel::_cmp(const QString& name) const
{
    // The lookup goes through a const_cast so that const methods such as _isPlaced's callers and
    // _number's neighbours can share it; it is used here for reading.
    return const_cast<ComponentMapper&>(i_mprCmp).getComponent(name);
}

bool AbPrintModePanel::_isPlaced(const QWidget* w) const
{
    // Tells whether a group has taken the widget. Adding a widget to a group's grid makes it a
    // descendant of i_pnlMode, and isAncestorOf looks through the levels between. Before the panel
    // exists the answer is false.
    return i_pnlMode != nullptr && i_pnlMode->isAncestorOf(w);
}

QString AbPrintModePanel::_nameOf(QObject* source)
{
    // An event may come from an unnamed inner part of a composite control, such as the editor of a
    // spinner. Climbing to the nearest named object finds the name that update compares. An empty
    // result matches no branch there.
    for (QObject* o = source; o != nullptr; o = o->parent())
        if (!o->objectName().isEmpty())
            return o->objectName();
    return {};
}

std::shared_ptr<DeviceProfile> AbPrintModePanel::_getProfile() const
{
    // Null means that the profile controller or the job is not set yet, so callers have to test
    // the result before using it.
    if (!i_ctlrProf || !i_prmPrint)
        return nullptr;
    return i_ctlrProf->getProfileInfo(i_prmPrint->getDeviceProfileName());
}

// Creates the controls and registers them by name, without placing them in a group yet. Controls
// that belong to an optional feature are made under that feature's option, while basic ones such
// as the margins and the layer count are made regardless and hidden later if no group takes them.
void AbPrintModePanel::_createComponents()
{
    auto label = [this](const char* name) { i_mprCmp.addComponent(LabelFactory::getInstance().create(L(name))); };
    auto radios = [this](const QStringList& names) {
        // The buttons are registered one by one, so that a single radio button can be found,
        // placed and selected by its own name.
        QButtonGroup* group = RadioButtonGroupFactory::getInstance().create(names, this);
        for (QAbstractButton* b : group->buttons())
            i_mprCmp.addComponent(b);
    };
    auto length = [this](const char* name, int decimals, int columns, double minimum, double maximum) {
        AbLengthSpinnerExPanel* spinner = LengthSpinnerExPanelFactory::getInstance().create(L(name), this, decimals, columns);
        // Setting a limit can move the current value into the range, and that would count as a
        // change by the user. The listener stays stopped until both limits are set.
        spinner->stopListener();
        spinner->setMinimum(minimum);
        spinner->setMaximum(maximum);
        spinner->startListener();
        i_mprCmp.addComponent(spinner);
    };
    auto number = [this](const char* name, int decimals, int columns, double minimum, double maximum) {
        cmn::NumberSpinner* spinner = NumberSpinnerFactory::getInstance().create(L(name), this, decimals, columns);
        spinner->stopListener();
        spinner->setMinimum(minimum);
        // A maximum below the minimum means no upper limit. The drying pause uses this: without
        // its option the limit is -1, which is below the minimum 0, so setMaximum is skipped.
        if (maximum >= minimum)
            spinner->setMaximum(maximum);
        spinner->startListener();
        i_mprCmp.addComponent(spinner);
    };
    auto check = [this](const char* name) { i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(name), this)); };
    auto combo = [this](const char* name) {
        i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(L(name), this, 5, heaterTimes(), 0));
    };

    label(LBL_DIRECTION);
    radios({L(RDO_UNI), L(RDO_BI)});
    label(LBL_BEFORE);
    length(SPI_BEFORE, 1, 6, 0, 9999);
    label(LBL_AFTER);
    length(SPI_AFTER, 1, 6, 0, 9999);
    label(LBL_LAYER);
    number(SPI_LAYER, 0, 1, 1, 9);
    label(LBL_DRY);
    const double maxDry = _option(AbPropModel::O_SCAN_PAUSE_TIME) && i_propModel
                              ? i_propModel->getDouble(L(AbPropModel::MAX_SCAN_PAUSE_TIME))
                              : -1.0;
    number(SPI_DRY, 1, 3, 0, maxDry);
    check(CHK_CUT);
    check(CHK_FF);
    if (_option(AbPropModel::O_ADSORB_FAN_CTRL)) {
        label(LBL_FAN);
        QStringList names;
        for (const PrintModeRules::FanRadio& r : PrintModeRules::fanRadios())
            names << L(r.name);
        radios(names);
    }
    if (_option(AbPropModel::O_ADSORB_FAN_CTRL_5)) {
        // Both fan options use the same label. It is created here only if the radio button variant
        // above has not registered it already.
        if (!_cmp(LBL_FAN))
            label(LBL_FAN);
        QStringList texts;
        for (const char* key : PrintModeRules::fanListKeys())
            texts << LiteralLocalizer::getInstance().getString(L(key));
        i_mprCmp.addComponent(ListPaneFactory::getInstance().create(L(LST_FAN), this, 3, texts, -1));
        // These values run parallel to the rows of the list: update takes the selected row as an
        // index into them. The texts and the values must keep the same order.
        i_iFanValue_a = PrintModeRules::fanListValues();
    }
    label(LBL_FEED);
    length(SPI_FEED, 1, 5, 0, 800);
    check(CHK_TAIL);
    if (_option(AbPropModel::O_HEATER_STAND_BY)) {
        label(LBL_STANDBY);
        radios({L(RDO_STANDBY_PNL), L(RDO_STANDBY_JOB)});
        combo(CMB_STANDBY);
        label(LBL_STANDBY_UNIT);
    }
    if (_option(AbPropModel::O_HEATER_OFF)) {
        label(LBL_OFF);
        radios({L(RDO_OFF_PNL), L(RDO_OFF_JOB)});
        combo(CMB_OFF);
        label(LBL_OFF_UNIT);
    }
    if (_option(AbPropModel::O_USE_HEADUNIT)) {
        label(LBL_HEADUNIT);
        radios({L(RDO_HEADUNIT_PNL), L(RDO_HEADUNIT_JOB)});
        for (int i = 0; i < i_iHeadunit; ++i) {
            // The name counts from 0 and the visible text from 1, so the box named with suffix 0
            // shows "1". update reads the index back out of the name, which is why the suffix must
            // stay a bare number.
            cmn::StoppableCheckBox* box = CheckBoxFactory::getInstance().create(L(CHK_HEADUNIT) + QString::number(i), this);
            box->setText(QString::number(i + 1));
            i_mprCmp.addComponent(box);
        }
        // If the rule cannot be created, the panel is still built. i_procHeadunit then stays null,
        // and the methods that use it test for that.
        try {
            const std::shared_ptr<PrinterEnv> printer = EditorControler::getInstance().getPrinter();
            if (printer)
                i_procHeadunit = AbProcessUseHeadunit::create(printer->getCode(), printer->getSubCode(), i_iHeadunit);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
            i_procHeadunit.reset();
        }
    }
    if (_option(AbPropModel::O_DOT_SIZE)) {
        const double lo = i_propModel->getInteger(L(AbPropModel::MIN_DOT_SIZE));
        const double hi = i_propModel->getInteger(L(AbPropModel::MAX_DOT_SIZE));
        label(LBL_DOT);
        radios({L(RDO_DOT_PROFILE), L(RDO_DOT_JOB)});
        label(LBL_DOT_L);
        number(SPI_DOT_L, 0, 2, lo, hi);
        label(LBL_DOT_M);
        number(SPI_DOT_M, 0, 2, lo, hi);
        label(LBL_DOT_S);
        number(SPI_DOT_S, 0, 2, lo, hi);
        cmn::NumberTextField* recommended = NumberTextFieldFactory::getInstance().create(L(TXT_DOT_PROFILE), 0, 2);
        // The field only displays the profile's recommended size; _dispDotSize fills it.
        recommended->setReadOnly(true);
        i_mprCmp.addComponent(recommended);
        number(SPI_DOT_JOB, 0, 2, lo, hi);
    }
    if (_option(AbPropModel::O_HEAD_HEIGHT)) {
        label(LBL_HEAD_HEIGHT);
        radios({L(RDO_HEAD_HEIGHT_PNL), L(RDO_HEAD_HEIGHT_JOB)});
        length(SPI_HEAD_HEIGHT, 1, 4, i_propModel->getDouble(L(AbPropModel::MIN_HEAD_HEIGHT)),
               i_propModel->getDouble(L(AbPropModel::MAX_HEAD_HEIGHT)));
    }
    if (_option(AbPropModel::O_DISTANCE_CORRECTION)) {
        const double feed = i_propModel->getDouble(L(AbPropModel::AREA_FEED));
        check(CHK_DISTANCE);
        label(LBL_DISTANCE);
        length(SPI_DISTANCE, 1, 6, 25.4, feed);
        label(LBL_DISTANCE_CORRECT);
        // The corrected distance may go one percent above the feed limit of the nominal one: with
        // a feed of 1000 the spinner accepts up to 1010.
        length(SPI_DISTANCE_CORRECT, 1, 6, 25.4, feed * 1.01);
    }
    if (_option(AbPropModel::O_SELECT_MASK_PATTERN))
        check(CHK_MASK);

    i_spnMode = ScrollPaneFactory::getInstance().create(L(SPN_MODE), 31, 20);
    i_pnlMode = new QWidget();
    i_pnlMode->setObjectName(L(PNL_MODE));
    auto* flow = new cmn::ScrollPaneFlowLayout(i_spnMode, false, cmn::ScrollPaneFlowLayout::LEFT, 2, 2);
    // The layout is set before the panel goes into the scroll area, as Qt requires for the content
    // to be visible. setWidget then makes the scroll area the owner of the panel.
    i_pnlMode->setLayout(flow);
    // Every group of the mode shows whole: the divider above the pane stops where they end.
    flow->setShowWhole(true);
    i_spnMode->setWidget(i_pnlMode);
}

// Adds one framed box to the flow and returns its empty grid. It dereferences i_pnlMode and its
// layout, so _createComponents must have run. The box belongs to the panel and the grid to the
// box.
QGridLayout* AbPrintModePanel::_addGroup()
{
    auto* box = new QGroupBox(i_pnlMode);
    i_pnlMode->layout()->addWidget(box);
    auto* grid = new QGridLayout(box);
    cmn::WidgetLayout::tightBox(grid);
    return grid;
}

void AbPrintModePanel::_place(QGridLayout* grid, const char* name, int row, int column, int rowSpan, int columnSpan)
{
    // A name that was never registered is passed over, so a group can list its controls without
    // asking whether each exists. Placing a widget also moves it under the group box, which is
    // what _isPlaced detects.
    if (QWidget* w = _cmp(name))
        grid->addWidget(w, row, column, rowSpan, columnSpan, Qt::AlignLeft);
}

void AbPrintModePanel::_addDirectionGroup()
{
    if (!_option(AbPropModel::O_PRINT_DIRECTION))
        return;
    QGridLayout* g = _addGroup();
    _place(g, LBL_DIRECTION, 0, 0, 1, 2);
    _place(g, RDO_UNI, 1, 0);
    _place(g, RDO_BI, 1, 1);
}

void AbPrintModePanel::_addLayerGroup()
{
    const bool layers = _option(AbPropModel::O_OVERPRINTING);
    const bool dry = _option(AbPropModel::O_SCAN_PAUSE_TIME);
    // One box serves two options, so it is left out only when both are off; otherwise an empty
    // frame would show.
    if (!layers && !dry)
        return;
    QGridLayout* g = _addGroup();
    if (layers) {
        _place(g, LBL_LAYER, 0, 0);
        _place(g, SPI_LAYER, 0, 1);
    }
    if (dry) {
        // The pause keeps row 1 even when the layer row is missing, because an empty grid row
        // takes no height of its own.
        _place(g, LBL_DRY, 1, 0);
        _place(g, SPI_DRY, 1, 1);
    }
}

void AbPrintModePanel::_addFanGroups()
{
    if (_option(AbPropModel::O_ADSORB_FAN_CTRL)) {
        QGridLayout* g = _addGroup();
        _place(g, LBL_FAN, 0, 0);
        // Row 0 holds the label, so the radio buttons follow from row 1 in the order of the rules.
        int row = 1;
        for (const PrintModeRules::FanRadio& r : PrintModeRules::fanRadios())
            _place(g, r.name, row++, 0);
    }
    if (_option(AbPropModel::O_ADSORB_FAN_CTRL_5)) {
        QGridLayout* g = _addGroup();
        _place(g, LBL_FAN, 0, 0);
        _place(g, LST_FAN, 1, 0);
    }
}

void AbPrintModePanel::_addAfterFeedGroup()
{
    if (!_option(AbPropModel::O_AFTER_FEED))
        return;
    QGridLayout* g = _addGroup();
    _place(g, LBL_FEED, 0, 0);
    _place(g, SPI_FEED, 0, 1);
}

void AbPrintModePanel::_addHeaterGroups()
{
    // The two heater groups look alike and differ only in option and names. The order of the names
    // is fixed by the placing below: heading, panel radio button, job radio button, time box, unit
    // label.
    struct Heater
    {
        const char* option;
        const char* names[5];
    };
    const Heater heaters[] = {
        {AbPropModel::O_HEATER_STAND_BY, {LBL_STANDBY, RDO_STANDBY_PNL, RDO_STANDBY_JOB, CMB_STANDBY, LBL_STANDBY_UNIT}},
        {AbPropModel::O_HEATER_OFF, {LBL_OFF, RDO_OFF_PNL, RDO_OFF_JOB, CMB_OFF, LBL_OFF_UNIT}},
    };
    for (const Heater& h : heaters) {
        if (!_option(h.option))
            continue;
        QGridLayout* g = _addGroup();
        _place(g, h.names[0], 0, 0, 1, 3);
        _place(g, h.names[1], 1, 0, 1, 3);
        _place(g, h.names[2], 2, 0);
        _place(g, h.names[3], 2, 1);
        _place(g, h.names[4], 2, 2);
    }
}

void AbPrintModePanel::_addHeadunitGroup()
{
    if (!_option(AbPropModel::O_USE_HEADUNIT))
        return;
    QGridLayout* g = _addGroup();
    // A grid span must be at least 1, even when the printer reports no units. With four units the
    // label and radio buttons span four columns, and the boxes fill columns 0 to 3 of the row
    // below.
    const int span = qMax(1, i_iHeadunit);
    _place(g, LBL_HEADUNIT, 0, 0, 1, span);
    _place(g, RDO_HEADUNIT_PNL, 1, 0, 1, span);
    _place(g, RDO_HEADUNIT_JOB, 2, 0, 1, span);
    for (int i = 0; i < i_iHeadunit; ++i)
        if (QWidget* box = _cmp(L(CHK_HEADUNIT) + QString::number(i)))
            g->addWidget(box, 3, i);
}

void AbPrintModePanel::_addHeadHeightGroup()
{
    if (!_option(AbPropModel::O_HEAD_HEIGHT))
        return;
    QGridLayout* g = _addGroup();
    _place(g, LBL_HEAD_HEIGHT, 0, 0, 1, 2);
    _place(g, RDO_HEAD_HEIGHT_PNL, 1, 0, 1, 2);
    _place(g, RDO_HEAD_HEIGHT_JOB, 2, 0);
    _place(g, SPI_HEAD_HEIGHT, 2, 1);
}

void AbPrintModePanel::_addDistanceGroup()
{
    if (!_option(AbPropModel::O_DISTANCE_CORRECTION))
        return;
    QGridLayout* g = _addGroup();
    _place(g, CHK_DISTANCE, 0, 0, 1, 2);
    _place(g, LBL_DISTANCE, 1, 0);
    _place(g, SPI_DISTANCE, 1, 1);
    _place(g, LBL_DISTANCE_CORRECT, 2, 0);
    _place(g, SPI_DISTANCE_CORRECT, 2, 1);
}

// Call this after the groups are filled, because placement decides what is hidden. Hidden controls
// stay in the map, so forceDisp can still set them by name. The scroll area and its panel are
// excluded from the hiding, since neither lies inside the panel.
void AbPrintModePanel::_layoutComponents()
{
    // What the arrangement left out of the groups stays out of sight.
    for (const QString& key : i_mprCmp.getKeyIterator())
        if (QWidget* w = i_mprCmp.getComponent(key); w && w != i_spnMode && w != i_pnlMode && !_isPlaced(w))
            w->hide();
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(i_spnMode, 0, 0);
    outer->setRowStretch(0, 1);
    outer->setColumnStretch(0, 1);
}

void AbPrintModePanel::forceSetTarget(const std::shared_ptr<XmlPrint>& print)
{
    // Only the reference to the job and the state of the head unit rule change here; the controls
    // keep their old values until forceDisp runs. A job without a head unit value counts as -1,
    // the value that stands for the panel setting.
    i_prmPrint = print;
    if (print && i_procHeadunit && _option(AbPropModel::O_USE_HEADUNIT))
        i_procHeadunit->setUseHeadunitValue(print->getUseHeadunit().value_or(-1));
}

// ----- small setters: the control keeps its notification unless said otherwise

void AbPrintModePanel::_select(const char* name)
{
    if (auto* b = qobject_cast<QAbstractButton*>(_cmp(name)))
        b->setChecked(true);
}

void AbPrintModePanel::_setNumber(const char* name, double value)
{
    // Two kinds of spinner share this setter, told apart by type. A missing control fails both
    // casts and nothing happens.
    QWidget* w = _cmp(name);
    if (auto* length = dynamic_cast<AbLengthSpinnerExPanel*>(w))
        length->setLength(value);
    else if (auto* spinner = dynamic_cast<cmn::NumberSpinner*>(w))
        spinner->setValue(value);
}

void AbPrintModePanel::_setNumberQuietly(const char* name, double value)
{
    QWidget* w = _cmp(name);
    // For values that come from the job or were just stored in it: with the listener stopped,
    // showing them does not run update again. A control without the listener interface is left
    // unset. The listener is running afterwards, whether or not it was before.
    if (cmn::IfStoppableListener* s = stoppable(w)) {
        s->stopListener();
        _setNumber(name, value);
        s->startListener();
    }
}

void AbPrintModePanel::_setChecked(const char* name, bool checked)
{
    if (auto* b = qobject_cast<QAbstractButton*>(_cmp(name)))
        b->setChecked(checked);
}

void AbPrintModePanel::_setEnabled(const char* name, bool enabled)
{
    QWidget* w = _cmp(name);
    // QWidget::setEnabled is not virtual, so a version declared by the length panel is reached
    // only through a pointer of that type.
    if (auto* length = dynamic_cast<AbLengthSpinnerExPanel*>(w))
        length->setEnabled(enabled);
    else if (w)
        w->setEnabled(enabled);
}

void AbPrintModePanel::_selectComboText(const char* name, const QString& text)
{
    if (auto* box = dynamic_cast<cmn::StoppableComboBox*>(_cmp(name))) {
        const int index = box->findText(text);
        // A time that is not among the texts leaves the selection as it was: 20 is found, while 25
        // matches no entry.
        if (index >= 0)
            box->setCurrentIndex(index);
    }
}

// Reads the value for an event source by climbing from it to the nearest spinner. If that spinner
// sits inside a length panel, the panel is asked instead, so that the length is returned and not
// the bare number in the field. Without a spinner on the way up the result is 0.
double AbPrintModePanel::_number(QObject* source) const
{
    for (QObject* o = source; o != nullptr; o = o->parent()) {
        if (auto* length = dynamic_cast<AbLengthSpinnerExPanel*>(o))
            return length->getLength();
        if (auto* spinner = dynamic_cast<cmn::NumberSpinner*>(o)) {
            if (auto* lengthPanel = dynamic_cast<AbLengthSpinnerExPanel*>(o->parent()))
                return lengthPanel->getLength();
            return spinner->getNumber().toDouble();
        }
    }
    return 0.0;
}

// ----- display

void AbPrintModePanel::forceDisp()
{
    if (!i_prmPrint)
        return;
    // Values the job does not hold are shown with a default, such as one layer or a margin of 0.
    XmlPrint& p = *i_prmPrint;
    const qint32 direction = p.getDirection().value_or(-1);
    // A direction other than 0 or 1, including the -1 used for a missing one, leaves the radio
    // buttons as they are.
    if (direction == 0)
        _select(RDO_UNI);
    else if (direction == 1)
        _select(RDO_BI);
    _setNumber(SPI_BEFORE, p.getBeforeMargin().value_or(0.0));
    _setNumber(SPI_AFTER, p.getAfterMargin().value_or(0.0));
    _setNumber(SPI_LAYER, p.getOverprint().value_or(1));
    // The stored pause and the shown one pass through a pair of conversions in PrintModeRules. The
    // opposite one is applied in update, and the two have to stay matched.
    _setNumber(SPI_DRY, PrintModeRules::dryingPauseSeconds(p.getScanDry().value_or(0)));
    _setChecked(CHK_CUT, p.getMediaCut().value_or(false));
    _setChecked(CHK_FF, p.getSendFfEveryPage().value_or(false));
    if (_option(AbPropModel::O_ADSORB_FAN_CTRL)) {
        if (const char* radio = PrintModeRules::fanRadioOf(p.queryAdsorbFan()))
            _select(radio);
    }
    if (auto* fan = dynamic_cast<cmn::ListPane*>(_cmp(LST_FAN))) {
        cmn::StoppableList* list = fan->getList();
        // The listener is stopped because selecting a row would otherwise be reported as a choice
        // by the user. A negative index means the job's value has no row, and the selection then
        // stays.
        list->stopListener();
        const int index = PrintModeRules::fanListIndexOf(p.queryAdsorbFan());
        if (index >= 0) {
            list->setSelectedIndex(index);
            list->scrollToItem(list->item(index));
        }
        list->startListener();
    }
    _setNumber(SPI_FEED, p.getAfterFeed().value_or(0.0));
    _setChecked(CHK_TAIL, p.getAfterSpaceFeed().value_or(false));
    if (_option(AbPropModel::O_HEATER_STAND_BY)) {
        // Mode 0 selects the job's own time and other values the panel setting. update writes the
        // same pair, 0 and -1. Heater off and head height follow this pattern too.
        _select(p.queryHeaterStandbyMode() == 0 ? RDO_STANDBY_JOB : RDO_STANDBY_PNL);
        _selectComboText(CMB_STANDBY, QString::number(p.queryHeaterStandbyTime()));
    }
    if (_option(AbPropModel::O_HEATER_OFF)) {
        _select(p.queryHeaterOffMode() == 0 ? RDO_OFF_JOB : RDO_OFF_PNL);
        _selectComboText(CMB_OFF, QString::number(p.queryHeaterOffTime()));
    }
    if (_option(AbPropModel::O_USE_HEADUNIT)) {
        _select(p.getUseHeadunit().value_or(-1) == -1 ? RDO_HEADUNIT_PNL : RDO_HEADUNIT_JOB);
        _dispUseHeadunit();
    }
    if (_option(AbPropModel::O_DOT_SIZE))
        _dispDotSize();
    if (_option(AbPropModel::O_HEAD_HEIGHT)) {
        _select(p.queryHeadHeightMode() == 0 ? RDO_HEAD_HEIGHT_JOB : RDO_HEAD_HEIGHT_PNL);
        _setNumber(SPI_HEAD_HEIGHT, p.queryHeadHeight());
    }
    if (_option(AbPropModel::O_DISTANCE_CORRECTION)) {
        _setChecked(CHK_DISTANCE, p.getDistanceCorrection().value_or(false));
        _setNumber(SPI_DISTANCE, p.queryDistance());
        _setNumber(SPI_DISTANCE_CORRECT, p.queryDistanceCorrect());
    }
    if (_option(AbPropModel::O_SELECT_MASK_PATTERN))
        _setChecked(CHK_MASK, p.getSelectMaskPattern().value_or(false));
    // This comes last so that the enabling is worked out once the values are shown.
    _setEnabled();
}

// Works out what may be edited from the job's values, not from what the controls show. Callers
// therefore store a change in the job before they call it.
void AbPrintModePanel::_setEnabled()
{
    if (!i_prmPrint)
        return;
    XmlPrint& p = *i_prmPrint;
    auto enabled = [this](const char* name) {
        QWidget* w = _cmp(name);
        return w == nullptr || w->isEnabled();
    };
    // The present states go into the rule together with the job's values, so its answer can depend
    // on what was enabled before. A control that does not exist counts as enabled.
    PrintModeRules::MarginControls before{enabled(SPI_BEFORE), enabled(SPI_AFTER), enabled(SPI_FEED), enabled(CHK_TAIL)};
    const PrintModeRules::MarginControls now = PrintModeRules::marginEnabling(
        before, _option(AbPropModel::O_AFTER_FEED), i_propModel && i_propModel->isVertical(), p.getBeforeMargin().value_or(0.0),
        p.getAfterMargin().value_or(0.0), p.getAfterFeed().value_or(0.0), p.getAfterSpaceFeed().value_or(false));
    _setEnabled(SPI_BEFORE, now.beforeMargin);
    _setEnabled(SPI_AFTER, now.afterMargin);
    _setEnabled(SPI_FEED, now.afterFeed);
    _setEnabled(CHK_TAIL, now.tail);
    if (_option(AbPropModel::O_USE_HEADUNIT)) {
        const bool own = p.getUseHeadunit().value_or(-1) != -1;
        // The temporary byte array lives until the end of the whole call expression, so the
        // pointer into it stays valid while _setEnabled looks the box up.
        for (int i = 0; i < i_iHeadunit; ++i)
            _setEnabled((L(CHK_HEADUNIT) + QString::number(i)).toLatin1().constData(), own);
    }
    if (_option(AbPropModel::O_DOT_SIZE)) {
        // Mode 1 takes the sizes from the profile, so the three spinners are locked; in other
        // modes they can be edited.
        const bool own = p.queryDotSizeMode() != 1;
        for (const char* name : {SPI_DOT_L, SPI_DOT_M, SPI_DOT_S})
            _setEnabled(name, own);
    }
    if (_option(AbPropModel::O_HEAD_HEIGHT))
        _setEnabled(SPI_HEAD_HEIGHT, p.queryHeadHeightMode() != -1);
    if (_option(AbPropModel::O_DISTANCE_CORRECTION)) {
        const bool on = p.getDistanceCorrection().value_or(false);
        _setEnabled(SPI_DISTANCE, on);
        _setEnabled(SPI_DISTANCE_CORRECT, on);
    }
}

void AbPrintModePanel::_dispUseHeadunit()
{
    if (!i_procHeadunit)
        return;
    // The boxes show the state held by the rule, not the number in the job, so the rule must be
    // given the job's value first, as forceSetTarget and update do. The loop stops at the shorter
    // of the two counts.
    const QList<bool> state = i_procHeadunit->getHeadunitState();
    for (int i = 0; i < i_iHeadunit && i < state.size(); ++i)
        if (auto* box = dynamic_cast<cmn::StoppableCheckBox*>(_cmp(L(CHK_HEADUNIT) + QString::number(i)))) {
            box->stopListener();
            box->setChecked(state.at(i));
            box->startListener();
        }
}

void AbPrintModePanel::_dispDotSize()
{
    if (!i_prmPrint)
        return;
    // Without a profile the method leaves the dot controls untouched, because both the recommended
    // size and the choice of layout come from it.
    const std::shared_ptr<DeviceProfile> profile = _getProfile();
    if (!profile)
        return;
    const qint32 mode = i_prmPrint->queryDotSizeMode();
    if (mode == 1)
        _select(RDO_DOT_PROFILE);
    else if (mode == 2)
        _select(RDO_DOT_JOB);
    if (const XmlPrint::IntArray sizes = i_prmPrint->getDotSizeValue(); sizes && sizes->size() >= 3) {
        // The list runs from small to large, so index 2 goes to the large spinner: a list of 3, 6,
        // 9 shows 9, 6 and 3 from large to small. Lists shorter than three are ignored.
        _setNumberQuietly(SPI_DOT_L, sizes->at(2));
        _setNumberQuietly(SPI_DOT_M, sizes->at(1));
        _setNumberQuietly(SPI_DOT_S, sizes->at(0));
    }
    const DeviceProfile::Holders& recommended = profile->getDotSize();
    // Only the large size is shown as the recommendation. The field is emptied when the profile
    // has no full list, so that the size of an earlier profile does not linger.
    if (auto* field = dynamic_cast<QLineEdit*>(_cmp(TXT_DOT_PROFILE)))
        field->setText(recommended && recommended->size() >= 3 ? QString::number(recommended->at(2).intValue()) : QString());
    if (const XmlPrint::IntArray own = i_prmPrint->getDotSize(); own && own->size() >= 3)
        _setNumberQuietly(SPI_DOT_JOB, own->at(2));
    if (i_pnlDotSize)
        i_pnlDotSize->setVisible(true);
    // A profile without a dot type has three dot sizes.
    bool single = false;
    try {
        single = profile->getInteger(L("DotTypeCode")) == 1;
    } catch (...) {
        single = false;
    }
    for (const char* name : {TXT_DOT_PROFILE, SPI_DOT_JOB})
        if (QWidget* w = _cmp(name); w && _isPlaced(w))
            w->setVisible(single);
    for (const char* name : {LBL_DOT_L, SPI_DOT_L, LBL_DOT_M, SPI_DOT_M, LBL_DOT_S, SPI_DOT_S})
        if (QWidget* w = _cmp(name); w && _isPlaced(w))
            w->setVisible(!single);
}

// Brings the new profile's default direction and layer count into the controls. It uses the
// setters that leave notification on, so that update can carry the defaults into the job.
void AbPrintModePanel::forceDeviceProfileChanged()
{
    if (!i_prmPrint)
        return;
    try {
        const std::shared_ptr<DeviceProfile> profile = _getProfile();
        // Throwing sends a missing profile through the same handler as errors raised while reading
        // it.
        if (!profile)
            throw std::runtime_error("no device profile of the job's name");
        const qint32 direction = profile->getDefaultDirection();
        if (direction == 0)
            _select(RDO_UNI);
        else if (direction == 1)
            _select(RDO_BI);
        // -1 means that the profile names no layer count, and the present one is kept.
        if (const qint32 layers = profile->getDefaultLayerCount(); layers != -1)
            _setNumber(SPI_LAYER, layers);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    // This stands outside the try block, so the dot sizes are refreshed even if reading the
    // defaults failed.
    if (_option(AbPropModel::O_DOT_SIZE))
        _dispDotSize();
}

// ----- changes

void AbPrintModePanel::_afterFeedChanged(double typed)
{
    // The rule compares the typed value with the stored one. An empty result means there is
    // nothing to store, and neither the margin report nor the enabling runs.
    const std::optional<double> stored = PrintModeRules::snapAfterFeed(typed, i_prmPrint->getAfterFeed().value_or(0.0));
    if (!stored)
        return;
    i_prmPrint->setAfterFeed(*stored);
    // When the rule replaced the typed value, the field is corrected to match the job. This is
    // done quietly, since a notification would lead straight back here.
    if (PrintModeRules::isAfterFeedSnapped(typed))
        _setNumberQuietly(SPI_FEED, *stored);
    i_mdtrPrint->reportPrintMarginChanged();
    _setEnabled();
}

void AbPrintModePanel::_distanceChanged(const char* name)
{
    XmlPrint& p = *i_prmPrint;
    const bool correction = p.getDistanceCorrection().value_or(false);
    // update has already stored the typed distance, so the ratio is computed from the new values.
    // It is taken before the block below can overwrite one of them, and that order must stay.
    const double ratio = PrintModeRules::distanceRatio(correction, p.queryDistance(), p.queryDistanceCorrect());
    if (!correction) {
        const bool distance = qstrcmp(name, SPI_DISTANCE) == 0;
        if ((distance ? p.queryDistance() : p.queryDistanceCorrect()) > 0) {
            if (distance)
                p.setDistance(1.0);
            else
                p.setDistanceCorrect(1.0);
            _setNumberQuietly(name, 1.0);
        }
    }
    p.setDistanceRatio(ratio);
}

void AbPrintModePanel::_dotSizeChanged(const char* name)
{
    auto* spinner = dynamic_cast<cmn::NumberSpinner*>(_cmp(name));
    if (spinner == nullptr)
        return;
    const XmlPrint::IntArray sizes = i_prmPrint->getDotSize();
    QList<qint32> changed;
    if (sizes && sizes->size() >= 3) {
        // Works on a copy, so the job's own list stays unchanged until the setter below receives
        // the new one.
        changed = *sizes;
    } else {
        // A job without sizes of its own starts from the sizes shown (small, medium, large).
        for (const char* shown : {SPI_DOT_S, SPI_DOT_M, SPI_DOT_L}) {
            auto* field = dynamic_cast<cmn::NumberSpinner*>(_cmp(shown));
            if (field == nullptr)
                return;
            // The fields are read in the order small, medium, large to match the indexes of the
            // stored list: fields showing 3, 6 and 9 give 3, 6, 9. If one is missing, the method
            // returns with nothing stored.
            changed.append(static_cast<qint32>(std::lround(field->getNumber().toDouble())));
        }
    }
    const qint32 v = static_cast<qint32>(std::lround(spinner->getNumber().toDouble()));
    // The rules get the whole list, so a change of one size can also move its neighbours. Names
    // other than medium and small count as the large size, which covers the job's single size
    // spinner.
    if (qstrcmp(name, SPI_DOT_M) == 0)
        PrintModeRules::setMediumDot(changed, v);
    else if (qstrcmp(name, SPI_DOT_S) == 0)
        PrintModeRules::setSmallDot(changed, v);
    else
        PrintModeRules::setLargeDot(changed, v);
    // The document notices the change only through its setter.
    i_prmPrint->setDotSize(std::make_shared<QList<qint32>>(changed));
    // Shows the list as the job now holds it, including sizes the rule may have adjusted. The
    // numbers are set quietly, so this does not call back into _dotSizeChanged.
    _dispDotSize();
}

// Writes one changed control back into the job. The name picks the branch; where other controls
// depend on the value, the job is updated first and the display or enabling is refreshed from it
// afterwards. Without a source or a job nothing happens.
void AbPrintModePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_prmPrint)
        return;
    const QString name = _nameOf(source);
    XmlPrint& p = *i_prmPrint;
    auto is = [&name](const char* n) { return name == QLatin1String(n); };
    // Looks at the source object itself, not at a named parent, and reads false if that object is
    // not a button.
    auto checked = [source]() {
        auto* b = qobject_cast<QAbstractButton*>(source);
        return b != nullptr && b->isChecked();
    };
    try {
        if (is(RDO_UNI)) {
            p.setDirection(0);
        } else if (is(RDO_BI)) {
            p.setDirection(1);
        } else if (is(SPI_BEFORE) || is(SPI_AFTER)) {
            (is(SPI_BEFORE) ? p.setBeforeMargin(_number(source)) : p.setAfterMargin(_number(source)));
            i_mdtrPrint->reportPrintMarginChanged();
            _setEnabled();
        } else if (is(SPI_LAYER)) {
            // The spinner delivers a floating point number. Rounding keeps a value such as 2.9999
            // at 3, where a plain cast would cut it to 2.
            p.setOverprint(static_cast<qint32>(std::lround(_number(source))));
        } else if (is(SPI_DRY)) {
            p.setScanDry(PrintModeRules::dryingPauseTenths(_number(source)));
        } else if (is(CHK_CUT)) {
            p.setMediaCut(checked());
        } else if (is(CHK_FF)) {
            p.setSendFfEveryPage(checked());
        } else if (const auto fan = std::find_if(PrintModeRules::fanRadios().begin(), PrintModeRules::fanRadios().end(),
                                                 [&is](const PrintModeRules::FanRadio& r) { return is(r.name); });
                   fan != PrintModeRules::fanRadios().end()) {
            // The search takes begin and end from separate calls, so fanRadios must return the
            // same container each time.
            p.setAdsorbFan(fan->value);
        } else if (is(LST_FAN)) {
            auto* fan = dynamic_cast<cmn::ListPane*>(_cmp(LST_FAN));
            const int index = fan ? fan->getList()->getSelectedIndex() : -1;
            // No selection gives -1, and the upper bound protects against a row without a matching
            // value; in both cases the job keeps its fan setting.
            if (index >= 0 && index < i_iFanValue_a.size())
                p.setAdsorbFan(i_iFanValue_a.at(index));
        } else if (is(SPI_FEED)) {
            _afterFeedChanged(_number(source));
        } else if (is(CHK_TAIL)) {
            const bool on = checked();
            p.setAfterSpaceFeed(on);
            // Switching the tail can require another after margin. The rule returns one only when
            // it has to change; it is then stored and shown quietly, before the enabling is worked
            // out from it.
            if (const auto margin = PrintModeRules::afterMarginForTail(on, p.getAfterMargin().value_or(0.0))) {
                p.setAfterMargin(*margin);
                _setNumberQuietly(SPI_AFTER, *margin);
            }
            _setEnabled();
        } else if (is(RDO_STANDBY_PNL) || is(RDO_STANDBY_JOB)) {
            p.setHeaterStandbyMode(is(RDO_STANDBY_PNL) ? -1 : 0);
        } else if (is(CMB_STANDBY) || is(CMB_OFF)) {
            auto* box = dynamic_cast<cmn::StoppableComboBox*>(source);
            bool ok = false;
            const qint32 minutes = box ? box->currentText().toInt(&ok) : 0;
            // The flag is needed because 0 is a valid time: without it, a text that is not a
            // number would be stored as 0 minutes.
            if (ok)
                (is(CMB_STANDBY) ? p.setHeaterStandbyTime(minutes) : p.setHeaterOffTime(minutes));
        } else if (is(RDO_OFF_PNL) || is(RDO_OFF_JOB)) {
            p.setHeaterOffMode(is(RDO_OFF_PNL) ? -1 : 0);
        } else if (is(RDO_HEADUNIT_PNL) || is(RDO_HEADUNIT_JOB)) {
            // Without a rule the choice cannot be kept consistent: nothing changes.
            if (!i_procHeadunit)
                return;
            // Choosing the panel stores -1. Choosing the job fills in the rule's default only if
            // the job held -1, so units already selected are not lost when the same radio button
            // reports again.
            if (is(RDO_HEADUNIT_PNL))
                p.setUseHeadunit(-1);
            else if (p.getUseHeadunit().value_or(-1) == -1)
                p.setUseHeadunit(i_procHeadunit->getDefaultValue());
            // The rule is brought up to the job's value before the boxes are drawn, because they
            // are drawn from the rule.
            i_procHeadunit->setUseHeadunitValue(p.getUseHeadunit().value_or(-1));
            _dispUseHeadunit();
            _setEnabled();
        } else if (name.startsWith(QLatin1String(CHK_HEADUNIT))) {
            if (!i_procHeadunit) {
                // Without a rule a click is taken back: the box shows what the document keeps.
                if (auto* box = dynamic_cast<cmn::StoppableCheckBox*>(source))
                    box->setCheckedQuietly(!box->isChecked());
                return;
            }
            bool ok = false;
            // The digits after the common prefix are the index: a suffix of 2 means index 2, the
            // box labelled "3". A name without a number there is ignored.
            const int index = name.mid(int(qstrlen(CHK_HEADUNIT))).toInt(&ok);
            if (!ok)
                return;
            // The rule decides what the click leads to and may end in another state than the one
            // clicked. The boxes are therefore redrawn from the rule, and the job receives the
            // rule's value instead of one built from the boxes.
            i_procHeadunit->updateUseHeadunit(index, checked());
            _dispUseHeadunit();
            p.setUseHeadunit(i_procHeadunit->getUseHeadunitValue());
        } else if (is(RDO_DOT_PROFILE) || is(RDO_DOT_JOB)) {
            p.setDotSizeMode(is(RDO_DOT_PROFILE) ? 1 : 2);
            // The display is refreshed after the mode is stored, since _dispDotSize reads the mode
            // and the sizes from the job.
            _dispDotSize();
            _setEnabled();
        } else if (is(SPI_DOT_L) || is(SPI_DOT_JOB)) {
            _dotSizeChanged(is(SPI_DOT_L) ? SPI_DOT_L : SPI_DOT_JOB);
        } else if (is(SPI_DOT_M)) {
            _dotSizeChanged(SPI_DOT_M);
        } else if (is(SPI_DOT_S)) {
            _dotSizeChanged(SPI_DOT_S);
        } else if (is(RDO_HEAD_HEIGHT_PNL) || is(RDO_HEAD_HEIGHT_JOB)) {
            p.setHeadHeightMode(is(RDO_HEAD_HEIGHT_PNL) ? -1 : 0);
            _setEnabled();
        } else if (is(SPI_HEAD_HEIGHT)) {
            p.setHeadHeight(_number(source));
        } else if (is(CHK_DISTANCE)) {
            p.setDistanceCorrection(checked());
            _setEnabled();
        } else if (is(SPI_DISTANCE) || is(SPI_DISTANCE_CORRECT)) {
            (is(SPI_DISTANCE) ? p.setDistance(_number(source)) : p.setDistanceCorrect(_number(source)));
            // Relies on the line above having stored the value, because the ratio is computed from
            // the job and not from the spinner.
            _distanceChanged(is(SPI_DISTANCE) ? SPI_DISTANCE : SPI_DISTANCE_CORRECT);
        } else if (is(CHK_MASK)) {
            p.setSelectMaskPattern(checked());
        }
    } catch (...) {
        // Catches whatever a setter or a rule throws, so that it does not travel on into the
        // control that sent the event. Values stored before the failure stay in the job.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
