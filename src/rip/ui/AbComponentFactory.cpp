/*
 * Carries widget events to observers through two adapters. An InputForwarder filters Qt events of
 * a widget and hands the chosen types to a listener; an ObserverForwarder is such a listener and
 * calls the observer's update. Both check that the objects they refer to still exist before
 * passing anything on.
 */
#include "rip/ui/AbComponentFactory.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <QSet>

namespace rip {

namespace {

class ObserverForwarder final : public cmn::IfEventListener
{
public:
    ObserverForwarder(IfComponentObserver* observer, std::function<bool(const cmn::ComponentEvent&)> accept,
                      QObject* source)
        : i2_obsvCmp(observer)
        , i2_bAlive(observer != nullptr ? observer->getAliveToken() : nullptr)
        , i2_fnAccept(std::move(accept))
        , i2_cmpSubject(source)
        , i2_bHasSubject(source != nullptr)
    {
    }

    void handleEvent(const cmn::ComponentEvent& event) override
    {
        // The token is shared, so the flag can still be read after the observer is destroyed; it
        // has to be tested before the raw pointer is used.
        if (i2_obsvCmp == nullptr || !i2_bAlive || !*i2_bAlive)
            return;
        if (i2_fnAccept && !i2_fnAccept(event))
            return;
        // The flag tells "no source was named" from "the named source has been destroyed". In the
        // second case the QPointer is null and the event is dropped, not reported under the
        // event's own source.
        QObject* source = i2_bHasSubject ? i2_cmpSubject.data() : event.getSource();
        if (source == nullptr)
            return;
        i2_obsvCmp->update(source, event);
    }

private:
    IfComponentObserver* i2_obsvCmp;
    std::shared_ptr<const bool> i2_bAlive;
    std::function<bool(const cmn::ComponentEvent&)> i2_fnAccept;
    QPointer<QObject> i2_cmpSubject;
    bool i2_bHasSubject;
};

class InputForwarder final : public QObject
{
public:
    InputForwarder(QObject* widget, std::initializer_list<QEvent::Type> types, cmn::EventListenerPtr listener,
                   QObject* source)
        : QObject(widget)
        , i2_setType(types)
        , i2_lsnr(std::move(listener))
        , i2_cmpSource(source != nullptr ? source : widget)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && i2_setType.contains(event->type()) && !i2_cmpSource.isNull())
            i2_lsnr->handleEvent(cmn::ComponentEvent::fromInput(i2_cmpSource.data(), event));
        // False lets the event go on to the widget, which still handles the key, click or focus
        // change itself.
        return false;
    }

private:
    QSet<QEvent::Type> i2_setType;
    cmn::EventListenerPtr i2_lsnr;
    QPointer<QObject> i2_cmpSource;
};

} // namespace

cmn::EventListenerPtr AbComponentFactory::forwarder(IfComponentObserver* observer,
                                                    std::function<bool(const cmn::ComponentEvent&)> accept,
                                                    QObject* source)
{
    return std::make_shared<ObserverForwarder>(observer, std::move(accept), source);
}

void AbComponentFactory::forwardInput(QObject* widget, std::initializer_list<QEvent::Type> types,
                                      const cmn::EventListenerPtr& listener, QObject* source)
{
    if (widget == nullptr || !listener)
        return;
    new InputForwarder(widget, types, listener, source);
}

void AbComponentFactory::forwardEnterAndFocusLost(QLineEdit* field, const cmn::EventListenerPtr& listener)
{
    forwardInput(field, {QEvent::FocusOut}, listener);
    // Enter comes from returnPressed and not from a key filter, so a field with a validator
    // reports it only when its text is acceptable. With the field as context the connection ends
    // with it, and the lambda's copy keeps the listener alive until then.
    QObject::connect(field, &QLineEdit::returnPressed, field, [field, listener] {
        listener->handleEvent(cmn::ComponentEvent(cmn::ComponentEvent::ActionPerformed, field));
    });
}

void AbComponentFactory::_setDesc(QObject* component, const QString& name)
{
    if (component != nullptr)
        component->setObjectName(name);
}

} // namespace rip
