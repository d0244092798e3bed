#include "rip/env/port/Port1394Panel.h"

#include "rip/dll/AbRipNativeParent.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/properties/PropPort1394.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/ComponentFactory.h"

#include <QLabel>
#include <QGridLayout>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

Port1394Panel::Port1394Panel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane)
    : AbPortPanel(observer, name, pane, OutPortLiteral::PORT_1394)
{
}

void Port1394Panel::_createPortComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_DTMOUT)));
    i_mprCmp.addComponent(NumberSpinnerExFactory::getInstance().create(L(SPI_DTMOUT), this, 1, 6));
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(UNT_OOUT)));
}

void Port1394Panel::_layoutPortComponents(QGridLayout* grid)
{
    _addRow(grid, 0, L(LBL_DTMOUT), _get<QWidget>(SPI_DTMOUT), L(UNT_OOUT));
}

void Port1394Panel::_dispPortProperty()
{
    const auto* port = dynamic_cast<const PropPort1394*>(i_propPort.get());
    _setSpinner(_get<NumberSpinnerEx>(SPI_DTMOUT), MIN_DTMOUT, MAX_DTMOUT, port ? port->getWriteDataTmout() : 0.0);
}

bool Port1394Panel::forceUpdateRegistry()
{
    auto* port = dynamic_cast<PropPort1394*>(i_propPort.get());
    if (port == nullptr)
        return true;
    return port->setWriteDataTmout(_get<NumberSpinnerEx>(SPI_DTMOUT)->getNumber().toDouble()) ==
           AbRipNativeParent::NATIVE_SUCCESS;
}

} // namespace rip
