#pragma once

#include "rip/ui/AbOkDialog.h"

namespace rip {

// An OK dialog with a Cancel button right of OK; Cancel, the close box and Escape each call
// _processCancel once.
class AbOkCancelDialog : public AbOkDialog
{
public:
    static constexpr const char* BTN_CANCEL = "bt___o001";

    using AbOkDialog::AbOkDialog;

    // Passes the close box of its dialog to _processCancel.
    class OkCancelDialogAdapter final : public cmn::IfEventListener
    {
    public:
        explicit OkCancelDialogAdapter(AbOkCancelDialog* dialog) : i2_dlgOwner(dialog) {}
        void handleEvent(const cmn::ComponentEvent& event) override
        {
            if (event.getType() == cmn::ComponentEvent::WindowClosing)
                i2_dlgOwner->_processCancel();
        }

    private:
        AbOkCancelDialog* i2_dlgOwner;
    };

    // Cancel calls _processCancel; anything else goes to the OK handling.
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _addListeners() override;
    void _createComponents() override;
    virtual void _processCancel() = 0;
};

} // namespace rip
