#include "rip/action/ComponentMapper.h"

#include "rip/localize/ComponentLocalizer.h"

#include <QWidget>

namespace rip {

void ComponentMapper::addComponent(QWidget* component)
{
    if (component != nullptr)
        i_cmpChild_m.insert(component->objectName(), component);
}

QWidget* ComponentMapper::getComponent(const QString& name) const
{
    return i_cmpChild_m.value(name).data();
}

QStringList ComponentMapper::getKeyIterator() const
{
    return i_cmpChild_m.keys();
}

void ComponentMapper::removeComponent(QWidget* component)
{
    if (component != nullptr)
        i_cmpChild_m.remove(component->objectName());
}

void ComponentMapper::localize()
{
    QMap<QString, QWidget*> map;
    for (auto it = i_cmpChild_m.cbegin(); it != i_cmpChild_m.cend(); ++it) {
        if (!it.value().isNull())
            map.insert(it.key(), it.value().data());
    }
    ComponentLocalizer::getInstance().localizeFromMap(map);
}

} // namespace rip
