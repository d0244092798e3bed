/*
 * Binds the general adjustment tab to three heaters, the feed correction and the media feed speed,
 * each with its own profile value, set keys and limits. The heater panels share one class that
 * picks its data by heater number 1, 2 or 3 and adds an off box. That box and the spinner edit the
 * same stored value, with PropDeviceAdjust::HEATER_OFF meaning off, so each display or change has
 * to keep both in line. The concrete constructors call build() last, when the heater number and
 * the limits are set.
 */
#include "rip/editor/print/adjust/AbHeaterPanel.h"

#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/print/adjust/DeviceAdjustRules.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropDeviceAdjust.h"
#include "rip/ui/ComponentFactory.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Keeps a missing recommendation apart from a real 0: an empty holder gives no value, and the
// profile field then stays blank.
std::optional<qint32> valueOf(const DeviceProfile::Holder& holder)
{
    if (!holder)
        return std::nullopt;
    return holder->intValue();
}

} // namespace

// The heater number is set only after the base constructor has finished, so nothing that depends
// on it may run there.
adjust::AbHeaterPanel::AbHeaterPanel(DeviceAdjustGroup* mediator, const QString& name, QTabWidget* pane, int heater,
                             const char* minKey, const char* maxKey)
    : AbDeviceAdjustContent(mediator, name, pane, minKey, maxKey)
    , i_nmHeater(heater)
{
}

std::optional<qint32> adjust::AbHeaterPanel::forceGetProfileValue() const
{
    if (!i_propProf)
        return std::nullopt;
    switch (i_nmHeater) {
    case 1:
        return valueOf(i_propProf->getPreHeaterTemp());
    case 2:
        return valueOf(i_propProf->getPrintHeaterTemp());
    // Heater 3 arrives here, as would any number other than 1 and 2.
    default:
        return valueOf(i_propProf->getAfterHeaterTemp());
    }
}

qint32 adjust::AbHeaterPanel::_getSource(const PropDeviceAdjust& set) const
{
    return set.getHeaterMethod(i_nmHeater);
}

void adjust::AbHeaterPanel::_setSource(PropDeviceAdjust& set, qint32 source) const
{
    set.setHeaterMethod(i_nmHeater, source);
}

qint32 adjust::AbHeaterPanel::_getValue(const PropDeviceAdjust& set) const
{
    return set.getHeaterValue(i_nmHeater);
}

void adjust::AbHeaterPanel::_setValue(PropDeviceAdjust& set, qint32 value) const
{
    set.setHeaterValue(i_nmHeater, value);
}

// The off value is shown as a localized word, other values as plain numbers.
QString adjust::AbHeaterPanel::_profileText(qint32 value) const
{
    return value == PropDeviceAdjust::HEATER_OFF ? LiteralLocalizer::getInstance().getString(L(LTR_OFF)) : QString::number(value);
}

QString adjust::AbHeaterPanel::_unitKey(bool user) const
{
    return L(user ? LBL_UNIT_USER : LBL_UNIT_PROF);
}

void adjust::AbHeaterPanel::_createComponents()
{
    // The base part comes first and makes the radio buttons and the spinner that the off box is
    // laid out with.
    AbDeviceAdjustContent::_createComponents();
    i_chkOff = CheckBoxFactory::getInstance().create(L(CHK_OFF), this);
    i_mprCmp.addComponent(i_chkOff);
}

// Takes two rows where the base takes one: the radio button and off box go on row 2, the spinner
// and its unit on row 3. The row counter leaves as 4, where the base puts the stretch.
void adjust::AbHeaterPanel::_layoutUserRows(QGridLayout* grid, int& row)
{
    grid->addWidget(i_grpSource->buttons().at(2), row, 0, Qt::AlignLeft);
    grid->addWidget(i_chkOff, row, 1, Qt::AlignLeft);
    ++row;
    grid->addWidget(i_spiUser, row, 1, Qt::AlignLeft);
    grid->addWidget(i_mprCmp.getComponent(_unitKey(true)), row, 2, Qt::AlignLeft);
    ++row;
}

