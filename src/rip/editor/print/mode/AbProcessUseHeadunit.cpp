/*
 * Forms the registered class name of a model's head-unit rule, creates the rule from that name,
 * and holds the unit count and chosen combination that concrete rules work on.
 */
#include "rip/editor/print/mode/AbProcessUseHeadunit.h"

#include "cmn/util/MessageFormat.h"
#include "rip/instance/ClassUtil.h"

namespace rip {

AbProcessUseHeadunit::AbProcessUseHeadunit(int headunits)
    : i_iHeadunit(headunits)
{}

void AbProcessUseHeadunit::setUseHeadunitValue(int value)
{
    // Read as a bit set, -1 would have every unit's bit on, so it is stored as no units.
    i_valUseHeadunit = value == -1 ? 0 : value;
}

QString AbProcessUseHeadunit::getClassName(const QString& code, const QString& subCode)
{
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_CLASS), QString::fromLatin1(CLASS_PREFIX), code, subCode);
}

std::shared_ptr<AbProcessUseHeadunit> AbProcessUseHeadunit::create(const QString& code, const QString& subCode,
                                                                   int headunits)
{
    // A model without its rule is a broken installation: the caller hands the failure on.
    return ClassUtil::newInstance<AbProcessUseHeadunit, int>(getClassName(code, subCode), headunits);
}

} // namespace rip
