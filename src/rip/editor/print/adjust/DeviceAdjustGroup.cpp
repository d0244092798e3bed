/*
 * Builds one tab for each adjustment item the model supports, passes the print document and the
 * selected set on to the tabs, and runs the save and send buttons. Saving goes back through the
 * mediator to the list panel, which owns the selection. Sending turns the set into a plan on the
 * calling thread, runs it on a worker thread and returns the result to the application's thread,
 * where _heatersSent ends the sending state and reports what was applied. While i_bSending is true
 * both buttons stay disabled and a second send is refused.
 */
#include "rip/editor/print/adjust/DeviceAdjustGroup.h"

#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/print/adjust/AbHeaterPanel.h"
#include "rip/editor/print/adjust/DeviceAdjustPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/port/PortControler.h"
#include "rip/printer/PrnCmdControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropDeviceAdjust.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QCoreApplication>
#include <QThread>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

QMutex& senderLock()
{
    // Function-local statics are built on first use, and that is thread-safe in C++, so the lock
    // and the sender exist whatever the order of static initialization.
    static QMutex m;
    return m;
}

DeviceAdjustGroup::HeaterSender& heaterSender()
{
    static DeviceAdjustGroup::HeaterSender s;
    return s;
}

bool option(const char* key)
{
    // Without a model each option counts as absent, so no item tab is created and no heater is
    // marked present.
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    return model && model->getBoolean(L(key));
}

} // namespace

DeviceAdjustGroup::DeviceAdjustGroup(DeviceAdjustPanel* mediator, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrDev(mediator)
{
    // Called here and not left to the base constructor, since virtual calls made there would not
    // reach the overrides of this class.
    build();
}

void DeviceAdjustGroup::setHeaterSender(HeaterSender s)
{
    QMutexLocker guard(&senderLock());
    heaterSender() = std::move(s);
}

void DeviceAdjustGroup::_createComponents()
{
    i_tabItems = TabbedPaneFactory::getInstance().create(L(TAB_ITEMS), this);
    i_mprCmp.addComponent(i_tabItems);
    auto add = [this](AbDeviceAdjustContent* c) {
        i_clgAdj_l.append(c);
        i_mprCmp.addComponent(c);
    };
    // Only supported items enter i_clgAdj_l, so the loops over it need no null checks. A model
    // with just the feed correction and the print heater gives a list of two tabs.
    if (option(AbPropModel::D_FEED_CORRECTION))
        add(new FeedCorrectionPanel(this, i_tabItems));
    if (option(AbPropModel::D_PRE_HEATER_TEMP))
        add(new PreHeaterPanel(this, i_tabItems));
    if (option(AbPropModel::D_PRINT_HEATER_TEMP))
        add(new PrintHeaterPanel(this, i_tabItems));
    if (option(AbPropModel::D_AFTER_HEATER_TEMP))
        add(new AfterHeaterPanel(this, i_tabItems));
    if (option(AbPropModel::D_MEDIA_FEED_SPEED))
        add(new MediaFeedSpeedPanel(this, i_tabItems));
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    if (model && model->isHeaterAdjustable()) {
        // i_btnSend stays null on a model whose heaters are not adjustable, so each later use has
        // to allow for that.
        i_btnSend = ButtonFactory::getInstance().create(L(BTN_SEND), this);
        i_mprCmp.addComponent(i_btnSend);
    }
    i_btnSave = ButtonFactory::getInstance().create(L(BTN_SAVE), this);
    i_mprCmp.addComponent(i_btnSave);
}

void DeviceAdjustGroup::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(i_tabItems, 0, 0);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    if (i_btnSend != nullptr)
        buttons->addWidget(i_btnSend);
    buttons->addWidget(i_btnSave);
    grid->addLayout(buttons, 1, 0);
    grid->setRowStretch(0, 1);
}

void DeviceAdjustGroup::forceSetTarget(const std::shared_ptr<XmlPrint>& print)
{
    i_prmPrint = print;
    for (AbDeviceAdjustContent* c : i_clgAdj_l)
        c->forceSetTarget(print);
}

void DeviceAdjustGroup::forceSetTarget(const std::shared_ptr<PropDeviceAdjust>& set)
{
    i_propAdj = set;
    for (AbDeviceAdjustContent* c : i_clgAdj_l)
        c->forceSetTarget(set);
    _setButtonsEnabled();
}

void DeviceAdjustGroup::forceDisp()
{
    for (AbDeviceAdjustContent* c : i_clgAdj_l)
        c->forceDisp();
    _setButtonsEnabled();
}

void DeviceAdjustGroup::forceDeviceProfileChanged()
{
    for (AbDeviceAdjustContent* c : i_clgAdj_l)
        c->forceDeviceProfileChanged();
}

void DeviceAdjustGroup::forceReflectProperty(const std::shared_ptr<PropDeviceAdjust>& set)
{
    for (AbDeviceAdjustContent* c : i_clgAdj_l)
        c->forceReflectProperty(set);
}

