/*
 * Shows one heater's temperature and state in two read-only fields under a title. The heater page
 * calls forceDisp with a ready record and forceClear otherwise. Both find the fields by name in
 * the component map, so the components must have been created first. The values come from the
 * record passed in, not from the stored i_statPrn.
 */
#include "rip/printer/heater/HeaterUnitPanel.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/TextField.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

HeaterUnitPanel::HeaterUnitPanel(const QString& name, const QString& title, AbPrnStat* status,
                                 AbPropPrnSetup* setup, int heater)
    : AbMappablePanel(name), i_sTitle(title), i_statPrn(status), i_idxHeater(heater), i_propSetup(setup)
{
}

void HeaterUnitPanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_TTL)));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_TMP)));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_STAT)));
    for (const char* name : {TXT_TMP, TXT_STAT}) {
        cmn::TextField* field = TextFieldFactory::getInstance().create(L(name));
        field->setReadOnly(true);
        i_mprCmp.addComponent(field);
    }
}

void HeaterUnitPanel::_layoutComponents()
{
    // The title is the page's, not a localised text.
    i_mprCmp.get<QLabel>(L(LBL_TTL))->setText(i_sTitle);
    // Passing the panel installs the grid on it, and each widget added becomes the panel's child.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(1);
    grid->addWidget(i_mprCmp.getComponent(L(LBL_TTL)), 0, 0, 1, 2);
    grid->addWidget(i_mprCmp.getComponent(L(LBL_TMP)), 1, 0);
    grid->addWidget(i_mprCmp.getComponent(L(TXT_TMP)), 1, 1);
    grid->addWidget(i_mprCmp.getComponent(L(LBL_STAT)), 2, 0);
    grid->addWidget(i_mprCmp.getComponent(L(TXT_STAT)), 2, 1);
    grid->setColumnStretch(1, 1);
}

// A state other than 0 hides the temperature whatever its value, so it is tested first. State 0
// with 45 gives "45" and the unit text, state 0 with 0 gives the switched-off text, and state 2
// with 45 gives an empty text.
QString HeaterUnitPanel::getTemperatureText(qint32 state, qint32 temperature)
{
    if (state != 0 || temperature == TEMP_NONE)
        return QString(QLatin1String(""));
    const LiteralLocalizer& literal = LiteralLocalizer::getInstance();
    if (temperature == 0)
        return literal.getString(L(KEY_TEMP_OFF));
    return cmn::MessageFormat::format(L(FRMT_TEMP), temperature, literal.getString(L(KEY_TEMP_UNIT)));
}

// The state text is set even when the temperature text is empty, so a heater in a state other than
// 0 still shows what the record says about it.
void HeaterUnitPanel::forceDisp(const AbPrnStat& status)
{
    i_mprCmp.get<QLineEdit>(L(TXT_TMP))
        ->setText(getTemperatureText(status.getHeaterStatus(i_idxHeater), status.getHeaterTemp(i_idxHeater)));
    i_mprCmp.get<QLineEdit>(L(TXT_STAT))->setText(status.getHeaterStatusString(i_idxHeater));
}

void HeaterUnitPanel::forceClear()
{
    for (const char* name : {TXT_TMP, TXT_STAT})
        i_mprCmp.get<QLineEdit>(L(name))->setText(QString(QLatin1String("")));
}

} // namespace rip
