/*
 * Shows and edits the composition settings of one job, which are split between its edit parameters
 * and its print parameters. Fixed widgets are created once and placed according to the model,
 * while the rows for the inks are rebuilt each time forceSetTarget brings a new target. forceDisp
 * then copies the parameters into the widgets with the check box and spinner listeners stopped,
 * and update carries a user's change the other way. Both end in the same refresh of enabled and
 * visible state where it depends on the value. Widgets are found by name through the component
 * mapper, so names must be built alike wherever a row is created, read or removed.
 */
#include "rip/editor/color/special/SpecialColorCompositionPanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/special/SpecialColorAdjustPanel.h"
#include "rip/editor/color/special/SpecialInkRows.h"
#include "rip/editor/image/composite/CompositeRadios.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// The hidden first buttons of the radio groups (none of the values).
constexpr const char* RDO_ORDER_NONE = "rb_____so";
constexpr const char* RDO_QUALITY_NONE = "rb_____sq";
constexpr const char* RDO_AREA_NONE = "rb_____sa";
constexpr const char* RDO_CLEAR_AREA_NONE = "rb_____ca";

// Unregisters the widget before deleting it, so that a new row can take the same name at once.
// deleteLater waits for the event loop, and hiding keeps the old row from showing until then. A
// name that is not registered is ignored.
void removeRow(ComponentMapper& mapper, const QString& name)
{
    if (QWidget* w = mapper.getComponent(name)) {
        mapper.removeComponent(w);
        w->hide();
        w->deleteLater();
    }
}

} // namespace

// A null model is replaced by the editor's model; the mediator may be null and is checked before
// each report.
SpecialColorCompositionPanel::SpecialColorCompositionPanel(SpecialColorAdjustPanel* mediator, const QString& name,
                                                           QTabWidget* pane, std::shared_ptr<AbPropModel> model)
    : AbTabablePanel(name, pane), i_mdtrAdj(mediator),
      i_propModel(model ? std::move(model) : EditorControler::getInstance().getModelProperty())
{
}

// Without a model each flag reads as false, so the optional rows are left out.
bool SpecialColorCompositionPanel::_modelFlag(const char* key) const
{
    return i_propModel && i_propModel->getBoolean(L(key));
}

// Gives null when the name is not registered or belongs to another kind of widget, which lets
// callers loop over rows without checking first.
cmn::StoppableCheckBox* SpecialColorCompositionPanel::_check(const QString& name) const
{
    return dynamic_cast<cmn::StoppableCheckBox*>(i_mprCmp.getComponent(name));
}

NumberSpinnerEx* SpecialColorCompositionPanel::_spinner(const QString& name) const
{
    return dynamic_cast<NumberSpinnerEx*>(i_mprCmp.getComponent(name));
}

// The name depends on the ink code as well as the position, so it matches an existing box only
// while i_cdInk_a still holds the codes the box was created with. A position outside the list uses
// code 0.
QString SpecialColorCompositionPanel::_checkName(int position) const
{
    return SpecialInkRows::inkName(CHK_INK, i_cdInk_a.value(position), position);
}

void SpecialColorCompositionPanel::_createComponents()
{
    // The widgets are only created and registered here; _layoutComponents places or hides them by
    // name.
    for (const char* name : {CHK_OVER, CHK_COMPOSITION, CHK_CLEAR})
        i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(name), this));
    for (const char* name : {LBL_ORDER, LBL_QUALITY, LBL_OVER_PRINT_COLOR, LBL_AREA, LBL_DENSITY, LBL_CLEAR_AREA,
                             LBL_CLEAR_DENSITY})
        i_mprCmp.addComponent(LabelFactory::getInstance().create(L(name)));
    for (const char* name : {PNL_OVER, PNL_OVER_PRINT_COLOR, PNL_COMPOSITION, PNL_INK, PNL_CLEAR, PNL_CLEAR_INK})
        i_mprCmp.addComponent(SpecialInkRows::gridPanel(L(name)));
    // The order of the names matters, since a button's value follows from its place in the group
    // and that value is written to the parameters.
    i_rdoOrder = composite_radios::create({L(RDO_ORDER_NONE), L(RDO_ORDER_SPECIAL_COLOR), L(RDO_ORDER_COLOR_SPECIAL)},
                                          this, i_mprCmp);
    i_rdoQuality = composite_radios::create(
        {L(RDO_QUALITY_NONE), L(RDO_QUALITY_FAST), L(RDO_QUALITY_NORMAL), L(RDO_QUALITY_FINE)}, this, i_mprCmp);
    i_rdoArea = composite_radios::create({L(RDO_AREA_NONE), L(RDO_AREA_WHOLE), L(RDO_AREA_VALID)}, this, i_mprCmp);
    i_rdoClearArea = composite_radios::create(
        {L(RDO_CLEAR_AREA_NONE), L(RDO_CLEAR_AREA_WHOLE), L(RDO_CLEAR_AREA_VALID)}, this, i_mprCmp);
}

