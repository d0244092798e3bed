#pragma once

#include <QObject>

namespace rip {

class AbConditionWindow;
class AbEditableConditionControler;

// Watches the condition window's close box (and the close button, which closes the window the
// same way): while hot-folder settings are being changed the window stays open, silently;
// otherwise the geometry is saved, the store forgets the window and the window goes.
class ConditionWindowAdapter final : public QObject
{
public:
    ConditionWindowAdapter(AbConditionWindow* window, AbEditableConditionControler* store);

    // The closing step; true when the window closes.
    bool windowClosing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AbConditionWindow* i_frmParent;
    AbEditableConditionControler* i_ctlrCnd;
};

} // namespace rip
