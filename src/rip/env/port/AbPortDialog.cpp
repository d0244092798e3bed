#include "rip/env/port/AbPortDialog.h"

#include "cmn/util/MessageFormat.h"
#include "rip/env/port/AbPortPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/properties/PropPortDialog.h"

#include <QTabWidget>

namespace rip {

AbPortPanel* AbPortDialog::_createPortPanel(const QString& name, qint32 portCode, IfPortChangeObserver* observer,
                                            QTabWidget* pane)
{
    try {
        const QString cls = cmn::MessageFormat::format(QString::fromLatin1(PTN_PANEL), OutPortLiteral::getOutPortDesc(portCode));
        AbPortPanel* panel =
            ClassUtil::newWindowInstance<AbPortPanel, IfPortChangeObserver*, QString, QTabWidget*>(cls, observer, name, pane);
        if (panel == nullptr)
            return nullptr;
        panel->build();
        i_pnlPort_l.append(panel);
        return panel;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

AbPropWindow* AbPortDialog::_getWindowState() const
{
    return &PropPortDialog::getInstance();
}

} // namespace rip
