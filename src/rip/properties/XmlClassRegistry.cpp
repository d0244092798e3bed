/*
 * Keeps two hash tables of class pointers for the whole process, one by full and one by simple
 * name. Both are filled together and read under one mutex, and an unknown name gives null.
 */
#include "rip/properties/XmlClassRegistry.h"

#include "rip/properties/XmlObject.h"
#include "rip/properties/XmlRecords.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace rip {

namespace {
struct Registry {
    QMutex lock;
    QHash<QString, const XmlClass*> byFull;
    QHash<QString, const XmlClass*> bySimple;
};

Registry& registry()
{
    // Built on first use, so a call from another file's static initialiser finds it ready.
    static Registry r;
    return r;
}
} // namespace

void XmlClassRegistry::add(const XmlClass& cls)
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    // Only the address is stored, so cls must outlive every later lookup.
    r.byFull.insert(cls.fullName(), &cls);
    r.bySimple.insert(cls.simpleName(), &cls);
}

const XmlClass* XmlClassRegistry::findByFullName(const QString& fullName)
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    return r.byFull.value(fullName, nullptr);
}

const XmlClass* XmlClassRegistry::findBySimpleName(const QString& simpleName)
{
    Registry& r = registry();
    QMutexLocker lock(&r.lock);
    return r.bySimple.value(simpleName, nullptr);
}

void XmlClassRegistry::registerPropertiesClasses()
{
    add(XmlRecordTable<cmn::PtDouble>::get());
    add(XmlRecordTable<cmn::DimDouble>::get());
    add(XmlRecordTable<cmn::RectDouble>::get());
}

} // namespace rip
