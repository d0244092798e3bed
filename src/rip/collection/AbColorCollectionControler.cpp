/*
 * Keeps a table from collection name to file object that ignores case. The subclass's listing
 * enters names with null objects, and getProperty() makes each object when it is first asked for.
 * init() has to follow construction, since it calls the virtual _listupProperties(), which the
 * base constructor could not pass on to the subclass.
 */
#include "rip/collection/AbColorCollectionControler.h"

#include "rip/adjust/AbAdjustControler.h"
#include "rip/io/FileOperation.h"
#include "rip/properties/PropColorCollection.h"
#include "rip/properties/XmlEnv.h"

#include <QMutexLocker>

namespace rip {

AbColorCollectionControler::AbColorCollectionControler() : i_envApp(XmlEnv::getInstance())
{
    if (i_envApp)
        i_sDirProp = i_envApp->queryCollectionDir();
}

AbColorCollectionControler::~AbColorCollectionControler() = default;

void AbColorCollectionControler::init()
{
    _checkDirectory();
    _listupProperties();
}

bool AbColorCollectionControler::_checkDirectory()
{
    return !i_sDirProp.isEmpty() && AbAdjustControler::_makeSureDirectory(i_sDirProp);
}

void AbColorCollectionControler::disposeAll()
{
    QMutexLocker lock(&i_lock);
    i_propCol_m.clear();
}

XmlEnv* AbColorCollectionControler::getEnv() const
{
    return i_envApp;
}

std::shared_ptr<PropColorCollection> AbColorCollectionControler::getProperty(const QString& name)
{
    if (!FileOperation::isPlainName(name))
        return nullptr;
    {
        QMutexLocker lock(&i_lock);
        const auto it = i_propCol_m.find(name);
        if (it != i_propCol_m.end() && it->second)
            return it->second;
    }
    // Made without the lock, so two threads may each build one for the same name; the second look
    // under the lock keeps the first one stored, and both callers share it.
    auto collection = std::make_shared<PropColorCollection>(*this, name);
    QMutexLocker lock(&i_lock);
    std::shared_ptr<PropColorCollection>& kept = i_propCol_m[name];
    if (!kept)
        kept = collection;
    return kept;
}

QString AbColorCollectionControler::getPropertyDir() const
{
    return i_sDirProp;
}

QStringList AbColorCollectionControler::getPropertyIterator() const
{
    QMutexLocker lock(&i_lock);
    return AbAdjustControler::_namesOf(i_propCol_m);
}

} // namespace rip
