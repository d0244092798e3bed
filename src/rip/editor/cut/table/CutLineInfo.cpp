/*
 * Removes the condition keys outright, so containsKey is false for them afterwards.
 */
#include "rip/editor/cut/table/CutLineInfo.h"

namespace rip {

void CutLineInfo::clearCondition()
{
    for (const char* key : {CUT, TOOL, SPEED, PRESS, OFFSET})
        i_sValue_m.remove(QString::fromLatin1(key));
}

} // namespace rip
