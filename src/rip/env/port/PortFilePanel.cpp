/*
 * Hands its arguments and the file port kind to AbPortPanel and overrides nothing.
 */
#include "rip/env/port/PortFilePanel.h"

#include "rip/literal/OutPortLiteral.h"


namespace rip {

PortFilePanel::PortFilePanel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane)
    : AbPortPanel(observer, name, pane, OutPortLiteral::PORT_FILE)
{
}

} // namespace rip
