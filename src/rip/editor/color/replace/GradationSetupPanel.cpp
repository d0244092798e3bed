/*
 * Edits the ink amounts at the two ends of a gradation for one source colour, with a percent
 * spinner per destination ink in an upper and a lower group. _disp loads the amounts from the held
 * set, the update handlers keep each upper value at or above its lower one, and the store and
 * delete steps write to the set and then report to the owner. The set keeps one flat list per
 * colour: all upper amounts, then all lower ones. A named spot is the key where there is one,
 * otherwise the packed KCMY value.
 */
#include "rip/editor/color/replace/GradationSetupPanel.h"

#include "cmn/widgets/WidgetLayout.h"
#include "cmn/widgets/NumberSpinner.h"
#include "rip/editor/color/replace/AbMultiColorReplacePanel.h"
#include "rip/editor/color/replace/ReplaceTexts.h"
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
using P = GradationSetupPanel;

// The name prefixes of one group's row widgets, which lets _setupOutputPanel run the same code for
// both groups.
struct Side {
    const char* label;
    const char* spinner;
    const char* unit;
};
const Side UPPER{P::LBL_UPPER_INK, P::SPI_UPPER_INK_VALUE, P::LBL_UPPER_INK_UNIT};
const Side LOWER{P::LBL_LOWER_INK, P::SPI_LOWER_INK_VALUE, P::LBL_LOWER_INK_UNIT};

QString indexed(const char* prefix, int i) { return T::L(prefix) + QString::number(i); }

} // namespace

GradationSetupPanel::GradationSetupPanel(AbMultiColorReplacePanel* owner, const QString& name)
    : AbMultiColorSetupPanel(owner, name)
{
}

void GradationSetupPanel::_createComponents()
{
    // The base call has to come first: i_pnlOutput starts out null and is used as a parent right
    // below.
    AbMultiColorSetupPanel::_createComponents();
    auto* column = new QVBoxLayout(i_pnlOutput);
    cmn::WidgetLayout::tightBox(column);
    // Builds one group and hands its grid back through rows, so that i_layUpper and i_layLower are
    // set before any ink row is added.
    const auto side = [&](const char* panelName, const char* headingName, QGridLayout*& rows) {
        auto* panel = new QWidget(i_pnlOutput);
        panel->setObjectName(T::L(panelName));
        rows = new QGridLayout(panel);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setVerticalSpacing(2);
        QLabel* heading = LabelFactory::getInstance().create(T::L(headingName));
        i_mprCmp.addComponent(heading);
        // The heading takes row 0 across the three columns of an ink row: label, spinner and unit.
        rows->addWidget(heading, 0, 0, 1, 3);
        i_mprCmp.addComponent(panel);
        column->addWidget(panel);
    };
    side(PNL_UPPER, LBL_UPPER, i_layUpper);
    side(PNL_LOWER, LBL_LOWER, i_layLower);
}

void GradationSetupPanel::_layoutComponents()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(i_pnlOutput);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(i_mprCmp.getComponent(T::L(BTN_SETUP)));
    buttons->addWidget(i_mprCmp.getComponent(T::L(BTN_DEL)));
    // The button row is created without a parent; adding it to the column passes ownership on.
    column->addLayout(buttons);
    column->addStretch(1);
    _setEnabled();
}

cmn::NumberSpinner* GradationSetupPanel::getUpperSpinner(int index) const
{
    return T::get<cmn::NumberSpinner>(i_mprCmp, indexed(SPI_UPPER_INK_VALUE, index));
}

cmn::NumberSpinner* GradationSetupPanel::getLowerSpinner(int index) const
{
    return T::get<cmn::NumberSpinner>(i_mprCmp, indexed(SPI_LOWER_INK_VALUE, index));
}

// Expects i_cdInk_a to hold the new inks already, with the previous ones passed in. Old rows go
// first because widget names are built from the position, so a new row can have the same name as
// an old one.
void GradationSetupPanel::_setupOutputPanel(const QList<qint32>& oldInks)
{
    const std::pair<const Side*, QGridLayout*> sides[] = {{&UPPER, i_layUpper}, {&LOWER, i_layLower}};
    for (const auto& [side, rows] : sides) {
        for (int i = 0; i < oldInks.size(); ++i)
            _removeInkRow(side->label, side->spinner, side->unit, oldInks[i], i);
        // Row 0 belongs to the heading, so ink 0 goes into grid row 1.
        for (int i = 0; i < i_cdInk_a.size(); ++i)
            _addInkRow(rows, i + 1, side->label, side->spinner, side->unit, i_cdInk_a[i], i);
    }
}

void GradationSetupPanel::_setAll(std::optional<qint32> percent)
{
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        _setSpinner(getUpperSpinner(i), percent);
        _setSpinner(getLowerSpinner(i), percent);
    }
}

