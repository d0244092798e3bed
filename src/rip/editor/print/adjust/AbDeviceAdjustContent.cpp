/*
 * Shows and edits one adjustment item as a choice of three sources, a read-only profile value and
 * a spinner. The set arrives through forceSetTarget() and is held by shared pointer, so user input
 * handled in update() changes that very set at once. Subclasses supply the keys through
 * _getSource(), _setSource(), _getValue() and _setValue(), while this class does the display and
 * the event handling. Listeners are stopped while values are shown, so that displaying a set does
 * not write back into it. Source numbers equal the positions of the radio buttons: 0, 1 and 2.
 */
#include "rip/editor/print/adjust/AbDeviceAdjustContent.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "cmn/widgets/TextField.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/print/adjust/DeviceAdjustGroup.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropDeviceAdjust.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

// Does not call build(): the subclass constructors do so, once the limits read here are known and
// their own overrides are in force. Without a model property both limits stay 0.
AbDeviceAdjustContent::AbDeviceAdjustContent(DeviceAdjustGroup* mediator, const QString& name, QTabWidget* pane,
                                             const char* minKey, const char* maxKey)
    : AbTabablePanel(name, pane)
    , i_mdtrDevice(mediator)
{
    const EditorControler& editor = EditorControler::getInstance();
    i_ctlrProf = ClassUtil::getDeviceProfileControlerInstance(editor.getPrinterNo(), editor.getMethod());
    if (const std::shared_ptr<AbPropModel> model = editor.getModelProperty()) {
        i_iMin = model->getInteger(L(minKey));
        i_iMax = model->getInteger(L(maxKey));
    }
}

QString AbDeviceAdjustContent::_unitKey(bool) const
{
    return {};
}

void AbDeviceAdjustContent::_createComponents()
{
    // The order of the names matters: a button's position in the group is the source number stored
    // in the set.
    i_grpSource = RadioButtonGroupFactory::getInstance().create({L(RDO_OPNL), L(RDO_PROF), L(RDO_USER)}, this);
    for (QAbstractButton* b : i_grpSource->buttons())
        i_mprCmp.addComponent(b);
    i_txtProf = TextFieldFactory::getInstance().create(L(TXT_PROF), 3);
    i_txtProf->setReadOnly(true);
    i_txtProf->setAlignment(Qt::AlignRight);
    i_mprCmp.addComponent(i_txtProf);
    i_spiUser = NumberSpinnerFactory::getInstance().create(L(SPI_USER), this, 0, 3);
    // Setting the limits can move the spinner's value, which must not count as user input.
    i_spiUser->stopListener();
    i_spiUser->setMinimum(i_iMin);
    i_spiUser->setMaximum(i_iMax);
    i_spiUser->startListener();
    i_mprCmp.addComponent(i_spiUser);
    // One label for the profile field and one for the spinner; an empty key makes none.
    for (bool user : {false, true}) {
        const QString unit = _unitKey(user);
        if (!unit.isEmpty())
            i_mprCmp.addComponent(LabelFactory::getInstance().create(unit));
    }
}

void AbDeviceAdjustContent::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    const QList<QAbstractButton*> radios = i_grpSource->buttons();
    i_nRow = 0;
    grid->addWidget(radios.at(0), i_nRow++, 0, Qt::AlignLeft);
    grid->addWidget(radios.at(1), i_nRow, 0, Qt::AlignLeft);
    grid->addWidget(i_txtProf, i_nRow, 1, Qt::AlignLeft);
    if (QWidget* unit = i_mprCmp.getComponent(_unitKey(false)); unit != nullptr && !_unitKey(false).isEmpty())
        grid->addWidget(unit, i_nRow, 2, Qt::AlignLeft);
    ++i_nRow;
    // Passed by reference, so an override may use more rows. The base starts at row 2 and leaves
    // 3; that first free row then takes the stretch and pushes the contents to the top.
    _layoutUserRows(grid, i_nRow);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(i_nRow, 1);
}

void AbDeviceAdjustContent::_layoutUserRows(QGridLayout* grid, int& row)
{
    grid->addWidget(i_grpSource->buttons().at(2), row, 0, Qt::AlignLeft);
    grid->addWidget(i_spiUser, row, 1, Qt::AlignLeft);
    if (QWidget* unit = i_mprCmp.getComponent(_unitKey(true)); unit != nullptr && !_unitKey(true).isEmpty())
        grid->addWidget(unit, row, 2, Qt::AlignLeft);
    ++row;
}

void AbDeviceAdjustContent::forceSetTarget(const std::shared_ptr<XmlPrint>& print)
{
    i_prmPrint = print;
    // The profile is looked up once per target and kept; it is null without a controller or a
    // document.
    i_propProf = i_ctlrProf != nullptr && print ? i_ctlrProf->getProfileInfo(print->getDeviceProfileName()) : nullptr;
}

void AbDeviceAdjustContent::forceDeviceProfileChanged()
{
    // Setting the same document again repeats the lookup, because the profile name inside it has
    // changed. Only the profile field is redrawn, so the source and the user's value stay as
    // shown.
    forceSetTarget(i_prmPrint);
    _dispProfileValue();
}