void SpecialColorCompositionPanel::_layoutComponents()
{
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    auto* column = new QVBoxLayout(this);
    // On a model without this ability the box is hidden but stays registered, because forceDisp
    // and _setEnabled use it without a null check.
    if (i_propModel && i_propModel->isSimultaneouslyCompositionable())
        column->addWidget(at(CHK_OVER), 0, Qt::AlignLeft);
    else
        at(CHK_OVER)->hide();

    auto* over = qobject_cast<QGridLayout*>(at(PNL_OVER)->layout());
    composite_radios::layout(over, 0, at(LBL_ORDER), i_rdoOrder);
    if (_modelFlag(AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION_QUALITY)) {
        composite_radios::layout(over, 1, at(LBL_QUALITY), i_rdoQuality);
    } else {
        // Hidden rather than left out of the mapper and the button list, so that the code which
        // shows and enables the quality needs no case for the model.
        at(LBL_QUALITY)->hide();
        for (auto* b : i_rdoQuality)
            b->hide();
    }
    if (_modelFlag(AbPropModel::F_OVER_PRINT_COLOR_SPECIFICATION)) {
        over->addWidget(at(LBL_OVER_PRINT_COLOR), 2, 0, Qt::AlignLeft | Qt::AlignTop);
        over->addWidget(at(PNL_OVER_PRINT_COLOR), 2, 1, 1, 3, Qt::AlignLeft);
    } else {
        at(LBL_OVER_PRINT_COLOR)->hide();
        // Hiding the panel also hides the ink boxes that _setupInkPanel later puts inside it, so
        // these can be created for any model.
        at(PNL_OVER_PRINT_COLOR)->hide();
    }
    // Column 4 holds no widget and takes the spare width, which keeps columns 0 to 3 together on
    // the left.
    over->setColumnStretch(4, 1);
    column->addWidget(at(PNL_OVER));

    column->addWidget(at(CHK_COMPOSITION), 0, Qt::AlignLeft);
    auto* comp = qobject_cast<QGridLayout*>(at(PNL_COMPOSITION)->layout());
    composite_radios::layout(comp, 0, at(LBL_AREA), i_rdoArea);
    comp->addWidget(at(LBL_DENSITY), 1, 0, Qt::AlignLeft | Qt::AlignTop);
    comp->addWidget(at(PNL_INK), 1, 1, 1, 3, Qt::AlignLeft);
    comp->setColumnStretch(4, 1);
    column->addWidget(at(PNL_COMPOSITION));

    column->addWidget(at(CHK_CLEAR), 0, Qt::AlignLeft);
    auto* clear = qobject_cast<QGridLayout*>(at(PNL_CLEAR)->layout());
    composite_radios::layout(clear, 0, at(LBL_CLEAR_AREA), i_rdoClearArea);
    clear->addWidget(at(LBL_CLEAR_DENSITY), 1, 0, Qt::AlignLeft | Qt::AlignTop);
    clear->addWidget(at(PNL_CLEAR_INK), 1, 1, 1, 3, Qt::AlignLeft);
    clear->setColumnStretch(4, 1);
    column->addWidget(at(PNL_CLEAR));
    column->addStretch(1);

    // Kept for the ink rows, so the layout step has to run before the first forceSetTarget.
    i_layInk = qobject_cast<QGridLayout*>(at(PNL_INK)->layout());
    i_layClearInk = qobject_cast<QGridLayout*>(at(PNL_CLEAR_INK)->layout());
    i_layOverPrint = qobject_cast<QGridLayout*>(at(PNL_OVER_PRINT_COLOR)->layout());
}