void GradationSetupPanel::_disp(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy)
{
    // Without a set or a colour the spinners are emptied, while a colour that has no entry shows 0
    // in all of them.
    if (!i_propRep || (!spot && !kcmy)) {
        _setAll(std::nullopt);
    } else {
        const QString name = _spotName(spot);
        std::optional<QList<qint32>> amounts;
        // The name takes precedence; the KCMY value is consulted only when the spot has no name.
        // Storing and deleting choose the key in the same way, so they act on the entry shown
        // here.
        if (!name.isEmpty())
            amounts = i_propRep->getGradationNameToInk(name);
        else if (kcmy)
            amounts = i_propRep->getGradationValueToInk(*kcmy);
        const int n = int(i_cdInk_a.size());
        for (int i = 0; i < n; ++i) {
            // With 2 inks the list reads upper 0, upper 1, lower 0, lower 1, so the lower amount
            // of ink 1 is at index 2 + 1 = 3. A list shorter than 2 * n counts as no entry.
            const bool has = amounts && amounts->size() >= 2 * n;
            _setSpinner(getUpperSpinner(i), has ? T::toPercent(amounts->at(i)) : 0);
            _setSpinner(getLowerSpinner(i), has ? T::toPercent(amounts->at(n + i)) : 0);
        }
    }
    _setEnabled();
}

void GradationSetupPanel::forceClearDisplay()
{
    _setAll(std::nullopt);
}

void GradationSetupPanel::_setEnabled()
{
    const bool enabled = _isEditable();
    for (int i = 0; i < i_cdInk_a.size(); ++i) {
        // A spinner that is not registered is skipped, but the two buttons below are used without
        // a test and must exist by the time this runs.
        if (cmn::NumberSpinner* s = getUpperSpinner(i))
            s->setEnabled(enabled);
        if (cmn::NumberSpinner* s = getLowerSpinner(i))
            s->setEnabled(enabled);
    }
    i_mprCmp.getComponent(T::L(BTN_SETUP))->setEnabled(enabled);
    i_mprCmp.getComponent(T::L(BTN_DEL))->setEnabled(enabled);
}

// Spinner events are handled here and not passed on; everything else, including a null source with
// its empty name, goes to the base class.
void GradationSetupPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    const QString name = source != nullptr ? source->objectName() : QString();
    if (name.startsWith(T::L(SPI_UPPER_INK_VALUE)))
        _updateUpperInkValue(name);
    else if (name.startsWith(T::L(SPI_LOWER_INK_VALUE)))
        _updateLowerInkValue(name);
    else
        AbMultiColorSetupPanel::update(source, event);
}

void GradationSetupPanel::_updateUpperInkValue(const QString& name)
{
    // The digits after the prefix are the ink's position, the same number that indexed() appended.
    const int i = name.mid(int(qstrlen(SPI_UPPER_INK_VALUE))).toInt();
    const qint32 upper = _percentOf(getUpperSpinner(i));
    const qint32 lower = _percentOf(getLowerSpinner(i));
    // The edited spinner gives way, not its partner: with lower at 50, an upper value of 30 is
    // raised to 50. The two are then equal, so a further event from this change alters nothing.
    if (upper < lower)
        _setSpinner(getUpperSpinner(i), lower);
}

void GradationSetupPanel::_updateLowerInkValue(const QString& name)
{
    const int i = name.mid(int(qstrlen(SPI_LOWER_INK_VALUE))).toInt();
    const qint32 upper = _percentOf(getUpperSpinner(i));
    const qint32 lower = _percentOf(getLowerSpinner(i));
    // The mirror case: with upper at 50, a lower value of 70 is brought down to 50.
    if (lower > upper)
        _setSpinner(getLowerSpinner(i), upper);
}

void GradationSetupPanel::_processReplaceDataUpdate()
{
    if (!i_propRep || (!i_idxSpot && !i_vlKcmy))
        return;
    const QString name = _spotName(i_idxSpot);
    const bool byName = !name.isEmpty();
    if (!byName && !i_vlKcmy)
        return;
    // Overwriting an existing entry does not add to the count, so _isCountOver has to know whether
    // the key is already present.
    const bool exists = byName ? i_propRep->getGradationNameToInk(name).has_value()
                               : i_propRep->getGradationValueToInk(*i_vlKcmy).has_value();
    if (_isCountOver(exists))
        return;
    // The order must match what _disp reads: with 2 inks, upper 80 and 60 and lower 20 and 10 are
    // stored as the amounts for 80, 60, 20, 10.
    QList<qint32> amounts;
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        amounts.append(T::toAmount(_percentOf(getUpperSpinner(i))));
    for (int i = 0; i < i_cdInk_a.size(); ++i)
        amounts.append(T::toAmount(_percentOf(getLowerSpinner(i))));
    if (byName)
        i_propRep->setGradationNameToInk(name, amounts);
    else
        i_propRep->setGradationValueToInk(*i_vlKcmy, amounts);
    // Reported after the set has been changed, so the owner finds the new entry in it.
    if (i_mdtrRep != nullptr)
        i_mdtrRep->reportReplaceDataUpdate(i_idxSpot, i_vlKcmy, std::nullopt);
}

void GradationSetupPanel::_processReplaceDataDelete()
{
    if (!i_propRep || (!i_idxSpot && !i_vlKcmy))
        return;
    const QString name = _spotName(i_idxSpot);
    if (!name.isEmpty())
        i_propRep->deleteGradationNameToInk(name);
    else if (i_vlKcmy)
        i_propRep->deleteGradationValueToInk(*i_vlKcmy);
    else
        return;
    // Zeros rather than empty fields, which is what _disp shows for a colour without an entry.
    _setAll(0);
    if (i_mdtrRep != nullptr)
        i_mdtrRep->reportReplaceDataUpdate(i_idxSpot, i_vlKcmy, std::nullopt);
}

} // namespace rip
