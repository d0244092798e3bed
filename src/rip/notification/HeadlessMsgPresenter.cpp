/*
 * Replaces message boxes with lines on standard error, ignoring component and title. A question is
 * printed like a message and answered at once, so the caller does not wait for an operator.
 */
#include "rip/notification/HeadlessMsgPresenter.h"

#include <cstdio>

namespace rip {

const char* HeadlessMsgPresenter::kindName(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Error: return "ERROR";
    case MsgKind::Info: return "INFO";
    case MsgKind::QuietInfo: return "INFO";
    case MsgKind::Warning: return "WARNING";
    case MsgKind::Advice: return "ADVICE";
    }
    return "";
}

void HeadlessMsgPresenter::showMessage(QWidget*, const QString& text, MsgKind kind, const QString&)
{
    // Keeps lines from different threads whole and in order.
    QMutexLocker guard(&i_lock);
    // Both values are filled in together, so a "%1" inside the text stays as it is.
    const QByteArray line = QStringLiteral("[%1] %2\n").arg(QLatin1String(kindName(kind)), text).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
}

int HeadlessMsgPresenter::showConfirm(QWidget* component, const QString& text, MsgKind kind,
                                      const QString& title)
{
    showMessage(component, text, kind, title);
    return i_nAnswer;
}

} // namespace rip