// Replaces the target and rebuilds the ink rows, but leaves the values unset; forceDisp has to
// follow to fill them in.
void SpecialColorCompositionPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    i_prmEdit = edit;
    i_prmPrint = print;
    _setupInkPanel();
}

void SpecialColorCompositionPanel::_setupInkPanel()
{
    // The old rows go first, while i_cdInk_a still holds the codes their names were built from.
    // Once the lists are replaced, the old labels and boxes could no longer be found.
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        removeRow(i_mprCmp, SpecialInkRows::inkName(SpecialInkRows::LBL_INK, i_cdInk_a[i], i));
        removeRow(i_mprCmp, SpecialInkRows::spinnerName(i));
        removeRow(i_mprCmp, SpecialInkRows::unitName(i));
        removeRow(i_mprCmp, _checkName(i));
    }
    i_cdSet_a = SpecialInkRows::setCodes(i_prmPrint.get());
    // The two lists run in parallel: position i names the same ink in both. The shown code goes
    // into widget names, while the set code decides whether the ink is clear.
    i_cdInk_a = SpecialInkRows::shownCodes(i_cdSet_a, SpecialInkRows::loadedSpecialInks());
    int inkRow = 0;
    int clearRow = 0;
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        QLabel* label = LabelFactory::getInstance().create(SpecialInkRows::inkName(SpecialInkRows::LBL_INK, i_cdInk_a[i], i));
        NumberSpinnerEx* spinner = NumberSpinnerExFactory::getInstance().create(SpecialInkRows::spinnerName(i), this, 0, 3);
        // The range is set with the listener stopped, so that a value adjusted to the new limits
        // does not reach update and get written to the job.
        spinner->stopListener();
        spinner->setMinimum(0.0);
        spinner->setMaximum(100.0);
        spinner->startListener();
        QLabel* unit = LabelFactory::getInstance().create(SpecialInkRows::unitName(i));
        cmn::StoppableCheckBox* box = CheckBoxFactory::getInstance().create(_checkName(i), this);
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(spinner), static_cast<QWidget*>(unit),
                           static_cast<QWidget*>(box)})
            i_mprCmp.addComponent(w);
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(unit), static_cast<QWidget*>(box)})
            ComponentLocalizer::getInstance().localizeFromComponent(w);
        // Clear inks and other inks count their rows separately, while the over-print boxes keep
        // the position in the set. For clear, other, clear the density rows are clear 0, other 0
        // and clear 1, and the boxes take rows 0, 1 and 2.
        const bool clear = SpecialInkRows::isClear(i_cdSet_a[i]);
        QGridLayout* grid = clear ? i_layClearInk : i_layInk;
        const int row = clear ? clearRow++ : inkRow++;
        grid->addWidget(label, row, 0, Qt::AlignLeft);
        grid->addWidget(spinner, row, 1, Qt::AlignLeft);
        grid->addWidget(unit, row, 2, Qt::AlignLeft);
        i_layOverPrint->addWidget(box, i, 0, Qt::AlignLeft);
    }
    // Drops the size hints the grids have cached, so that they are worked out again for the new
    // rows.
    for (QGridLayout* grid : {i_layInk, i_layClearInk, i_layOverPrint})
        grid->invalidate();
}

// Stops or restarts the check boxes and the density spinners. Calls come in pairs around a
// display, and the ink list must not change between them, or the restart would look for other rows
// than the stop did.
void SpecialColorCompositionPanel::_stopListener(bool stop)
{
    QList<cmn::StoppableCheckBox*> boxes{_check(L(CHK_OVER)), _check(L(CHK_COMPOSITION)), _check(L(CHK_CLEAR))};
    QList<NumberSpinnerEx*> spinners;
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        boxes << _check(_checkName(i));
        spinners << _spinner(SpecialInkRows::spinnerName(i));
    }
    for (cmn::StoppableCheckBox* b : boxes)
        if (b != nullptr)
            stop ? b->stopListener() : b->startListener();
    for (NumberSpinnerEx* s : spinners)
        if (s != nullptr)
            stop ? s->stopListener() : s->startListener();
}

