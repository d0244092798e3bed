#include "rip/main/list/HotStatPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace rip {

HotStatPanel::HotStatPanel(const QString& name, QWidget* parent)
    : AbMappablePanel(name, parent)
{
    try {
        i_ctlrHot = ClassUtil::getHotControlerInstance();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void HotStatPanel::_createComponents()
{
    i_lblTitle = LabelFactory::getInstance().create(QString::fromLatin1(LBL_TITLE));
    i_mprCmp.addComponent(i_lblTitle);
    i_grpHot = RadioButtonGroupFactory::getInstance().create(
        {QString::fromLatin1(RDO_START), QString::fromLatin1(RDO_STOP)}, this);
    const QList<QAbstractButton*> buttons = i_grpHot->buttons();
    i_rdoStart = qobject_cast<QRadioButton*>(buttons.value(0));
    i_rdoStop = qobject_cast<QRadioButton*>(buttons.value(1));
    for (QAbstractButton* b : buttons)
        i_mprCmp.addComponent(b);
    showState();
}

void HotStatPanel::showState()
{
    const bool monitoring = i_ctlrHot && i_ctlrHot->isMonitoring();
    if (QRadioButton* on = monitoring ? i_rdoStart : i_rdoStop) {
        const QSignalBlocker quiet(on);
        on->setChecked(true);
    }
}

void HotStatPanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->addWidget(i_lblTitle, 0, Qt::AlignLeft);
    if (i_rdoStart)
        row->addWidget(i_rdoStart, 0, Qt::AlignLeft);
    if (i_rdoStop)
        row->addWidget(i_rdoStop, 0, Qt::AlignLeft);
    row->addStretch(1);
}

void HotStatPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (!source || !i_ctlrHot || event.getType() != cmn::ComponentEvent::ItemStateChanged
        || event.getStateChange() != cmn::ComponentEvent::SELECTED)
        return;
    const QString name = source->objectName();
    try {
        if (name == QLatin1String(RDO_START) && !i_ctlrHot->isMonitoring()) {
            i_rdoStop->setEnabled(false);
            i_ctlrHot->setMonitoring(true);
            i_ctlrHot->startAllFolder();
            i_rdoStop->setEnabled(true);
        } else if (name == QLatin1String(RDO_STOP) && i_ctlrHot->isMonitoring()) {
            i_rdoStart->setEnabled(false);
            i_ctlrHot->stopAllFolder();
            i_ctlrHot->setMonitoring(false);
            i_rdoStart->setEnabled(true);
        }
    } catch (...) {
        i_rdoStart->setEnabled(true);
        i_rdoStop->setEnabled(true);
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
