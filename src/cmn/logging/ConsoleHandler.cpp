/*
 * Formats each accepted record and writes it to standard error, with the formatter's head once
 * before the first. Formatting runs outside i_lock, which covers the head flag and the output, so
 * that lines from several threads do not mix.
 */
#include "cmn/logging/ConsoleHandler.h"

#include "cmn/logging/Formatter.h"
#include "cmn/logging/LogRecord.h"

#include <cstdio>

namespace cmn {

ConsoleHandler::ConsoleHandler() = default;

void ConsoleHandler::publish(const LogRecord& record)
{
    if (!isLoggable(record))
        return;
    // Holding the shared pointer keeps the formatter alive if another thread replaces it
    // meanwhile.
    auto fmt = getFormatter();
    QString text;
    try {
        text = fmt ? fmt->format(record) : record.getMessage() + QLatin1Char('\n');
    } catch (...) {
        reportError(QStringLiteral("format"), std::current_exception(), ErrorManager::FORMAT_FAILURE);
        return;
    }
    QMutexLocker guard(&i_lock);
    // Without a formatter the flag stays unset, so one installed later still gets its head
    // written.
    if (!i_bDoneHeader && fmt) {
        std::fputs(fmt->getHead(this).toLocal8Bit().constData(), stderr);
        i_bDoneHeader = true;
    }
    if (std::fputs(text.toLocal8Bit().constData(), stderr) < 0)
        reportError(QStringLiteral("write"), nullptr, ErrorManager::WRITE_FAILURE);
    std::fflush(stderr);
}

void ConsoleHandler::flush()
{
    std::fflush(stderr);
}

void ConsoleHandler::close()
{
    // The console stream stays open for the rest of the process.
    flush();
}

} // namespace cmn