void SpecialColorCompositionPanel::forceDisp()
{
    if (!i_prmEdit || !i_prmPrint)
        return;
    // Setting a box or spinner from code would otherwise call update and write the displayed
    // value, defaults included, back into the parameters.
    _stopListener(true);
    _check(L(CHK_OVER))->setChecked(i_prmPrint->getSpecialColorOverPrint().value_or(false));
    composite_radios::show(i_rdoOrder, i_prmPrint->getSpecialColorCompositionOrder());
    composite_radios::show(i_rdoQuality, i_prmPrint->getSpecialColorCompositionQuality());
    _check(L(CHK_COMPOSITION))->setChecked(i_prmEdit->getSpecialColorComposition().value_or(false));
    // The stored area counts from 1 and the buttons from 0, so a stored 2 shows the button with
    // value 1. An unset area stays unset and is passed on as no value.
    const auto area = [](std::optional<qint32> v) { return v ? std::optional<int>(*v - 1) : std::nullopt; };
    composite_radios::show(i_rdoArea, area(i_prmEdit->getSpecialColorCompositionArea()));
    _check(L(CHK_CLEAR))->setChecked(i_prmEdit->getClearComposition().value_or(false));
    composite_radios::show(i_rdoClearArea, area(i_prmEdit->getClearCompositionArea()));
    const XmlEdit::IntArrayRef densities = i_prmEdit->getSpecialColorCompositionDensity();
    const XmlPrint::BoolArray overPrint = i_prmPrint->getOverPrintColor();
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        // An ink without a stored density is shown from 255, and one without a stored over-print
        // flag is shown as checked. Both arrays are indexed by the ink's position in the whole
        // set, clear inks included.
        if (NumberSpinnerEx* s = _spinner(SpecialInkRows::spinnerName(i)))
            s->setValue(SpecialInkRows::valueToPer(SpecialInkRows::valueAt(densities, i, 255)));
        if (cmn::StoppableCheckBox* b = _check(_checkName(i)))
            b->setChecked(SpecialInkRows::flagAt(overPrint, i, true));
    }
    _stopListener(false);
    // Runs after the display but reads the parameters, not the widgets, so the result does not
    // depend on what the widgets hold.
    _setEnabled();
}

// An empty set contains no clear ink, so the result is false and the clear section stays hidden.
bool SpecialColorCompositionPanel::_isContainClear() const
{
    for (qint32 c : i_cdSet_a)
        if (SpecialInkRows::isClear(c))
            return true;
    return false;
}

// An empty set gives false, which keeps the over-print and special-colour sections visible when no
// inks are known.
bool SpecialColorCompositionPanel::_isOnlyClear() const
{
    if (i_cdSet_a.isEmpty())
        return false;
    for (qint32 c : i_cdSet_a)
        if (!SpecialInkRows::isClear(c))
            return false;
    return true;
}

void SpecialColorCompositionPanel::_setEnabled()
{
    // Either source is enough: the flag handed in from outside, or over-print set in the print
    // parameters. Turning over-print off therefore leaves the order enabled while the flag is set.
    const bool order = i_bOrderEnabled || (i_prmPrint && i_prmPrint->getSpecialColorOverPrint().value_or(false));
    const bool composition = i_prmEdit && i_prmEdit->getSpecialColorComposition().value_or(false);
    const bool clear = i_prmEdit && i_prmEdit->getClearComposition().value_or(false);
    composite_radios::setEnabled(i_rdoOrder, order);
    composite_radios::setEnabled(i_rdoQuality, order);
    composite_radios::setEnabled(i_rdoArea, composition);
    composite_radios::setEnabled(i_rdoClearArea, clear);
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        if (NumberSpinnerEx* s = _spinner(SpecialInkRows::spinnerName(i)))
            s->setEnabled(SpecialInkRows::isClear(i_cdSet_a[i]) ? clear : composition);
        if (cmn::StoppableCheckBox* b = _check(_checkName(i)))
            b->setEnabled(order);
    }
    // With no inks only the over-print and composition sections show; with only clear inks only
    // the clear section shows; a mixed set shows both.
    const bool onlyClear = _isOnlyClear();
    const bool overShown = !onlyClear;
    const bool clearShown = onlyClear || _isContainClear();
    // Repeats the model condition from _layoutComponents, since the box was never placed in the
    // column on other models and must not be made visible there.
    const bool overBox = overShown && i_propModel && i_propModel->isSimultaneouslyCompositionable();
    _check(L(CHK_OVER))->setVisible(overBox);
    for (const char* name : {PNL_OVER, CHK_COMPOSITION, PNL_COMPOSITION})
        i_mprCmp.getComponent(L(name))->setVisible(overShown);
    for (const char* name : {CHK_CLEAR, PNL_CLEAR})
        i_mprCmp.getComponent(L(name))->setVisible(clearShown);
}

