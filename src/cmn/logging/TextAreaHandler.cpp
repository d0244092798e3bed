/*
 * Formats each accepted record on the calling thread and hands the text to the widget's thread for
 * insertion. Failures in either step go to the error manager, not to the code that logged.
 */
#include "cmn/logging/TextAreaHandler.h"

#include "cmn/logging/Formatter.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/util/GuiThread.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace cmn {

TextAreaHandler::TextAreaHandler(QPlainTextEdit* area)
    : i_txtArea(area)
{
    _configure();
}

void TextAreaHandler::_configure()
{
}

void TextAreaHandler::close()
{
}

void TextAreaHandler::flush()
{
}

void TextAreaHandler::publish(const LogRecord& record)
{
    if (i_txtArea.isNull() || !isLoggable(record))
        return;
    const std::shared_ptr<Formatter> fmt = getFormatter();
    QString text;
    QString head;
    try {
        text = fmt ? fmt->format(record) : record.getMessage() + QLatin1Char('\n');
        QMutexLocker guard(&i_lock);
        // The flag is set after getHead returns, so if that throws, the next record tries the head
        // again.
        if (!i_bDoneHeader) {
            head = fmt ? fmt->getHead(this) : QString();
            i_bDoneHeader = true;
        }
    } catch (...) {
        reportError(QString(), std::current_exception(), ErrorManager::FORMAT_FAILURE);
        return;
    }
    try {
        _append(head + text);
    } catch (...) {
        reportError(QString(), std::current_exception(), ErrorManager::WRITE_FAILURE);
    }
}

void TextAreaHandler::_append(const QString& text)
{
    QPlainTextEdit* area = i_txtArea.data();
    if (area == nullptr || text.isEmpty())
        return;
    auto doAppend = [area, text] {
        // A cursor of its own, moved to the end, leaves the user's selection from being replaced
        // by the inserted text.
        QTextCursor cursor(area->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    };
    GuiThread::invoke(area, doAppend);
}

} // namespace cmn
