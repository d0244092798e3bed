#pragma once

namespace cmn {

// An object that can drop what it holds (loaded images, cached documents) so that memory can be
// reclaimed.
class Cleanable {
public:
    virtual ~Cleanable() = default;
    virtual void cleanup() = 0;
};

} // namespace cmn
