/*
 * Shows and edits the replacement stored for one source colour, either as ink amounts or as a Lab
 * target. The base class supplies the selected source, the property set and the ink list, and
 * _disp loads the stored entry and picks the mode from it. The store and delete handlers write the
 * mode's values back under the spot name, or under the KCMY value when there is no name, and then
 * report to the owner. A measured colour only fills the spinners and waits there until it is
 * stored.
 */
#include "rip/editor/color/replace/MultiColorSetupPanel.h"

#include "cmn/widgets/WidgetLayout.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/NumberTextField.h"
#include "rip/editor/color/replace/AbMultiColorReplacePanel.h"
#include "rip/editor/color/replace/ReplaceTexts.h"
#include "rip/literal/InkLiteral.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rip {

namespace {

using T = ReplaceTexts;
using P = MultiColorSetupPanel;

// Pairs of label name and field name. The row order L, a, b is also the index order of the Lab
// lists read and written below, so reordering the rows would swap stored components.
const char* const LAB_ROWS[][2] = {{P::LBL_LAB_L, P::TXT_LAB_L}, {P::LBL_LAB_A, P::TXT_LAB_A}, {P::LBL_LAB_B, P::TXT_LAB_B}};

} // namespace

MultiColorSetupPanel::MultiColorSetupPanel(AbMultiColorReplacePanel* owner, const QString& name)
    : AbMultiColorSetupPanel(owner, name)
{
}

// The label name depends on the ink code as well as the index, unlike the spinner and unit names.
// That is why removing a row needs the old ink code.
QString MultiColorSetupPanel::_getInkLabelName(qint32 code, int index)
{
    return T::inkComponentName(LBL_INK, code, index);
}

QString MultiColorSetupPanel::_getInkSpinnerName(int index)
{
    // Index 2 gives the prefix followed by 2. update() recognises a spinner event by this prefix,
    // so no other widget name may start with it.
    return T::L(SPI_INK_VALUE) + QString::number(index);
}

QString MultiColorSetupPanel::_getUnitLabelName(int index)
{
    return T::L(LBL_INK_UNIT) + QString::number(index);
}

void MultiColorSetupPanel::_createComponents()
{
    AbMultiColorSetupPanel::_createComponents();
    // The grid starts empty; its rows come and go with the ink list in _setupOutputPanel.
    i_layOutput = new QGridLayout(i_pnlOutput);
    cmn::WidgetLayout::tightBox(i_layOutput);
    auto* lab = new QGroupBox(this);
    lab->setObjectName(T::L(PNL_LAB));
    auto* labGrid = new QGridLayout(lab);
    cmn::WidgetLayout::tightBox(labGrid);
    int r = 0;
    for (const auto& row : LAB_ROWS) {
        QLabel* label = LabelFactory::getInstance().create(T::L(row[0]));
        cmn::NumberTextField* field = NumberTextFieldFactory::getInstance().create(T::L(row[1]), 1, 4);
        // Lab values are only displayed here, not typed. The store handler still reads them back
        // from these fields.
        field->setReadOnly(true);
        i_mprCmp.addComponent(label);
        i_mprCmp.addComponent(field);
        labGrid->addWidget(label, r, 0);
        labGrid->addWidget(field, r, 1);
        ++r;
    }
    // Registered by name because _layoutComponents and _dispPanel fetch the group box through
    // getComponent.
    i_mprCmp.addComponent(lab);
}

void MultiColorSetupPanel::_layoutComponents()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* setup = new QWidget(this);
    setup->setObjectName(T::L(PNL_SETUP));
    auto* inner = new QVBoxLayout(setup);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(i_pnlOutput);
    inner->addWidget(i_mprCmp.getComponent(T::L(PNL_LAB)));
    column->addWidget(setup);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(i_mprCmp.getComponent(T::L(BTN_SETUP)));
    buttons->addWidget(i_mprCmp.getComponent(T::L(BTN_DEL)));
    column->addLayout(buttons);
    column->addStretch(1);
    // Puts the widgets in step with the initial ink mode. Both calls look components up by name,
    // so _createComponents must have run before.
    _dispPanel();
    _setEnabled();
}

cmn::NumberSpinner* MultiColorSetupPanel::getSpinner(int index) const
{
    return T::get<cmn::NumberSpinner>(i_mprCmp, _getInkSpinnerName(index));
}

QList<cmn::NumberTextField*> MultiColorSetupPanel::_labFields() const
{
    QList<cmn::NumberTextField*> fields;
    for (const auto& row : LAB_ROWS)
        fields.append(T::get<cmn::NumberTextField>(i_mprCmp, T::L(row[1])));
    return fields;
}

// Expects i_cdInk_a to hold the new inks already, while oldInks names the rows still on screen.
// Going from inks 1, 2, 3, 4 to 1, 4 removes four rows and adds two. The old rows go first because
// spinner names are built from the index alone and would otherwise clash.
void MultiColorSetupPanel::_setupOutputPanel(const QList<qint32>& oldInks)
{
    for (int i = 0; i < oldInks.size(); ++i)
        _removeInkRow(LBL_INK, SPI_INK_VALUE, LBL_INK_UNIT, oldInks[i], i);
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        _addInkRow(i_layOutput, i, LBL_INK, SPI_INK_VALUE, LBL_INK_UNIT, i_cdInk_a[i], i);
}

