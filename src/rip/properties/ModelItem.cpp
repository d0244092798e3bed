/*
 * Builds model entries and compares them by value; the three-argument constructor leaves the inner
 * list empty and the hidden flag false.
 */
#include "rip/properties/ModelItem.h"

#include "cmn/util/ObjectUtil.h"

namespace rip {

ModelItem::ModelItem(const QString& code, const QString& subCode, const QString& model)
    : i_sCode(code), i_sSubCode(subCode), i_sModel(model)
{
}

ModelItem::ModelItem(const QString& code, const QString& subCode, const QString& model,
                     const QList<cmn::IndexedTextItems>& inners, bool hide)
    : i_sCode(code), i_sSubCode(subCode), i_sModel(model), i_itmInner_a(inners), i_bHide(hide)
{
}

bool ModelItem::equals(const ModelItem* other) const
{
    if (other == this)
        return true;
    // Tested before any field of other is read. Since this is never null, a null other can't have
    // matched the identity test above.
    if (other == nullptr)
        return false;
    using cmn::ObjectUtil;
    return ObjectUtil::equals(i_sCode, other->i_sCode) && ObjectUtil::equals(i_sSubCode, other->i_sSubCode) &&
           ObjectUtil::equals(i_sModel, other->i_sModel) && i_itmInner_a == other->i_itmInner_a;
}

} // namespace rip
