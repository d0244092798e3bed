/*
 * Files three rule classes with ClassUtil under names that getClassName builds from a code and a
 * sub-code, each with int, the type their constructors take.
 */
#include "rip/editor/print/mode/HeadunitClasses.h"

#include "rip/editor/print/mode/ProcUseHead010501.h"
#include "rip/instance/ClassUtil.h"

namespace rip {

namespace {
template <class Rule>
void registerRule(const char* code, const char* subCode)
{
    ClassUtil::registerClass<AbProcessUseHeadunit, Rule, int>(
        AbProcessUseHeadunit::getClassName(QString::fromLatin1(code), QString::fromLatin1(subCode)));
}
} // namespace

void HeadunitClasses::registerClasses()
{
    registerRule<ProcUseHead010501>("0105", "01");
    registerRule<ProcUseHead010502>("0105", "02");
    registerRule<ProcUseHead020501>("0205", "01");
}

} // namespace rip
