/*
 * Creates a printer's status panel by class name and relays requests to it. createStatusView forms
 * the registered window-class name from package and model codes and keeps the result in a
 * QPointer, which the other view methods read. Calls on the panel are queued to its own thread.
 * The activator that brings a panel to the front is shared by all controllers and guarded by a
 * lock.
 */
#include "tovra/printer/PrnStatControler.h"

#include "tovra/printer/AbPrnStatPanel.h"

#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/PrinterEnv.h"
#include "rip/port/PortControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/stat/AppStat.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QWidget>

namespace tovra {

using namespace rip;

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Guards c_activator, which may be replaced while another thread is reading it.
QMutex c_lock;
PrnStatControler::PanelActivator c_activator;

} // namespace

PrnStatControler::PrnStatControler(int printerNo) : AbPrnStatControler(printerNo) {}

PrnStatControler::~PrnStatControler() = default;

void PrnStatControler::setPanelActivator(PanelActivator activator)
{
    QMutexLocker lock(&c_lock);
    c_activator = std::move(activator);
}

QString PrnStatControler::getStatusPanelDesc() const
{
    return cmn::MessageFormat::format(L(PNL_STAT), i_nmPrn);
}

QWidget* PrnStatControler::createStatusView()
{
    try {
        if (!i_envPrn)
            return nullptr;
        // The pages keep the live record: it exists before the first of them is made.
        _checkStatusInstance();
        // Has to give the name under which AbPrnStatPanel::registerClasses registered the model.
        const QString name = cmn::MessageFormat::format(L(PTN_PANEL), AppStat::getInstance().getPackageDesc(),
                                                        i_envPrn->getCode(), i_envPrn->getSubCode());
        QWidget* panel =
            ClassUtil::newWindowInstance<QWidget, QString, std::shared_ptr<PrinterEnv>, AbPrnStatControler*, PortControler*>(
                name, getStatusPanelDesc(), i_envPrn, this, i_ctlrPort);
        // Cleared by itself when the panel is destroyed, so getStatusView then gives null instead
        // of a dangling pointer.
        i_pnlStat = panel;
        return panel;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

QWidget* PrnStatControler::getStatusView() const
{
    return i_pnlStat.data();
}

// Closing and disposing leave the panel in place, and getStatusView goes on returning it.
void PrnStatControler::closeStatusView() {}

void PrnStatControler::disposeStatusView() {}

void PrnStatControler::enableStatusView(bool enable)
{
    if (QWidget* panel = i_pnlStat.data())
        QMetaObject::invokeMethod(panel, [panel, enable] { panel->setEnabled(enable); }, Qt::QueuedConnection);
}

void PrnStatControler::showMediaStatusView()
{
    if (!i_propModel || i_propModel->isFlat())
        return;
    // Copied under the lock and called outside it: c_lock is not recursive, so an activator that
    // called setPanelActivator would otherwise deadlock.
    PanelActivator activator;
    {
        QMutexLocker lock(&c_lock);
        activator = c_activator;
    }
    if (activator)
        activator(i_nmPrn);
    // Comes after the activator, so the tab change is queued once the panel has been asked to the
    // front. The cast skips views of another class.
    if (auto* panel = dynamic_cast<AbPrnStatPanel*>(i_pnlStat.data()))
        QMetaObject::invokeMethod(panel, [panel] { panel->changeCurrentTab(L(TAB_MEDIA)); }, Qt::QueuedConnection);
}

QString PrnStatControler::getInvalidMediaMessage() const
{
    return MsgLocalizer::getInstance().getFormatString(L(MSG_MEDIA_WIDTH_ZERO), i_envPrn ? i_envPrn->getPrinterName()
                                                                                        : QString());
}

} // namespace tovra
