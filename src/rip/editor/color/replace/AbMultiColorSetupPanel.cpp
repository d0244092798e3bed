/*
 * Holds what the setup panels of the replacement editors have in common: the selected colour, the
 * known spot and kcmy values, and helpers for building rows of ink percentages. A selection or a
 * pixel comes in from the owner and is shown through _disp; the two buttons lead to
 * _processReplaceDataUpdate and _processReplaceDataDelete. These steps run inside guarded, so an
 * exception does not escape into Qt's event handling. _isEditable and _isCountOver decide whether
 * an entry may be changed or added.
 */
#include "rip/editor/color/replace/AbMultiColorSetupPanel.h"

#include "cmn/widgets/NumberSpinner.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/replace/ReplaceTexts.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace rip {

namespace {

using T = ReplaceTexts;

// The set's tables are read anew at every display and change; a damaged file fails the read,
// which goes to the program-wide handler (the list has told the operator of the file).
template <class F>
void guarded(F&& work)
{
    // The handler has to be called inside the catch block, since the current exception exists only
    // there. Work done before the throw is not undone.
    try {
        work();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace

AbMultiColorSetupPanel::AbMultiColorSetupPanel(AbMultiColorReplacePanel* owner, const QString& name)
    : AbMappablePanel(name), i_mdtrRep(owner)
{
}

void AbMultiColorSetupPanel::_createComponents()
{
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(T::L(BTN_SETUP), this));
    i_mprCmp.addComponent(ButtonFactory::getInstance().create(T::L(BTN_DEL), this));
    i_pnlOutput = T::titledBox(PNL_OUTPUT, BORDER_OUTPUT, this);
    i_mprCmp.addComponent(i_pnlOutput);
}

void AbMultiColorSetupPanel::forceSetTarget(const QList<qint32>& inks)
{
    // The old list is kept for _setupOutputPanel because label names contain the ink code: rows of
    // the former inks can be found only with their former codes.
    const QList<qint32> old = i_cdInk_a;
    i_cdInk_a = inks;
    _setupOutputPanel(old);
    _setEnabled();
}

void AbMultiColorSetupPanel::forceSetReplaceInfo(const QMap<int, QString>& spotNames, const QMap<int, qint32>& spotValues,
                                                 const std::set<qint32>& values)
{
    i_sSpot_m = spotNames;
    i_vlSpot_m = spotValues;
    i_vlKcmy_s = values;
}

void AbMultiColorSetupPanel::forceDispSetupInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy)
{
    // Stored before _disp runs, so that _isEditable already judges the new selection.
    i_idxSpot = spot;
    i_vlKcmy = kcmy;
    guarded([&] { _disp(spot, kcmy); });
}

void AbMultiColorSetupPanel::forceDispPixelInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy)
{
    // A pixel is shown but not selected: with both values empty, _isEditable returns false.
    i_idxSpot.reset();
    i_vlKcmy.reset();
    guarded([&] { _disp(spot, kcmy); });
}

void AbMultiColorSetupPanel::forceReplaceDataClear()
{
    i_sSpot_m.clear();
    i_vlSpot_m.clear();
    // Resets the optional itself, so "no values known" differs from a known but empty set;
    // _isEditable tests for both.
    i_vlKcmy_s.reset();
}

void AbMultiColorSetupPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr)
        return;
    const QString name = source->objectName();
    if (name == T::L(BTN_SETUP))
        guarded([this] { _processReplaceDataUpdate(); });
    else if (name == T::L(BTN_DEL))
        guarded([this] { _processReplaceDataDelete(); });
}

QString AbMultiColorSetupPanel::_spotName(const std::optional<qint32>& spot) const
{
    // Numbers of 0 or below are no spot; a number missing from the map also gives an empty name.
    if (!spot || *spot <= 0)
        return QString();
    return i_sSpot_m.value(*spot, QString());
}