// Used with _startListener around the refill in _disp, because update() takes a spinner event for
// a hand edit and drops the colour difference.
void MultiColorSetupPanel::_stopListener()
{
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        if (cmn::NumberSpinner* s = getSpinner(i))
            s->stopListener();
}

void MultiColorSetupPanel::_startListener()
{
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        if (cmn::NumberSpinner* s = getSpinner(i))
            s->startListener();
}

// No list blanks the fields, while a short list is padded with zeros: 50 and 10 show as 50, 10, 0.
void MultiColorSetupPanel::_setLab(const std::optional<QList<float>>& lab)
{
    const QList<cmn::NumberTextField*> fields = _labFields();
    for (int i = 0; i < fields.size(); ++i) {
        if (!lab)
            fields[i]->setValue(std::nullopt);
        else
            fields[i]->setValue(i < lab->size() ? double(lab->at(i)) : 0.0);
    }
}

void MultiColorSetupPanel::_disp(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy)
{
    _stopListener();
    // Without properties or a source the fields go blank, which sets this state apart from a
    // source with nothing stored, where they show 0.
    if (!i_propRep || (!spot && !kcmy)) {
        for (int i = 0; i < i_cdInk_a.size(); ++i)
            _setSpinner(getSpinner(i), std::nullopt);
        _setLab(std::nullopt);
        i_iSetupMode = MODE_INK;
    } else {
        // A spot that resolves to a name is looked up by that name; otherwise the KCMY value is
        // the key. The name wins when both are present.
        const QString name = _spotName(spot);
        const bool byName = !name.isEmpty();
        std::optional<QList<qint32>> amounts;
        std::optional<QList<float>> lab;
        if (byName) {
            amounts = i_propRep->getColorNameToInk(name);
            lab = i_propRep->getColorNameToLab(name);
            i_dDiff = i_propRep->getColorNameToInkDiff(name);
        } else if (kcmy) {
            amounts = i_propRep->getColorValueToInk(*kcmy);
            lab = i_propRep->getColorValueToLab(*kcmy);
            i_dDiff = i_propRep->getColorValueToInkDiff(*kcmy);
        }
        // Inks beyond the end of the stored list show 0, as after a change to a longer ink list.
        for (int i = 0; i < i_cdInk_a.size(); ++i)
            _setSpinner(getSpinner(i), amounts && i < amounts->size() ? T::toPercent(amounts->at(i)) : 0);
        _setLab(lab ? lab : std::optional<QList<float>>(QList<float>{0.0f, 0.0f, 0.0f}));
        // A stored Lab target decides the mode, even if ink amounts exist for the same key.
        i_iSetupMode = lab ? MODE_LAB : MODE_INK;
    }
    _dispPanel();
    _startListener();
    _setEnabled();
}

void MultiColorSetupPanel::_dispPanel()
{
    i_pnlOutput->setVisible(i_iSetupMode == MODE_INK);
    i_mprCmp.getComponent(T::L(PNL_LAB))->setVisible(i_iSetupMode == MODE_LAB);
}

// Blanks the fields only; the mode, the selected source and the stored entry stay as they are.
void MultiColorSetupPanel::forceClearDisplay()
{
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        _setSpinner(getSpinner(i), std::nullopt);
    _setLab(std::nullopt);
}

void MultiColorSetupPanel::_setEnabled()
{
    const bool enabled = _isEditable();
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        if (cmn::NumberSpinner* s = getSpinner(i))
            s->setEnabled(enabled);
    for (cmn::NumberTextField* f : _labFields())
        f->setEnabled(enabled);
    i_mprCmp.getComponent(T::L(BTN_SETUP))->setEnabled(enabled);
    i_mprCmp.getComponent(T::L(BTN_DEL))->setEnabled(enabled);
}

void MultiColorSetupPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source != nullptr && source->objectName().startsWith(T::L(SPI_INK_VALUE))) {
        // An amount edited by hand no longer goes with a measured or collection difference.
        i_dDiff.reset();
        // Returning here keeps amount edits from the base handler; the new amounts stay in the
        // spinners until they are stored.
        return;
    }
    AbMultiColorSetupPanel::update(source, event);
}

// One amount per ink, in the order of i_cdInk_a, converted back from the percentage that _disp
// shows.
QList<qint32> MultiColorSetupPanel::_amounts() const
{
    QList<qint32> amounts;
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        amounts.append(T::toAmount(_percentOf(getSpinner(i))));
    return amounts;
}

