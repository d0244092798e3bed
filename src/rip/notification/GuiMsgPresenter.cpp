/*
 * Shows operator messages in the window program, choosing the form by the type of the target
 * component. A guidance pane gets its line directly on the calling thread; everything else becomes
 * a modal box run through GuiThread::invokeAndWait, which holds the caller until the box is
 * closed.
 */
#include "rip/notification/GuiMsgPresenter.h"

#include "cmn/time/TimeCalc.h"
#include "cmn/util/GuiThread.h"
#include "cmn/widgets/GuidancePane.h"
#include "rip/notification/MsgIssue.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace rip {

namespace {

QMessageBox::Icon iconOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Error: return QMessageBox::Critical;
    case MsgKind::Info:
    case MsgKind::QuietInfo: return QMessageBox::Information;
    case MsgKind::Warning: return QMessageBox::Warning;
    case MsgKind::Advice: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

QWidget* ownerOf(QWidget* component)
{
    return component ? component->window() : nullptr;
}

} // namespace

void GuiMsgPresenter::showMessage(QWidget* component, const QString& text, MsgKind kind, const QString& title)
{
    // A null component fails this cast too and so goes on to the box. The pane line carries no
    // title.
    if (auto* pane = dynamic_cast<cmn::GuidancePane*>(component)) {
        pane->addMessage(cmn::TimeCalc::getMessageTimeString() + QLatin1Char(' ') + text, MsgIssue::colorOf(kind));
        return;
    }
    // The component may be destroyed while the call waits for the GUI thread; the guarded pointer
    // then reads null and the box opens without a parent.
    QPointer<QWidget> target(component);
    cmn::GuiThread::invokeAndWait([&] {
        QMessageBox box(iconOf(kind), title, text, QMessageBox::Ok, ownerOf(target.data()));
        box.exec();
    });
}

int GuiMsgPresenter::showConfirm(QWidget* component, const QString& text, MsgKind kind, const QString& title)
{
    QPointer<QWidget> target(component);
    int answer = -1;
    cmn::GuiThread::invokeAndWait([&] {
        QWidget* owner = ownerOf(target.data());
        // The earlier state is remembered so that just a window found disabled is disabled again
        // afterwards.
        const bool wasDisabled = owner != nullptr && !owner->isEnabled();
        if (wasDisabled)
            owner->setEnabled(true);
        QMessageBox box(iconOf(kind), title, text, QMessageBox::NoButton, owner);
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        box.setDefaultButton(yes);
        box.exec();
        // The answer stays -1 when neither button counts as the clicked one.
        if (box.clickedButton() == yes)
            answer = 0;
        else if (box.clickedButton() == no)
            answer = 1;
        if (wasDisabled && owner != nullptr)
            owner->setEnabled(false);
    });
    return answer;
}

} // namespace rip
