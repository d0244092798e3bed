#pragma once

#include "rip/editor/EditJobLister.h"

#include <memory>

namespace rip {

class AbXmlArea;
class ImageEditPrnStatListener;
class XmlLayout;
class XmlPrint;

// What the job editor asks of its tiling tab ("pl___t203").
class IfTileEditTab
{
public:
    virtual ~IfTileEditTab() = default;

    virtual void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                                const std::shared_ptr<XmlPrint>& print, const EditJobLister::Job& job) = 0;
    // The tiled job.
    virtual EditJobLister::Jobs forceGetEditingJobs() const = 0;
    virtual void forceSetPrnStatListener(ImageEditPrnStatListener* listener) = 0;
};

} // namespace rip
