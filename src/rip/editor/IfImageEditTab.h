#pragma once

#include "rip/editor/EditJobLister.h"

#include <QStringList>

#include <memory>

namespace rip {

class AbXmlArea;
class ImageEditPrnStatListener;
class XmlLayout;
class XmlPrint;

// What the job editor asks of its layout tab ("pl___t200").
class IfImageEditTab
{
public:
    virtual ~IfImageEditTab() = default;

    virtual void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                                const std::shared_ptr<XmlPrint>& print, const EditJobLister::Jobs& jobs) = 0;
    // Places the jobs just added to the layout.
    virtual void forceArrangementAddJob(const QStringList& jobSubDirs) = 0;
    // Arranges every job anew and redisplays.
    virtual void forceRearrangeJobs() = 0;
    // The selected jobs in selection order.
    virtual EditJobLister::Jobs forceGetEditingJobs() const = 0;
    // Clears the listener's objects and adds those of the tab that follow the media.
    virtual void forceSetPrnStatListener(ImageEditPrnStatListener* listener) = 0;
};

} // namespace rip
