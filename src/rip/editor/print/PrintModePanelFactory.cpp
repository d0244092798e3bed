#include "rip/editor/print/PrintModePanelFactory.h"

#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/mode/ClPrintModePanel.h"
#include "rip/editor/print/mode/SpPrintModePanel.h"

#include <QMutex>

namespace rip {

namespace {

QMutex& lock()
{
    static QMutex m;
    return m;
}

PrintModePanelFactory::Maker& maker()
{
    static PrintModePanelFactory::Maker m;
    return m;
}

} // namespace

QWidget* PrintModePanelFactory::create(AbConditionsPanel* tab, QTabWidget* pane, bool color)
{
    Maker m;
    {
        QMutexLocker guard(&lock());
        m = maker();
    }
    if (m)
        return m(tab, pane, color);
    const QString name = QString::fromLatin1(AbConditionsPanel::PNL_MODE);
    if (color)
        return new ClPrintModePanel(tab, name, pane);
    return new SpPrintModePanel(tab, name, pane);
}

void PrintModePanelFactory::setMaker(Maker m)
{
    QMutexLocker guard(&lock());
    maker() = std::move(m);
}

} // namespace rip
