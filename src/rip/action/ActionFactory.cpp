#include "rip/action/ActionFactory.h"

#include "cmn/action/ObservableAction.h"
#include "rip/resource/ResourceLoader.h"

#include <QIcon>
#include <QMutex>
#include <QPixmap>

#include <memory>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<ActionFactory> c_snglThis;
} // namespace

ActionFactory& ActionFactory::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new ActionFactory());
    return *c_snglThis;
}

void ActionFactory::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

cmn::ObservableAction* ActionFactory::create(const QString& key, cmn::IfActionObserver* observer, QObject* parent)
{
    auto* action = new cmn::ObservableAction(key, observer, parent);
    ResourceLoader& loader = ResourceLoader::getInstance();
    if (loader.isExistActionImage(key)) {
        const QImage image = loader.getActionImage(key);
        if (!image.isNull())
            action->putValue(QString::fromLatin1(cmn::ObservableAction::SMALL_ICON),
                             QVariant::fromValue(QIcon(QPixmap::fromImage(image))));
    }
    return action;
}

} // namespace rip
