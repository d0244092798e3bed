#include "rip/adjust/SpecialColorAdjustControler.h"

#include "cmn/util/MessageFormat.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/properties/XmlPrint.h"

#include <QLocale>

namespace rip {

QString SpecialColorAdjustControler::getPropertyPath(qint32 inksetCode, const QString& name) const
{
    const QString group = cmn::MessageFormat(QString::fromLatin1(GROUP_PATTERN), QLocale::c())
                              .format(QVariantList{inksetCode});
    return _getGroupPropertyPath(group, name);
}

bool SpecialColorAdjustControler::isExistProperty(const XmlPrint& print, const QString& name) const
{
    const std::shared_ptr<SpecialInksetItem> inkset = print.getSpecialInksetItem();
    const qint32 code = inkset ? inkset->getCode().value_or(0) : 0;
    return _isExistPath(getPropertyPath(code, name));
}

} // namespace rip
