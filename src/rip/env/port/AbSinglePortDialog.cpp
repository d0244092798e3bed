#include "rip/env/port/AbSinglePortDialog.h"

#include "rip/env/port/AbPortPanel.h"
#include "rip/env/port/IfRegistryPortPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/ui/ComponentFactory.h"
#include "cmn/widgets/StoppableTabbedPane.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

AbSinglePortDialog::AbSinglePortDialog(QWidget* owner, std::shared_ptr<PrinterEnv> printer, qint32 portCode,
                                       const char* panelName)
    : AbPortDialog(owner, LiteralLocalizer::getInstance().getString(L(TITLE)), std::move(printer))
    , i_cdPort(portCode)
    , i_sPanel(L(panelName))
{
}

void AbSinglePortDialog::_createContents()
{
    i_tabProp = TabbedPaneFactory::getInstance().create(L(TAB_PROP), this);
    i_mprContents.addComponent(i_tabProp);
    if (AbPortPanel* panel = _createPortPanel(i_sPanel, i_cdPort, this, i_tabProp))
        i_mprContents.addComponent(panel);
}

void AbSinglePortDialog::_layoutContents()
{
    i_cmpContents = i_tabProp;
}

void AbSinglePortDialog::_initPanels()
{
    for (AbPortPanel* panel : i_pnlPort_l) {
        panel->forceSetTarget(i_envClone->getPortProperty(panel->forceGetPort()));
        panel->forceDisp();
    }
}

void AbSinglePortDialog::_processOk()
{
    try {
        for (AbPortPanel* panel : i_pnlPort_l) {
            auto* registry = dynamic_cast<IfRegistryPortPanel*>(panel);
            if (registry != nullptr && !registry->forceUpdateRegistry()) {
                MsgIssue::error(this, MsgLocalizer::getInstance().getString(L(MSG_REGISTRY)));
                return;
            }
        }
        i_envClone->copy(i_envPrn.get());
        _close(QDialog::Accepted);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
