#include "rip/db/HalftoneGroup.h"

namespace rip {

QString HalftoneGroup::getHalftoneName(int code) const
{
    const qsizetype i = i_cdHalf_a.indexOf(code);
    return i >= 0 && i < i_sHalf_a.size() ? i_sHalf_a.at(i) : QString();
}

} // namespace rip