void AbDeviceAdjustContent::forceSetTarget(const std::shared_ptr<PropDeviceAdjust>& set)
{
    i_propAdj = set;
    forceDisp();
}

void AbDeviceAdjustContent::forceDisp()
{
    _setEnabled();
    _dispSelection();
    _dispProfileValue();
    _dispUserValue();
}

// Having no set counts as not removable, so callers may dereference i_propAdj after a true result.
bool AbDeviceAdjustContent::_isRemovable() const
{
    return i_propAdj && i_propAdj->getBoolean(L(PropDeviceAdjust::REMOVABLE));
}

void AbDeviceAdjustContent::_dispSelection()
{
    const QList<QAbstractButton*> radios = i_grpSource->buttons();
    for (QAbstractButton* b : radios)
        if (auto* r = dynamic_cast<cmn::StoppableRadioButton*>(b))
            r->stopListener();
    // -1 stands for no set and matches no button, which leads to the branch that clears the
    // choice.
    const qint32 source = i_propAdj ? _getSource(*i_propAdj) : -1;
    if (source >= 0 && source < radios.size()) {
        radios.at(source)->setChecked(true);
    } else if (QAbstractButton* checked = i_grpSource->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for this one step.
        i_grpSource->setExclusive(false);
        checked->setChecked(false);
        i_grpSource->setExclusive(true);
    }
    for (QAbstractButton* b : radios)
        if (auto* r = dynamic_cast<cmn::StoppableRadioButton*>(b))
            r->startListener();
}

void AbDeviceAdjustContent::_dispProfileValue()
{
    const std::optional<qint32> value = forceGetProfileValue();
    i_txtProf->setText(value ? _profileText(*value) : QString());
}

void AbDeviceAdjustContent::_dispUserValue()
{
    i_spiUser->stopListener();
    if (_isRemovable()) {
        i_spiUser->setValue(_getValue(*i_propAdj));
    } else {
        // An invalid QVariant takes the place of a number; the code that reads the spinner tests
        // for it with isValid().
        i_spiUser->setValue(QVariant());
    }
    i_spiUser->startListener();
}

void AbDeviceAdjustContent::_setEnabled()
{
    const QList<QAbstractButton*> radios = i_grpSource->buttons();
    if (!i_propAdj) {
        for (QAbstractButton* b : radios)
            b->setEnabled(false);
        i_spiUser->setEnabled(false);
        return;
    }
    if (_isRemovable()) {
        for (QAbstractButton* b : radios)
            b->setEnabled(true);
        i_spiUser->setEnabled(true);
        return;
    }
    // In a read-only set the stored source decides which buttons stay enabled: with 2 all three,
    // with 1 only the profile button, with 0 only the panel button.
    const qint32 source = _getSource(*i_propAdj);
    for (int i = 0; i < radios.size(); ++i)
        radios.at(i)->setEnabled(source == 2 || source == i);
    i_spiUser->setEnabled(false);
}

qint32 AbDeviceAdjustContent::getShownSource() const
{
    // With no button checked, indexOf() gives -1, which is reported as 2 like the third button.
    const int checked = i_grpSource->buttons().indexOf(i_grpSource->checkedButton());
    return checked == 0 || checked == 1 ? checked : 2;
}

void AbDeviceAdjustContent::forceReflectProperty(const std::shared_ptr<PropDeviceAdjust>& set)
{
    if (!set)
        return;
    // The target is the caller's set, which need not be i_propAdj; only the removable test below
    // looks at the set on display.
    _setSource(*set, getShownSource());
    // A read-only set shows no own value: 0 is taken.
    const QVariant number = _isRemovable() ? i_spiUser->getNumber() : QVariant();
    _setValue(*set, number.isValid() ? _correct(static_cast<qint32>(number.toDouble())) : 0);
}

void AbDeviceAdjustContent::_processUserValue()
{
    if (!i_propAdj)
        return;
    const QVariant number = i_spiUser->getNumber();
    // A blank spinner stores nothing, so the set keeps its former value.
    if (!number.isValid())
        return;
    const qint32 value = static_cast<qint32>(number.toDouble());
    const qint32 corrected = _correct(value);
    if (corrected != value) {
        // The corrected number replaces the typed one on screen; with the listener running this
        // would start the same handling again.
        i_spiUser->stopListener();
        i_spiUser->setValue(corrected);
        i_spiUser->startListener();
    }
    // An unchanged value is not written, so the set sees no needless change.
    if (corrected != _getValue(*i_propAdj))
        _setValue(*i_propAdj, corrected);
}

void AbDeviceAdjustContent::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_propAdj)
        return;
    try {
        // The kind of event is not looked at: radio buttons are told apart by object name, the
        // spinner by its pointer. Each choice goes into the set immediately.
        const QString name = source->objectName();
        if (name == QLatin1String(RDO_OPNL))
            _setSource(*i_propAdj, 0);
        else if (name == QLatin1String(RDO_PROF))
            _setSource(*i_propAdj, 1);
        else if (name == QLatin1String(RDO_USER))
            _setSource(*i_propAdj, 2);
        else if (source == i_spiUser)
            _processUserValue();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
