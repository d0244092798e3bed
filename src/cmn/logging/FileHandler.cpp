/*
 * Appends formatted records to the newest file of a rotation and starts a new one when the size
 * limit would be passed. publish() filters and formats without i_lock, then checks for closing,
 * rotates, writes the head and the record under it. i_nWritten follows the newest file's size, so
 * the limit check needs no file system query.
 */
#include "cmn/logging/FileHandler.h"

#include "cmn/logging/Formatter.h"
#include "cmn/logging/LogRecord.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace cmn {

FileHandler::FileHandler(const QString& path, qint64 limit, qint32 count, bool append)
    : i_sPath(path), i_nLimit(limit), i_nCount(count)
{
    if (path.isEmpty())
        throw std::invalid_argument("log file path is empty");
    if (limit < 0 || count < 1)
        throw std::invalid_argument("log file limit or count out of range");
    _open(append);
}

// Writes the tail if close() has not been called yet; a second close() does nothing.
FileHandler::~FileHandler()
{
    close();
}

QString FileHandler::getGenerationPath(qint32 generation) const
{
    if (i_nCount <= 1)
        return i_sPath;
    return i_sPath + QLatin1Char('.') + QString::number(generation);
}

void FileHandler::_open(bool append)
{
    i_file.setFileName(getGenerationPath(0));
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!i_file.open(mode))
        throw std::runtime_error(
            QStringLiteral("cannot open log file %1: %2").arg(i_file.fileName(), i_file.errorString())
                .toLocal8Bit().toStdString());
    // When appending, the bytes already in the file count towards the limit; after truncation this
    // is 0. Each opening also asks for a new head.
    i_nWritten = i_file.size();
    i_bDoneHeader = false;
}

void FileHandler::_rotate()
{
    // Closed before the renames because Windows does not rename a file that is open.
    i_file.close();
    if (i_nCount > 1) {
        // Only the generations on disk move up: a count far beyond them (a settings file may
        // say 2000000000) costs no more than the files that exist.
        const QFileInfo info(i_sPath);
        const QString prefix = info.fileName() + QLatin1Char('.');
        qint32 highest = -1;
        for (const QString& name : info.absoluteDir().entryList(QDir::Files | QDir::Hidden)) {
            if (!name.startsWith(prefix))
                continue;
            const QString number = name.mid(prefix.size());
            bool ok = false;
            const qint32 g = number.toInt(&ok);
            // Comparing with the number written back rejects names such as "APPLICATION.log.01",
            // which getGenerationPath() would not produce.
            if (ok && g >= 0 && number == QString::number(g))
                highest = qMax(highest, g);
        }
        QFile::remove(getGenerationPath(i_nCount - 1));
        // Runs from old to new because QFile::rename() does not overwrite: each target must have
        // been freed first. With a count of 3 and files 0 to 2, file 2 is removed, 1 becomes 2 and
        // 0 becomes 1, leaving 0 free for _open().
        for (qint32 g = qMin(i_nCount - 2, highest); g >= 0; --g) {
            const QString from = getGenerationPath(g);
            if (QFile::exists(from))
                QFile::rename(from, getGenerationPath(g + 1));
        }
    }
    _open(false);
}

void FileHandler::publish(const LogRecord& record)
{
    if (!isLoggable(record))
        return;
    auto fmt = getFormatter();
    QByteArray bytes;
    try {
        bytes = (fmt ? fmt->format(record) : record.getMessage() + QLatin1Char('\n')).toUtf8();
    } catch (...) {
        reportError(QStringLiteral("format"), std::current_exception(), ErrorManager::FORMAT_FAILURE);
        return;
    }
    QMutexLocker guard(&i_lock);
    // Checked under the lock, since another thread may have closed the handler while this record
    // was being formatted.
    if (i_bClosed)
        return;
    try {
        // With a limit of 1000 and 950 bytes written, a record of 50 still fits and one of 60
        // rotates first. An empty file is not rotated, as a record larger than the limit would fit
        // no better in the next one.
        if (i_nLimit > 0 && i_nWritten > 0 && i_nWritten + bytes.size() > i_nLimit)
            _rotate();
        if (!i_bDoneHeader && fmt) {
            const QByteArray head = fmt->getHead(this).toUtf8();
            // A failed write returns -1, which must not lower the byte count.
            if (!head.isEmpty())
                i_nWritten += qMax<qint64>(0, i_file.write(head));
            i_bDoneHeader = true;
        }
        const qint64 n = i_file.write(bytes);
        if (n < 0) {
            reportError(i_file.errorString(), nullptr, ErrorManager::WRITE_FAILURE);
            return;
        }
        i_nWritten += n;
        i_file.flush();
    } catch (...) {
        // A failure to reopen the file while rotating ends here, so logging does not throw into
        // the caller; this record is dropped.
        reportError(QStringLiteral("rotate"), std::current_exception(), ErrorManager::OPEN_FAILURE);
    }
}

void FileHandler::flush()
{
    QMutexLocker guard(&i_lock);
    if (i_file.isOpen())
        i_file.flush();
}

void FileHandler::close()
{
    QMutexLocker guard(&i_lock);
    if (i_bClosed)
        return;
    // Set before the tail is written, so the tail is attempted at most once.
    i_bClosed = true;
    if (i_file.isOpen()) {
        if (auto fmt = getFormatter()) {
            const QByteArray tail = fmt->getTail(this).toUtf8();
            if (!tail.isEmpty())
                i_file.write(tail);
        }
        i_file.close();
    }
}

} // namespace cmn
