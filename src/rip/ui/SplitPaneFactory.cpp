#include "rip/ui/SplitPaneFactory.h"

#include "cmn/widgets/GuiUtil.h"
#include "rip/literal/ColorLiteral.h"

#include <QSplitter>

namespace rip {

namespace {

class NamedDividerSplitter final : public QSplitter
{
public:
    NamedDividerSplitter(Qt::Orientation orientation, cmn::EventListenerPtr listener)
        : QSplitter(orientation)
        , i2_lsnrDivider(std::move(listener))
    {
    }

protected:
    QSplitterHandle* createHandle() override
    {
        QSplitterHandle* divider = QSplitter::createHandle();
        QPalette palette = divider->palette();
        palette.setColor(QPalette::Window, ColorLiteral::BACK_DVDR);
        divider->setPalette(palette);
        divider->setAutoFillBackground(true);
        // The toolkit names a new divider after it is made: the pane's name is put back.
        cmn::GuiUtil::shareName(this, divider);
        QObject::connect(divider, &QObject::objectNameChanged, this, [this, divider](const QString& name) {
            if (name != objectName())
                divider->setObjectName(objectName());
        });
        AbComponentFactory::forwardInput(divider, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease},
                                         i2_lsnrDivider);
        return divider;
    }

private:
    cmn::EventListenerPtr i2_lsnrDivider;
};

} // namespace

QSplitter* SplitPaneFactory::create(const QString& name, IfComponentObserver* observer, Qt::Orientation orientation,
                                    bool continuousLayout, QWidget* first, QWidget* second)
{
    auto* pane = new NamedDividerSplitter(orientation, forwarder(observer));
    pane->setOpaqueResize(continuousLayout);
    pane->setChildrenCollapsible(false);
    _setDesc(pane, name);
    if (first != nullptr)
        pane->addWidget(first);
    if (second != nullptr)
        pane->addWidget(second);
    return pane;
}

QSplitter* SplitPaneFactory::create(const QString& name, IfComponentObserver* observer, Qt::Orientation orientation,
                                    QWidget* first, QWidget* second)
{
    return create(name, observer, orientation, false, first, second);
}

QSplitter* SplitPaneFactory::create(const QString& name, IfComponentObserver* observer, Qt::Orientation orientation,
                                    bool continuousLayout)
{
    return create(name, observer, orientation, continuousLayout, nullptr, nullptr);
}

QSplitter* SplitPaneFactory::create(const QString& name, IfComponentObserver* observer, Qt::Orientation orientation)
{
    return create(name, observer, orientation, false, nullptr, nullptr);
}

QSplitter* SplitPaneFactory::create(const QString& name, IfComponentObserver* observer)
{
    return create(name, observer, Qt::Horizontal, false, nullptr, nullptr);
}

} // namespace rip
