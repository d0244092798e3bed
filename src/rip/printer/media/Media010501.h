#pragma once

#include "rip/printer/media/AbMediaPanel.h"

namespace rip {

// The media page with the media thickness and the remaining media length, both read-only,
// filled from a ready record.
class Media010501 : public AbMediaPanel {
public:
    using AbMediaPanel::AbMediaPanel;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _disp(const AbPrnStat* status) override;

    QLineEdit* i_txtThick = nullptr;
    QLineEdit* i_txtResidual = nullptr;
};

} // namespace rip