void MultiColorSetupPanel::_processReplaceDataUpdate()
{
    if (!i_propRep || (!i_idxSpot && !i_vlKcmy))
        return;
    const QString name = _spotName(i_idxSpot);
    const bool byName = !name.isEmpty();
    // A spot index without a name can only be stored by KCMY, so this check must come before
    // i_vlKcmy is dereferenced below.
    if (!byName && !i_vlKcmy)
        return;
    const std::optional<QList<qint32>> stored =
        byName ? i_propRep->getColorNameToInk(name) : i_propRep->getColorValueToInk(*i_vlKcmy);
    const bool hasLab = byName ? i_propRep->getColorNameToLab(name).has_value()
                               : i_propRep->getColorValueToLab(*i_vlKcmy).has_value();
    const bool exists = stored.has_value() || (i_iSetupMode == MODE_LAB && hasLab);
    // The count check runs before anything is deleted, so a refusal leaves the stored entry
    // untouched.
    if (_isCountOver(exists))
        return;
    if (i_iSetupMode == MODE_INK) {
        const QList<qint32> amounts = _amounts();
        const std::optional<double> storedDiff =
            byName ? i_propRep->getColorNameToInkDiff(name) : i_propRep->getColorValueToInkDiff(*i_vlKcmy);
        // Identical amounts with an identical difference end here without a report to the owner. A
        // changed difference alone is enough to store again.
        if (stored && *stored == amounts && storedDiff == i_dDiff)
            return;
        if (byName) {
            // Dropping the Lab target keeps one kind of replacement per key. If it stayed, _disp
            // would show it in place of the amounts just stored.
            i_propRep->deleteColorNameToLab(name);
            i_propRep->setColorNameToInk(name, amounts, i_dDiff);
        } else {
            i_propRep->deleteColorValueToLab(*i_vlKcmy);
            i_propRep->setColorValueToInk(*i_vlKcmy, amounts, i_dDiff);
        }
    } else {
        QList<float> lab;
        // A blank field counts as 0.0, so the list has three values in the order of LAB_ROWS.
        for (cmn::NumberTextField* f : _labFields())
            lab.append(float(f->getValue().value_or(0.0)));
        if (byName) {
            i_propRep->deleteColorNameToInk(name);
            i_propRep->setColorNameToLab(name, lab);
        } else {
            i_propRep->deleteColorValueToInk(*i_vlKcmy);
            i_propRep->setColorValueToLab(*i_vlKcmy, lab);
        }
        for (int i = 0; i < i_cdInk_a.size(); ++i)
            _setSpinner(getSpinner(i), 0);
    }
    if (i_mdtrRep != nullptr)
        i_mdtrRep->reportReplaceDataUpdate(i_idxSpot, i_vlKcmy, i_dDiff);
}

// Deletes only the kind of entry that the current mode shows, under the same key rule as storing.
void MultiColorSetupPanel::_processReplaceDataDelete()
{
    if (!i_propRep || (!i_idxSpot && !i_vlKcmy))
        return;
    const QString name = _spotName(i_idxSpot);
    const bool byName = !name.isEmpty();
    if (!byName && !i_vlKcmy)
        return;
    if (i_iSetupMode == MODE_INK) {
        byName ? i_propRep->deleteColorNameToInk(name) : i_propRep->deleteColorValueToInk(*i_vlKcmy);
        for (int i = 0; i < i_cdInk_a.size(); ++i)
            _setSpinner(getSpinner(i), 0);
    } else {
        byName ? i_propRep->deleteColorNameToLab(name) : i_propRep->deleteColorValueToLab(*i_vlKcmy);
        _setLab(QList<float>{0.0f, 0.0f, 0.0f});
        // With the Lab target gone the panel returns to the ink spinners, where new amounts can be
        // entered.
        i_iSetupMode = MODE_INK;
        _dispPanel();
    }
    // Reports no difference, since the entry it would belong to has been removed.
    if (i_mdtrRep != nullptr)
        i_mdtrRep->reportReplaceDataUpdate(i_idxSpot, i_vlKcmy, std::nullopt);
}

// Ignored unless the properties are in multi-colour mode and a source is selected. Otherwise the
// amounts would have no key to be stored under.
void MultiColorSetupPanel::forceSetCmyk(const cmn::Cmyk& cmyk, const std::optional<double>& difference)
{
    if (!i_propRep || T::replaceMode(i_propRep) != PropColorReplace::IDX_COLOR_REPLACE_MULTI || (!i_idxSpot && !i_vlKcmy))
        return;
    i_dDiff = difference;
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        qint32 v = 0;
        switch (i_cdInk_a[i]) {
        case InkLiteral::CYAN: v = cmyk.getC(); break;
        case InkLiteral::MAGENTA: v = cmyk.getM(); break;
        case InkLiteral::YELLOW: v = cmyk.getY(); break;
        case InkLiteral::BLACK: v = cmyk.getK(); break;
        // An ink other than the four process inks gets 0, so a measured colour also overwrites an
        // earlier amount for such an ink.
        default: break;
        }
        _setSpinner(getSpinner(i), T::toPercent(v));
    }
    // Switches to the ink spinners even if a Lab target was on display, so that storing now saves
    // the measured amounts.
    i_iSetupMode = MODE_INK;
    _dispPanel();
}

} // namespace rip
