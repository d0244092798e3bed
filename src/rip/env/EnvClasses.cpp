#include "rip/env/EnvClasses.h"

#include "cmn/util/MessageFormat.h"
#include "rip/env/port/Port1284Dialog.h"
#include "rip/env/port/Port1284Panel.h"
#include "rip/env/port/Port1394Dialog.h"
#include "rip/env/port/Port1394Panel.h"
#include "rip/env/port/PortFileDialog.h"
#include "rip/env/port/PortFilePanel.h"
#include "rip/env/port/PortUsb2Dialog.h"
#include "rip/env/port/PortUsb2Panel.h"
#include "rip/env/port/PortUsbParaDialog.h"
#include "rip/env/port/PortUsbParaPanel.h"
#include "rip/instance/ClassUtil.h"

#include <mutex>

namespace rip {

namespace {

QString nameOf(const char* pattern, const char* description)
{
    return cmn::MessageFormat::format(QString::fromLatin1(pattern), QString::fromLatin1(description));
}

template <class Panel, class Dialog>
void registerPort(const char* description)
{
    ClassUtil::registerWindowClass<AbPortPanel, Panel, IfPortChangeObserver*, QString, QTabWidget*>(
        nameOf(AbPortDialog::PTN_PANEL, description));
    ClassUtil::registerWindowClass<AbSinglePortDialog, Dialog, QWidget*, std::shared_ptr<PrinterEnv>>(
        nameOf(AbPortDialog::PTN_DIALOG, description));
}

} // namespace

void EnvClasses::registerClasses()
{
    static std::once_flag c_once;
    std::call_once(c_once, [] {
        registerPort<Port1284Panel, Port1284Dialog>(OutPortLiteral::DESC_1284);
        registerPort<Port1394Panel, Port1394Dialog>(OutPortLiteral::DESC_1394);
        registerPort<PortFilePanel, PortFileDialog>(OutPortLiteral::DESC_FILE);
        registerPort<PortUsb2Panel, PortUsb2Dialog>(OutPortLiteral::DESC_USB2);
        registerPort<PortUsbParaPanel, PortUsbParaDialog>(OutPortLiteral::DESC_USB_PARA);
    });
}

} // namespace rip
