#pragma once

// A spooled colour job of the roll printer in the active job list, and the job property
// dialog opened over it: the dialog is handed to a check while it is open and then closed.

#include "rip/main/CommandFixture.h"

#include "rip/info/JobPropertyDialog.h"
#include "rip/properties/PropPropertyDialog.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace infotest {

using commandtest::L;

class InfoFixture : public commandtest::CommandFixture
{
public:
    void SetUp() override
    {
        CommandFixture::SetUp();
        rip::PropPropertyDialog::disposeInstance();
        makeTabler();
    }

    void TearDown() override
    {
        rip::PropPropertyDialog::disposeInstance();
        CommandFixture::TearDown();
    }

    // Opens the dialog on the selected job, hands it to the check once it shows and closes it
    // with the close box (or OK). False when no dialog showed.
    bool openDialog(const std::function<void(rip::JobPropertyDialog&)>& check, bool byOk = false)
    {
        bool seen = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<rip::JobPropertyDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || seen)
                return;
            seen = true;
            check(*dialog);
            if (byOk)
                dialog->getButtons().first()->click();
            else
                dialog->close();
            // A dialog that did not close on its own is ended, so that the test ends.
            if (dialog->isVisible())
                dialog->done(0);
        });
        timer.start(10);
        rip::JobPropertyDialog dialog(nullptr);
        return seen;
    }

    // The information panel of that name in the open dialog.
    template <class T>
    static T* panel(rip::JobPropertyDialog& dialog, const char* name)
    {
        return dynamic_cast<T*>(dialog.getContentsMapper().getComponent(L(name)));
    }
};

} // namespace infotest
