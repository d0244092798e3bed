/*
 * Ties six layout tab classes to the name constants of EditorTabs, so that a tab can be asked for
 * by name. Each class is fixed as a template argument, so a new tab needs a line of its own here.
 */
#include "rip/editor/image/ImageEditClasses.h"

#include "rip/editor/EditorTabs.h"
#include "rip/editor/image/FlClImageEditPanel.h"
#include "rip/editor/image/SpImageEditFamilies.h"
#include "rip/editor/image/VrClImageEditPanel.h"

namespace rip {

void ImageEditClasses::registerClasses()
{
    EditorTabs::registerTab<VrClImageEditPanel>(QString::fromLatin1(EditorTabs::VR_CL_IMAGE));
    EditorTabs::registerTab<FlClImageEditPanel>(QString::fromLatin1(EditorTabs::FL_CL_IMAGE));
    EditorTabs::registerTab<VrApImageEditPanel>(QString::fromLatin1(EditorTabs::VR_AP_IMAGE));
    EditorTabs::registerTab<VrRpImageEditPanel>(QString::fromLatin1(EditorTabs::VR_RP_IMAGE));
    EditorTabs::registerTab<FlApImageEditPanel>(QString::fromLatin1(EditorTabs::FL_AP_IMAGE));
    EditorTabs::registerTab<FlRpImageEditPanel>(QString::fromLatin1(EditorTabs::FL_RP_IMAGE));
}

} // namespace rip
