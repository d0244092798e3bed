#include "rip/job/RequestRun.h"

#include "rip/dir/LayoutDir.h"
#include "rip/job/AbJobStructure.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

namespace rip::RequestRun {

void startCopy(const AbMethodRequest& request, AbMethodRequest::Rows& rows, int copy)
{
    if (copy > 1) {
        if (const std::shared_ptr<AbJobStructure> structure = request.getStructure())
            rows = structure->getProgressContents(request.getProgressKey());
    }
    for (const auto& r : rows)
        r->notifyTimes(copy);
    if (copy == 1 && !rows.isEmpty())
        rows.first()->start();
}

LayoutDocs::LayoutDocs(std::shared_ptr<XmlEnv> e, LayoutDir& lay)
    : env(std::move(e))
{
    need(env, "environment document");
    layout = lay._getLayoutParam();
    need(layout, "layout document");
    print = lay.getPrintParam();
    need(print, "print document");
}

} // namespace rip::RequestRun