// Finds out which widget changed by its name or its radio group and writes that one value to the
// matching parameters. Nothing is written until both parameter objects have been set.
void SpecialColorCompositionPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_prmEdit || !i_prmPrint)
        return;
    const QString name = source->objectName();
    const auto checked = [source] {
        auto* box = dynamic_cast<cmn::StoppableCheckBox*>(source);
        return box != nullptr && box->isChecked();
    };
    if (name == L(CHK_OVER)) {
        // The parameter is written before the report and before _setEnabled, because _setEnabled
        // reads it back and the receiver of the report may do so too.
        i_prmPrint->setSpecialColorOverPrint(checked());
        if (i_mdtrAdj != nullptr)
            i_mdtrAdj->reportSpecialColorCompositionChanged();
        _setEnabled();
    } else if (const int order = composite_radios::valueOf(i_rdoOrder, source); order >= 0) {
        // A negative value means the source is not in this group and the search goes on; 0 is a
        // valid choice, which is why the test is for zero or more.
        i_prmPrint->setSpecialColorCompositionOrder(order);
    } else if (const int quality = composite_radios::valueOf(i_rdoQuality, source); quality >= 0) {
        i_prmPrint->setSpecialColorCompositionQuality(quality);
    } else if (name == L(CHK_COMPOSITION)) {
        i_prmEdit->setSpecialColorComposition(checked());
        if (i_mdtrAdj != nullptr)
            i_mdtrAdj->reportSpecialColorCompositionChanged();
        _setEnabled();
    } else if (const int area = composite_radios::valueOf(i_rdoArea, source); area >= 0) {
        // Adds back the 1 that forceDisp subtracts, so the button with value 0 is stored as area
        // 1.
        i_prmEdit->setSpecialColorCompositionArea(area + 1);
    } else if (name == L(CHK_CLEAR)) {
        i_prmEdit->setClearComposition(checked());
        // Only the enabled state is refreshed here; unlike the over-print and special-colour
        // switches, this one is not reported to the mediator.
        _setEnabled();
    } else if (const int clearArea = composite_radios::valueOf(i_rdoClearArea, source); clearArea >= 0) {
        i_prmEdit->setClearCompositionArea(clearArea + 1);
    } else if (name.startsWith(L(SpecialInkRows::SPI_INK_DENSITY))) {
        // The prefix alone does not tell which row changed, so the position is found by comparing
        // the name with those of the current rows. A negative result means no such row, and the
        // event is dropped.
        const int i = SpecialInkRows::positionOf(name, i_cdInk_a.size(), &SpecialInkRows::spinnerName);
        // The array length passed is the whole ink set, and the default of 255 is the one
        // forceDisp uses for a missing entry. The spinner's percentage is converted to the stored
        // scale first.
        if (i >= 0)
            SpecialInkRows::setValueAt(*i_prmEdit, &XmlEdit::getSpecialColorCompositionDensity,
                                       &XmlEdit::setSpecialColorCompositionDensity, i_cdInk_a.size(), i,
                                       SpecialInkRows::perToValue(_spinner(name)->getNumber().toInt()), 255);
    } else if (name.startsWith(L(CHK_INK))) {
        // A lambda is needed because _checkName reads the ink codes of this panel, unlike the
        // static naming function used for the spinners.
        const int i = SpecialInkRows::positionOf(name, i_cdInk_a.size(), [this](int p) { return _checkName(p); });
        if (i >= 0)
            SpecialInkRows::setFlagAt(*i_prmPrint, i_cdInk_a.size(), i, checked());
    }
}

} // namespace rip
