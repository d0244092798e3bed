/*
 * Adds the port number to the common port page: one override creates the spinner, one puts it into
 * grid row 0 beside its caption, one shows the current number.
 */
#include "rip/env/port/PortUsbParaPanel.h"

#include "rip/literal/OutPortLiteral.h"

#include <QLabel>
#include <QGridLayout>

namespace rip {

PortUsbParaPanel::PortUsbParaPanel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane)
    : AbPortPanel(observer, name, pane, OutPortLiteral::PORT_USB_PARA)
{
}

void PortUsbParaPanel::_createPortComponents()
{
    _createPortNoSpinner();
}

void PortUsbParaPanel::_layoutPortComponents(QGridLayout* grid)
{
    _addRow(grid, 0, QString::fromLatin1(LBL_NMPT), _get<QWidget>(SPI_NMPT));
}

void PortUsbParaPanel::_dispPortProperty()
{
    _dispPortNo();
}

} // namespace rip