void DeviceAdjustGroup::_setButtonsEnabled()
{
    // Saving needs a removable set, while sending needs any set and an active command port. A set
    // that is not removable can therefore still be sent: save is off, send is on.
    const bool removable = i_propAdj && i_propAdj->getBoolean(L(PropDeviceAdjust::REMOVABLE));
    i_btnSave->setEnabled(removable && !i_bSending);
    if (i_btnSend != nullptr) {
        const PortControler* port = EditorControler::getInstance().getPortControler();
        i_btnSend->setEnabled(i_propAdj && !i_bSending && port != nullptr && port->isCommandActive());
    }
}

void DeviceAdjustGroup::update(QObject* source, const cmn::ComponentEvent&)
{
    // This test also protects the comparison with i_btnSend below: where that button was not
    // created, a null source would equal it and start a send.
    if (source == nullptr)
        return;
    try {
        if (source == i_btnSave) {
            i_mdtrDev->reportUpdatePressed();
        } else if (source == i_btnSend) {
            _sendHeaters();
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

DeviceAdjustRules::HeaterSend DeviceAdjustGroup::planHeaterSend() const
{
    // Slots 0 to 2 belong to heaters 1 to 3, hence the i + 1 in the calls and the getHeater() - 1
    // further down. Without a set, source and value keep their defaults.
    std::array<DeviceAdjustRules::Heater, 3> heaters;
    const char* options[] = {AbPropModel::D_PRE_HEATER_TEMP, AbPropModel::D_PRINT_HEATER_TEMP, AbPropModel::D_AFTER_HEATER_TEMP};
    for (int i = 0; i < 3; ++i) {
        heaters[i].present = option(options[i]);
        if (i_propAdj) {
            heaters[i].source = i_propAdj->getHeaterMethod(i + 1);
            heaters[i].value = i_propAdj->getHeaterValue(i + 1);
        }
    }
    // The recommended value comes from the tab, so a heater without a tab keeps the slot's
    // default.
    for (AbDeviceAdjustContent* c : i_clgAdj_l)
        if (auto* heater = dynamic_cast<adjust::AbHeaterPanel*>(c))
            heaters[heater->getHeater() - 1].recommended = heater->forceGetProfileValue();
    return DeviceAdjustRules::planHeaterSend(heaters, option(AbPropModel::D_AFTER_HEATER_TEMP));
}

void DeviceAdjustGroup::_sendHeaters()
{
    if (i_bSending || !i_propAdj)
        return;
    const DeviceAdjustRules::HeaterSend plan = planHeaterSend();
    HeaterSender send;
    {
        QMutexLocker guard(&senderLock());
        // Copied under the lock and called after its release, so a slow printer does not block
        // setHeaterSender.
        send = heaterSender();
    }
    if (!send) {
        PrnCmdControler* commands = EditorControler::getInstance().getPrnCmdControler();
        QWidget* guidance = EditorControler::getInstance().getGuidance();
        // Leaves before i_bSending is set, so the panel is not left disabled with no worker to
        // enable it again.
        if (commands == nullptr)
            return;
        // A two-heater plan sends values[0] and values[1] and leaves values[2] out. Both pointers
        // are fetched before the worker starts and must stay valid until it has finished.
        send = [commands, guidance](const DeviceAdjustRules::HeaterSend& p) {
            return p.threeHeaters ? commands->setHeaterTempVxl3(p.values[0], p.values[1], p.values[2], guidance)
                                  : commands->setHeaterTemp(p.values[0], p.values[1], guidance);
        };
    }
    // The printer answers when it answers: the editor stays responsive, the tab waits.
    i_bSending = true;
    i_mdtrDev->setSending(true);
    _setButtonsEnabled();
    // The panel may be destroyed while the printer is still answering; the QPointer then turns
    // null and the result is dropped.
    QPointer<DeviceAdjustGroup> self(this);
    // Sender and plan are captured by value, as this method returns long before the worker ends.
    // An exception is caught inside, because one that leaves a thread's function would end the
    // program; ok then stays false.
    QThread* worker = QThread::create([self, send, plan] {
        bool ok = false;
        try {
            ok = send(plan);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        // Queued to qApp so that the test of self and the widget calls run on the application's
        // thread, where widgets have to be used.
        QMetaObject::invokeMethod(
            qApp,
            [self, ok, plan] {
                if (self)
                    self->_heatersSent(ok, plan);
            },
            Qt::QueuedConnection);
    });
    // Connected before start, so that even a worker that ends at once is deleted.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void DeviceAdjustGroup::_heatersSent(bool ok, const DeviceAdjustRules::HeaterSend& plan)
{
    // The sending state is cleared before the buttons are worked out again, and also after a
    // failure, so the user can retry. Only a successful send goes on to the messages.
    i_bSending = false;
    i_mdtrDev->setSending(false);
    _setButtonsEnabled();
    if (!ok)
        return;
    // Both arrays follow the slot order of plan.texts: index 1 is the print heater in all three.
    const char* messages[] = {MSG_PRE_APPLIED, MSG_PRN_APPLIED, MSG_AFT_APPLIED};
    const char* options[] = {AbPropModel::D_PRE_HEATER_TEMP, AbPropModel::D_PRINT_HEATER_TEMP, AbPropModel::D_AFTER_HEATER_TEMP};
    for (int i = 0; i < 3; ++i)
        if (option(options[i]))
            EditorControler::getInstance().showQuietInfo(
                MsgLocalizer::getInstance().getFormatString(L(messages[i]), QVariant(plan.texts[i])));
}

} // namespace rip
