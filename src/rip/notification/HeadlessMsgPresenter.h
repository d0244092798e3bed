#pragma once

#include "rip/notification/IfMsgPresenter.h"

#include <QMutex>

namespace rip {

// The presenter of a program without windows (and the default of MsgIssue): writes each
// message to standard error as "[KIND] text" and answers every question with a fixed answer,
// No (1) unless set otherwise, so that retry loops end.
class HeadlessMsgPresenter final : public IfMsgPresenter
{
public:
    explicit HeadlessMsgPresenter(int answer = 1) : i_nAnswer(answer) {}

    void showMessage(QWidget* component, const QString& text, MsgKind kind,
                     const QString& title) override;
    int showConfirm(QWidget* component, const QString& text, MsgKind kind,
                    const QString& title) override;

    static const char* kindName(MsgKind kind);

private:
    QMutex i_lock;
    int i_nAnswer;
};

} // namespace rip
