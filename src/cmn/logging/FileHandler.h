#pragma once

#include "cmn/logging/Handler.h"

#include <QFile>
#include <QString>

namespace cmn {

// Writes formatted records to a rotation of files of limited size.
//
// With a file count above 1 the files are named path + "." + generation, 0 being the newest
// ("APPLICATION.log.0", "APPLICATION.log.1"); with a count of 1 the file is the path itself.
// On opening, the newest file is appended to (or emptied when append is off). A record that
// would take the newest file beyond the limit first moves every file up one generation (the
// oldest is dropped) and starts a new newest file; with one file, the file is started anew.
// No file grows beyond the limit except by a single record larger than the limit itself.
// A limit of 0 means no limit. Every record is flushed to disk at once.
class FileHandler final : public Handler
{
public:
    // Throws std::invalid_argument for a negative limit, a count below 1 or an empty path, and
    // std::runtime_error when the newest file cannot be opened.
    FileHandler(const QString& path, qint64 limit, qint32 count, bool append);
    ~FileHandler() override;

    void publish(const LogRecord& record) override;
    void flush() override;
    // Writes the formatter's tail and closes the file; later records are dropped.
    void close() override;

    // The file name of a generation, as the handler names it.
    QString getGenerationPath(qint32 generation) const;
    const QString& getPath() const { return i_sPath; }

private:
    void _open(bool append);
    void _rotate();

    QMutex i_lock;
    QString i_sPath;
    qint64 i_nLimit;
    qint32 i_nCount;
    QFile i_file;
    qint64 i_nWritten = 0;
    bool i_bClosed = false;
    bool i_bDoneHeader = false;
};

} // namespace cmn
