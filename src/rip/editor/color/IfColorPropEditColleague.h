#pragma once

namespace rip {

// A colour colleague that keeps named adjustment sets.
class IfColorPropEditColleague {
public:
    virtual ~IfColorPropEditColleague() = default;

    // The editor closes without update: the loaded sets are dropped unsaved.
    virtual void forcePropertyDispose() = 0;
    // The editor's update (on its update worker thread): the chosen sets are saved.
    virtual void forcePropertyUpdate() = 0;
};

} // namespace rip
