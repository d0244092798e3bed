#include "cmn/util/LocaleUtil.h"

#include <QLocale>

namespace cmn {

bool LocaleUtil::isXmlBuggy(const QLocale& locale)
{
    return locale.language() == QLocale::Turkish;
}

} // namespace cmn