bool AbMultiColorSetupPanel::_isEditable() const
{
    if (!i_propRep || (!i_idxSpot && !i_vlKcmy) ||
        T::replaceMode(i_propRep) != PropColorReplace::IDX_COLOR_REPLACE_MULTI)
        return false;
    // A known spot is enough by itself. An unknown one falls through to the kcmy test: spot 5
    // missing from i_vlSpot_m is still editable if the selected kcmy value is in the set.
    if (i_idxSpot && *i_idxSpot > 0 && i_vlSpot_m.contains(*i_idxSpot))
        return true;
    return i_vlKcmy && i_vlKcmy_s && i_vlKcmy_s->count(*i_vlKcmy) > 0;
}

bool AbMultiColorSetupPanel::_isCountOver(bool exists) const
{
    // Changing an existing entry adds none, so it passes even when the set is full; a new one is
    // refused once the count equals MAX_ENTRY_COUNT. i_propRep must not be null when exists is
    // false.
    if (exists || i_propRep->getEntryCount() < MAX_ENTRY_COUNT)
        return false;
    EditorControler::getInstance().showWarning(MsgLocalizer::getInstance().getString(T::L(MSG_COUNT_OVER)));
    return true;
}

cmn::NumberSpinner* AbMultiColorSetupPanel::_newPercentSpinner(const QString& name)
{
    NumberSpinnerEx* spinner = NumberSpinnerExFactory::getInstance().create(name, this, 0, 3);
    spinner->setMinimum(0);
    spinner->setMaximum(100);
    spinner->setStepSize(1);
    i_mprCmp.addComponent(spinner);
    return spinner;
}

void AbMultiColorSetupPanel::_removeComponent(const QString& name)
{
    if (QWidget* w = i_mprCmp.getComponent(name)) {
        // Unregistered first, so a new component can take the name at once. deleteLater waits for
        // the event loop, hence the hide() to take the widget off the screen now.
        i_mprCmp.removeComponent(w);
        w->hide();
        w->deleteLater();
    }
}

void AbMultiColorSetupPanel::_addInkRow(QGridLayout* grid, int row, const char* labelPrefix, const char* spinnerPrefix,
                                        const char* unitPrefix, qint32 code, int i)
{
    // The label's name is built from ink code and index, those of the spinner and unit from the
    // index alone. _removeInkRow needs the same prefixes, code and index to find all three.
    QLabel* label = LabelFactory::getInstance().create(T::inkComponentName(labelPrefix, code, i));
    QLabel* unit = LabelFactory::getInstance().create(T::L(unitPrefix) + QString::number(i));
    ComponentLocalizer::getInstance().localizeFromComponent(label);
    ComponentLocalizer::getInstance().localizeFromComponent(unit);
    i_mprCmp.addComponent(label);
    i_mprCmp.addComponent(unit);
    cmn::NumberSpinner* spinner = _newPercentSpinner(T::L(spinnerPrefix) + QString::number(i));
    grid->addWidget(label, row, 0);
    grid->addWidget(spinner, row, 1);
    grid->addWidget(unit, row, 2);
}

void AbMultiColorSetupPanel::_removeInkRow(const char* labelPrefix, const char* spinnerPrefix, const char* unitPrefix,
                                           qint32 code, int i)
{
    _removeComponent(T::inkComponentName(labelPrefix, code, i));
    _removeComponent(T::L(spinnerPrefix) + QString::number(i));
    _removeComponent(T::L(unitPrefix) + QString::number(i));
}

void AbMultiColorSetupPanel::_setSpinner(cmn::NumberSpinner* spinner, std::optional<qint32> percent)
{
    if (spinner == nullptr)
        return;
    // Silenced so that a value set by the program is not reported as operator input.
    spinner->stopListener();
    if (percent) {
        spinner->setValue(QVariant(double(*percent)));
    } else {
        // No percentage is shown as a blank field over a value of 0, which keeps it apart from a
        // real 0 %. The text is cleared last because setting the value would write it again.
        spinner->setValue(QVariant(0.0));
        spinner->getTextField()->clear();
    }
    spinner->startListener();
}

qint32 AbMultiColorSetupPanel::_percentOf(const cmn::NumberSpinner* spinner)
{
    // Rounds to the nearest whole percent, halves away from zero: 12.4 gives 12, 12.5 gives 13. A
    // missing spinner counts as 0.
    return spinner != nullptr ? qint32(std::lround(spinner->getNumber().toDouble())) : 0;
}

} // namespace rip
