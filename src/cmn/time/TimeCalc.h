#pragma once

#include <QDateTime>
#include <QString>

namespace cmn {

// Time stamps: job-folder names, log lines, message lines, list and label dates, and the
// remaining-time estimate of progress panels. Stateless: callable from any thread.
class TimeCalc {
public:
    TimeCalc() = default;

    // The current local time as "yyyyMMdd_HHmmss_SSS" (the name of a new job or layout folder).
    static QString getFolderDateString();
    // 19, the length of that form.
    static qint32 getFolderDateLength();
    // The local date and time a folder name encodes (milliseconds 0). Throws
    // std::invalid_argument for a name shorter than 15 characters, non-digits in the read
    // positions or an impossible date.
    static QDateTime getFolderDate(const QString& name);

    // The default locale's short date and short time followed by ":ss.SSS" of the same instant.
    // Where the locale's short time shows seconds itself (the C locale's "HH:mm:ss"), it is taken
    // without them, so that the seconds stand once: "31 Jan 2024 15:10:54.151".
    static QString getLogDateString();
    // The current time as "[HH:mm:ss]".
    static QString getMessageTimeString();
    // The current time as the default locale's medium date and medium time.
    static QString GetLabelTimeString();
    // The date as the default locale's short date and medium time.
    static QString getListDateString(const QDateTime& date);

    // second - first in milliseconds.
    static qint64 subtractDate(const QDateTime& first, const QDateTime& second);
    // Remaining milliseconds when percent of the work took the time from start to now, assuming
    // linear progress; -1 (no estimate) for a percentage of 0 or below.
    static qint64 calcRemain(const QDateTime& start, const QDateTime& now, qint32 percent);
    // The estimated finish date: now plus the remaining time (elapsed / percent * (100 - percent)
    // in single precision); an invalid date for a percentage of 0 or below.
    static QDateTime calcFinishDate(const QDateTime& start, const QDateTime& now, qint32 percent);

    // The texts above for a given instant (the current-time forms call these).
    static QString folderDateString(const QDateTime& dt);
    static QString logDateString(const QDateTime& dt);
    // The same for an instant in milliseconds since the epoch (UTC), as log records keep it.
    static QString logDateStringAt(qint64 msecsSinceEpoch);
    static QString messageTimeString(const QDateTime& dt);
    static QString labelTimeString(const QDateTime& dt);

private:
    // The stored form, in the notation of the stored files: 4-digit year, month, day, "_",
    // 24-hour hour, minute, second, "_", milliseconds.
    static constexpr const char* FOLDER_DATE_FORMAT = "yyyyMMdd_HHmmss_SSS";
};

} // namespace cmn
