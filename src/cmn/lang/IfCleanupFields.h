#pragma once

namespace cmn {

class CleanupWalk;

// A class whose fields the cleanup walk (CleanupWalk::cleanupField) visits.
//
// Each class that takes part lists the fields it declares itself, once, and then hands on to
// its base, so that the walk goes from the object's own class up through its bases:
//
//     void cleanupFields(cmn::CleanupWalk& walk) override
//     {
//         walk.field(i_imgPreview);
//         walk.field(i_job_v);
//         Base::cleanupFields(walk);   // only when the base takes part as well
//     }
//
// Library types (texts, numbers, images, Qt objects) never take part.
class IfCleanupFields {
public:
    virtual ~IfCleanupFields() = default;
    virtual void cleanupFields(CleanupWalk& walk) = 0;
};

} // namespace cmn