void adjust::AbHeaterPanel::_dispUserValue()
{
    // Both listeners are stopped before either control changes, since an event from the box would
    // run _processHeaterOnOff() and store a value during display.
    i_chkOff->stopListener();
    i_spiUser->stopListener();
    if (_isRemovable()) {
        const qint32 value = _getValue(*i_propAdj);
        const bool off = value == PropDeviceAdjust::HEATER_OFF;
        i_chkOff->setChecked(off);
        // The minimum is set before the value, because off can lie below the model's minimum. With
        // i_iMin at 30, an off heater gets a range from 0, a running one a range from 30.
        i_spiUser->setMinimum(off ? 0 : i_iMin);
        i_spiUser->setValue(value);
    } else {
        i_chkOff->setChecked(false);
        i_spiUser->setMinimum(i_iMin);
        i_spiUser->setValue(QVariant());
    }
    i_spiUser->startListener();
    i_chkOff->startListener();
}

void adjust::AbHeaterPanel::_setEnabled()
{
    AbDeviceAdjustContent::_setEnabled();
    if (_isRemovable()) {
        i_chkOff->setEnabled(true);
        // Overrides the base, which enables the spinner for every removable set: while the heater
        // is off there is no temperature to edit.
        i_spiUser->setEnabled(_getValue(*i_propAdj) != PropDeviceAdjust::HEATER_OFF);
    } else {
        i_chkOff->setEnabled(false);
    }
}

void adjust::AbHeaterPanel::_processHeaterOnOff(cmn::StoppableCheckBox* box)
{
    if (!i_propAdj)
        return;
    // Limit and value change in two steps; with the listener stopped, only the final number is
    // stored, by the _processUserValue() call below.
    i_spiUser->stopListener();
    if (box->isChecked()) {
        i_spiUser->setMinimum(0);
        i_spiUser->setValue(0);
    } else {
        // The value moves up to the model's minimum.
        i_spiUser->setMinimum(i_iMin);
        // A blank spinner counts as i_iMin. With a minimum of 30, the 0 left from the off state
        // becomes 30, while 45 would stay 45.
        const QVariant number = i_spiUser->getNumber();
        const qint32 now = number.isValid() ? static_cast<qint32>(number.toDouble()) : i_iMin;
        i_spiUser->setValue(qMax(now, i_iMin));
    }
    i_spiUser->startListener();
    // Stores first, enables second: _setEnabled() reads the stored value to decide whether the
    // spinner may be used.
    _processUserValue();
    _setEnabled();
}

void adjust::AbHeaterPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    // The base class does not know the off box, so its events end here. The null test matters
    // because i_chkOff could itself still be null.
    if (source != nullptr && source == i_chkOff) {
        try {
            _processHeaterOnOff(i_chkOff);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        return;
    }
    AbDeviceAdjustContent::update(source, event);
}

// The number 1 selects the heater in the set and in the profile, and has to match the pair of
// limit keys passed with it.
PreHeaterPanel::PreHeaterPanel(DeviceAdjustGroup* mediator, QTabWidget* pane)
    : adjust::AbHeaterPanel(mediator, L(NAME), pane, 1, AbPropModel::MIN_PRE_HEATER_TEMP, AbPropModel::MAX_PRE_HEATER_TEMP)
{
    build();
}

// Heater number 2, with the limits of the print heater.
PrintHeaterPanel::PrintHeaterPanel(DeviceAdjustGroup* mediator, QTabWidget* pane)
    : adjust::AbHeaterPanel(mediator, L(NAME), pane, 2, AbPropModel::MIN_PRINT_HEATER_TEMP, AbPropModel::MAX_PRINT_HEATER_TEMP)
{
    build();
}

// Heater number 3, which forceGetProfileValue() serves through its default case.
AfterHeaterPanel::AfterHeaterPanel(DeviceAdjustGroup* mediator, QTabWidget* pane)
    : adjust::AbHeaterPanel(mediator, L(NAME), pane, 3, AbPropModel::MIN_AFTER_HEATER_TEMP, AbPropModel::MAX_AFTER_HEATER_TEMP)
{
    build();
}

