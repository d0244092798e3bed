#pragma once

#include "cmn/widgets/IfEventListener.h"

namespace rip {

class IfComponentObserver;

// Beside the list factory's listener (which reports only a settled selection that is not
// empty): a selection the operator emptied also reaches the panel.
class InkListNoSelectListener final : public cmn::IfEventListener {
public:
    explicit InkListNoSelectListener(IfComponentObserver* observer) : i2_obsvCmp(observer) {}

    void handleEvent(const cmn::ComponentEvent& event) override;

private:
    IfComponentObserver* i2_obsvCmp;
};

} // namespace rip
