/*
 * Adds the write time-out to the common port page: one override creates the spinner, one puts it
 * into grid row 0 with caption and unit, one shows its value.
 */
#include "rip/env/port/PortUsb2Panel.h"

#include "rip/literal/OutPortLiteral.h"

#include <QLabel>
#include <QGridLayout>

namespace rip {

PortUsb2Panel::PortUsb2Panel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane)
    : AbPortPanel(observer, name, pane, OutPortLiteral::PORT_USB2)
{
}

void PortUsb2Panel::_createPortComponents()
{
    _createTimeoutSpinner();
}

void PortUsb2Panel::_layoutPortComponents(QGridLayout* grid)
{
    _addRow(grid, 0, QString::fromLatin1(LBL_OOUT), _get<QWidget>(SPI_OOUT), QString::fromLatin1(UNT_OOUT));
}

void PortUsb2Panel::_dispPortProperty()
{
    _dispTimeout();
}

} // namespace rip
