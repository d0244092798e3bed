#pragma once

namespace cmn {

// What a long-running native operation (the folder watch of a hot folder) calls back, on the
// thread the operation runs on; implementations guard their own state.
class IfNativeObserver
{
public:
    virtual ~IfNativeObserver() = default;

    // The operation has started (the watch has begun).
    virtual void notifyStart() = 0;
    // The operation has ended; observers do not rely on the flag.
    virtual void notifyStop(bool normal) = 0;
    // Asked again and again; true ends the operation.
    virtual bool queryStop() = 0;
    // Something happened (the folder's content changed).
    virtual void update() = 0;
};

} // namespace cmn
