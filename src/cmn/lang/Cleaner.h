#pragma once

namespace cmn {

// Marker: an object found in a field during the cleanup walk (CleanupWalk) that is itself walked.
class Cleaner {
public:
    virtual ~Cleaner() = default;
};

} // namespace cmn
