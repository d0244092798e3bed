#pragma once

#include "cmn/logging/Handler.h"

#include <QMutex>
#include <QPointer>

class QPlainTextEdit;

namespace cmn {

// A log handler that appends formatted records to a multi-line text widget (the formatter's
// head text before the first record). Records may come from any thread; the text is appended
// on the widget's thread.
class TextAreaHandler final : public Handler
{
public:
    explicit TextAreaHandler(QPlainTextEdit* area);

    void close() override;
    void flush() override;
    void publish(const LogRecord& record) override;

private:
    void _configure();
    void _append(const QString& text);

    QPointer<QPlainTextEdit> i_txtArea;
    QMutex i_lock;
    bool i_bDoneHeader = false;
};

} // namespace cmn
