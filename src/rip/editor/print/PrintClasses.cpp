/*
 * Ties each of the three concrete conditions panels to its tab name in EditorTabs, so that the
 * editor can make them by name.
 */
#include "rip/editor/print/PrintClasses.h"

#include "rip/editor/EditorTabs.h"
#include "rip/editor/print/AbConditionsPanel.h"

namespace rip {

void PrintClasses::registerClasses()
{
    EditorTabs::registerTab<ClConditionsPanel>(QString::fromLatin1(EditorTabs::CL_CONDITIONS));
    EditorTabs::registerTab<ApConditionsPanel>(QString::fromLatin1(EditorTabs::AP_CONDITIONS));
    EditorTabs::registerTab<RpConditionsPanel>(QString::fromLatin1(EditorTabs::RP_CONDITIONS));
}

} // namespace rip