// ------------------------------------------------------------------ feed correction

FeedCorrectionPanel::FeedCorrectionPanel(DeviceAdjustGroup* mediator, QTabWidget* pane)
    : AbDeviceAdjustContent(mediator, L(NAME), pane, AbPropModel::MIN_FEED_CORRECTION, AbPropModel::MAX_FEED_CORRECTION)
{
    build();
}

// No profile and a profile without this entry give the same result: no value.
std::optional<qint32> FeedCorrectionPanel::forceGetProfileValue() const
{
    return i_propProf ? valueOf(i_propProf->getFeedCorrection()) : std::nullopt;
}

// Source and value lie under two separate keys, so a change of source leaves the stored correction
// in place.
qint32 FeedCorrectionPanel::_getSource(const PropDeviceAdjust& set) const
{
    return set.getInteger(L(PropDeviceAdjust::FEED_ADJUST_WHICH_USE));
}

void FeedCorrectionPanel::_setSource(PropDeviceAdjust& set, qint32 source) const
{
    set.set(L(PropDeviceAdjust::FEED_ADJUST_WHICH_USE), source);
}

qint32 FeedCorrectionPanel::_getValue(const PropDeviceAdjust& set) const
{
    return set.getInteger(L(PropDeviceAdjust::FEED_ADJUST_VALUE));
}

void FeedCorrectionPanel::_setValue(PropDeviceAdjust& set, qint32 value) const
{
    set.set(L(PropDeviceAdjust::FEED_ADJUST_VALUE), value);
}

// ------------------------------------------------------------------ media feed speed

MediaFeedSpeedPanel::MediaFeedSpeedPanel(DeviceAdjustGroup* mediator, QTabWidget* pane)
    : AbDeviceAdjustContent(mediator, L(NAME), pane, AbPropModel::MIN_MEDIA_FEED_SPEED, AbPropModel::MAX_MEDIA_FEED_SPEED)
{
    build();
}

void MediaFeedSpeedPanel::_createComponents()
{
    // The base call creates i_spiUser, so the step size can be set only after it.
    AbDeviceAdjustContent::_createComponents();
    i_spiUser->setStepSize(STEP_VALUE);
}

std::optional<qint32> MediaFeedSpeedPanel::forceGetProfileValue() const
{
    return i_propProf ? valueOf(i_propProf->getMediaFeedSpeed()) : std::nullopt;
}

qint32 MediaFeedSpeedPanel::_getSource(const PropDeviceAdjust& set) const
{
    return set.getInteger(L(PropDeviceAdjust::MEDIA_FEED_SPEED_WHICH_USE));
}

void MediaFeedSpeedPanel::_setSource(PropDeviceAdjust& set, qint32 source) const
{
    set.set(L(PropDeviceAdjust::MEDIA_FEED_SPEED_WHICH_USE), source);
}

qint32 MediaFeedSpeedPanel::_getValue(const PropDeviceAdjust& set) const
{
    return set.getInteger(L(PropDeviceAdjust::MEDIA_FEED_SPEED_VALUE));
}

void MediaFeedSpeedPanel::_setValue(PropDeviceAdjust& set, qint32 value) const
{
    set.set(L(PropDeviceAdjust::MEDIA_FEED_SPEED_VALUE), value);
}

// Applied to typed values by _processUserValue() and again by forceReflectProperty(), so both ways
// into a set store a snapped speed. When snapping changes a typed number, the spinner shows the
// result.
qint32 MediaFeedSpeedPanel::_correct(qint32 value) const
{
    return DeviceAdjustRules::snapMediaFeedSpeed(value);
}

// The profile field and the spinner have separate keys because each label is a component of its
// own, found again by its key during layout.
QString MediaFeedSpeedPanel::_unitKey(bool user) const
{
    return L(user ? LBL_UNIT_USER : LBL_UNIT_PROF);
}

} // namespace rip
