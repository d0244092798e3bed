#include "rip/editor/color/ColorClasses.h"

#include "rip/editor/EditorTabs.h"
#include "rip/editor/color/AbColorEditPanel.h"

namespace rip {

void ColorClasses::registerClasses()
{
    EditorTabs::registerTab<ClJobsColorEditPanel>(QString::fromLatin1(EditorTabs::CL_JOBS_COLOR));
    EditorTabs::registerTab<ClPagesColorEditPanel>(QString::fromLatin1(EditorTabs::CL_PAGES_COLOR));
    EditorTabs::registerTab<ApColorEditPanel>(QString::fromLatin1(EditorTabs::AP_COLOR));
    EditorTabs::registerTab<RpColorEditPanel>(QString::fromLatin1(EditorTabs::RP_COLOR));
}

} // namespace rip
