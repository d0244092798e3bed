#include "rip/adjust/ColorReplaceControler.h"

#include "cmn/util/MessageFormat.h"
#include "rip/db/SpecialInksetItem.h"

#include <QLocale>

namespace rip {

QString ColorReplaceControler::getPropertyPath(const QString& profileName, qint32 inksetCode, const QString& name) const
{
    const QString group = cmn::MessageFormat(QString::fromLatin1(GROUP_PATTERN), QLocale::c())
                              .format(QVariantList{profileName, inksetCode});
    return _getGroupPropertyPath(group, name);
}

bool ColorReplaceControler::isExistProperty(const QString& profileName, const SpecialInksetItem* inkset,
                                            const QString& name) const
{
    const qint32 code = inkset ? inkset->getCode().value_or(0) : 0;
    return _isExistPath(getPropertyPath(profileName, code, name));
}

} // namespace rip
