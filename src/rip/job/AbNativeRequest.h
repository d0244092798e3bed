#pragma once

#include "rip/job/AbMethodRequest.h"

#include <memory>

namespace rip {

class AbRipNativeParent;

// A request that drives an outside engine library through its binding. The request is the
// binding's progress observer from construction until it finishes; the binding is reset for
// each run when the request starts, receives a cancel while it is present, and is dropped
// when the request finishes.
//
// The result handed to the structure is normalised: 0, -1, -2 and -3 stay; any other status
// of the library is a failure (-1), logged with the raw value on the binding's log.
class AbNativeRequest : public AbMethodRequest
{
public:
    ~AbNativeRequest() override;

    // The binding; null once the request has finished.
    std::shared_ptr<AbRipNativeParent> getNativeBinding() const;

protected:
    AbNativeRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                    std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<AbRipNativeParent> binding);

    void _setFinish(int result) override;
    // The binding's progress reset (its cancel flag cleared) in the same step as the start's
    // admission, so a cancel either refuses the start or reaches the running engine.
    void _onStart() override;
    void _onCancel() override;

    // Guarded by the request's lock.
    std::shared_ptr<AbRipNativeParent> i_dllNative;
};

} // namespace rip
