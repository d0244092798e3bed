/*
 * Copies and compares code and name pairs by their exact class.
 */
#include "cmn/util/NameItem.h"

#include "cmn/util/ObjectUtil.h"

#include <typeinfo>

namespace cmn {

NameItem::NameItem(qint32 code, const QString& name) : i_iCode(code), i_sName(name)
{
}

NameItem::NameItem(std::optional<qint32> code, const QString& name) : i_iCode(code), i_sName(name)
{
}

std::unique_ptr<NameItem> NameItem::clone() const
{
    // std::make_unique could not reach the protected copy constructor.
    return std::unique_ptr<NameItem>(new NameItem(*this));
}

bool NameItem::equals(const NameItem* other) const
{
    if (other == this)
        return true;
    if (!other || typeid(*other) != typeid(*this))
        return false;
    // The helper tells a null name from an empty one, which QString's own == does not.
    return i_iCode == other->i_iCode && ObjectUtil::equals(i_sName, other->i_sName);
}

} // namespace cmn
