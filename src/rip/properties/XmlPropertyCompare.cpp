/*
 * Compares two stored objects property by property through their class table and stops at the
 * first mismatch, which equals passes to reportDifference and firstDifference hands back as a
 * name.
 */
#include "rip/properties/XmlPropertyCompare.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/XmlValue.h"

namespace rip {

namespace {

// Case is ignored only when both sides are Strings, so "Job" then matches "JOB"; otherwise the
// exact equals decides, even for a name listed in ignoreCase.
bool sameValue(const XmlValue& a, const XmlValue& b, bool ignoreCase)
{
    if (ignoreCase && a.type() == XmlValue::Type::String && b.type() == XmlValue::Type::String)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    return a.equals(b);
}

} // namespace

void XmlPropertyCompare::reportDifference(const XmlClass& cls, const QString& name)
{
    try {
        cmn::ExceptionUtil::abnormalReturn(cls.simpleName() + QLatin1Char('.') + name);
    } catch (...) {
        // The handler works on the exception in flight, so it is called inside the catch; were the
        // exception to escape, equals could not return its false.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool XmlPropertyCompare::equals(const XmlClass& cls, const XmlObject* a, const XmlObject* b,
                                const QStringList& ignoreCase)
{
    if (a == b) return true;
    if (!a || !b) return false;
    // Classes are matched by address, so both objects must belong to the very cls passed in.
    if (&a->xmlClass() != &cls || &b->xmlClass() != &cls) return false;
    for (const QString& name : cls.propertyNames()) {
        if (name == QLatin1String(STORED_VERSION)) continue;
        if (!sameValue(cls.get(*a, name), cls.get(*b, name), ignoreCase.contains(name))) {
            reportDifference(cls, name);
            return false;
        }
    }
    return true;
}

QString XmlPropertyCompare::firstDifference(const XmlClass& cls, const XmlObject& a, const XmlObject& b,
                                           const QStringList& names, const QStringList& ignoreCase)
{
    for (const QString& name : names)
        if (!sameValue(cls.get(a, name), cls.get(b, name), ignoreCase.contains(name))) return name;
    return QString();
}

} // namespace rip
