/*
 * Stores a model's codes and display name as given; the longer constructor also takes the model's
 * inner variants and a hide flag.
 */
#include "rip/model/ModelItem.h"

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

} // namespace rip
