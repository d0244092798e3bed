/*
 * Offers the engine's notification pause as a slider and stores each move at once in the edited
 * environment document. The constructor's build creates and lays out the slider, _dispProperty
 * sets it from the document, and update writes it back.
 */
#include "rip/env/option/PerformanceOptionPanel.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/StoppableSlider.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEnv.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>

namespace rip {

namespace {
QString literal(const char* key)
{
    return LiteralLocalizer::getInstance().getString(QString::fromLatin1(key));
}
} // namespace

PerformanceOptionPanel::PerformanceOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab)
    : AbOptionPanel(dialog, name, tab)
{
    build();
}

void PerformanceOptionPanel::_createComponents()
{
    i_sdrSleep = SliderFactory::getInstance().create(QString::fromLatin1(SDR_SLEEP), this, Qt::Horizontal, MIN_SLEEP,
                                                     MAX_SLEEP, MIN_SLEEP);
    i_sdrSleep->setTickPosition(QSlider::TicksBelow);
    // One tick for each of the five values 0 to 4; a page step of 2 crosses the range in two
    // steps.
    i_sdrSleep->setTickInterval(1);
    i_sdrSleep->setPageStep(2);
    i_mprCmp.addComponent(i_sdrSleep);
}

void PerformanceOptionPanel::_layoutComponents()
{
    // Joins two localised texts, for example "Fast(Default)", for the end of the scale that stands
    // for 0.
    const QString fast = cmn::MessageFormat::format(QStringLiteral("{0}({1})"), literal(LBL_FAST), literal(LBL_DEFAULT));
    _addGroup(LBL_TITLE)->addWidget(
        _labelledSlider(i_sdrSleep, MIN_SLEEP, MAX_SLEEP, {{MIN_SLEEP, fast}, {MAX_SLEEP, literal(LBL_SLOW)}}), 1, 0);
    _finishLayout();
}

void PerformanceOptionPanel::_dispProperty()
{
    const Quiet quiet{i_sdrSleep};
    // A missing setting shows as 0, the value whose label carries the default remark.
    i_sdrSleep->setValue(i_propEnv->getRipNotifySleep().value_or(0));
}

void PerformanceOptionPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    // The source is compared by pointer, so no object name is needed.
    if (source == i_sdrSleep && i_propEnv != nullptr)
        i_propEnv->setRipNotifySleep(i_sdrSleep->value());
}

} // namespace rip
