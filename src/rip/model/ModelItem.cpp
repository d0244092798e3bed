#include "rip/model/ModelItem.h"

namespace rip {

ModelItem::ModelItem(const QString& code, const QString& subCode, const QString& model)
    : i_sCode(code), i_sSubCode(subCode), i_sModel(model)
{
}

} // namespace rip
