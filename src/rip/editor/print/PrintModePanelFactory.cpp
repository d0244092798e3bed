#include "rip/editor/print/PrintModePanelFactory.h"

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/IfConditionColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QMutex>

namespace rip {

namespace {

// The print-mode tab of a model whose print-mode settings are not edited here: it holds the
// tab's place and follows the tab like the other panels.
class PlainPrintModePanel final : public AbTabablePanel,
                                  public IfConditionColleague,
                                  public IfDeviceProfileRelatedColleague
{
public:
    PlainPrintModePanel(QTabWidget* pane)
        : AbTabablePanel(QString::fromLatin1(AbConditionsPanel::PNL_MODE), pane)
    {
        build();
    }
    void forceDisp() override {}
    void forceSetTarget(const std::shared_ptr<XmlPrint>&) override {}
    void forceDeviceProfileChanged() override {}

protected:
    void _createComponents() override {}
    void _layoutComponents() override {}
};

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
    return new PlainPrintModePanel(pane);
}

void PrintModePanelFactory::setMaker(Maker m)
{
    QMutexLocker guard(&lock());
    maker() = std::move(m);
}

} // namespace rip
