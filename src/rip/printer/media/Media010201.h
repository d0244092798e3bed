#pragma once

#include "rip/printer/media/AbMediaPanel.h"

namespace rip {

// The media page of a model that does not detect its media: the typed width and the two
// margins only; "AutoMediaWidth" is turned off at every redisplay.
class Media010201 : public AbMediaPanel {
public:
    using AbMediaPanel::AbMediaPanel;

protected:
    void _layoutComponents() override;
    void _disp(const AbPrnStat* status) override;
};

} // namespace rip
