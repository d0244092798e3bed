#include "cmn/time/TimeCalc.h"

#include "cmn/math/NumUtil.h"

#include <QLocale>
#include <QRegularExpression>

#include <cstdio>
#include <limits>
#include <stdexcept>

namespace cmn {

namespace {

// FOLDER_DATE_FORMAT in Qt's notation.
const QString kFolderFormat = QStringLiteral("yyyyMMdd_HHmmss_zzz");

// The medium date of a locale: its long date without the weekday, the month name abbreviated.
QString mediumDateFormat(const QLocale& locale)
{
    QString f = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.\\s]*|[,\\s]*d{4}"));
    f.remove(weekday);
    f.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return f.trimmed();
}

// The medium time of a locale: its long time (with seconds) without the time zone.
QString mediumTimeFormat(const QLocale& locale)
{
    QString f = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?"));
    f.remove(zone);
    return f.trimmed();
}

// The short time of a locale without its seconds: the log stamp adds the seconds and
// milliseconds itself, and a locale whose short time already shows them (the C locale's
// "HH:mm:ss") would show them twice. The seconds field goes with the separator before it and a
// fraction after it; quoted text stays as it is.
QString shortTimeWithoutSeconds(const QLocale& locale)
{
    const QString f = locale.timeFormat(QLocale::ShortFormat);
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            continue;
        }
        if (quoted || c != QLatin1Char('s')) {
            out += c;
            continue;
        }
        while (!out.isEmpty() && !out.back().isLetterOrNumber() && out.back() != QLatin1Char('\''))
            out.chop(1);
        while (i + 1 < f.size() && f.at(i + 1) == QLatin1Char('s'))
            ++i;
        if (i + 2 < f.size() && (f.at(i + 1) == QLatin1Char('.') || f.at(i + 1) == QLatin1Char(',')) && f.at(i + 2) == QLatin1Char('z'))
            for (i += 2; i + 1 < f.size() && f.at(i + 1) == QLatin1Char('z');)
                ++i;
    }
    return out.trimmed();
}

qint32 digits(const QString& name, qsizetype from, qsizetype count)
{
    qint32 v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = name.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw std::invalid_argument("not a folder date: " + name.toStdString());
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

qint64 saturatingProduct(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return r;
}

} // namespace

QString TimeCalc::folderDateString(const QDateTime& dt)
{
    return QLocale::c().toString(dt, kFolderFormat);
}

QString TimeCalc::getFolderDateString()
{
    return folderDateString(QDateTime::currentDateTime());
}

qint32 TimeCalc::getFolderDateLength()
{
    return static_cast<qint32>(qstrlen(FOLDER_DATE_FORMAT));
}

QDateTime TimeCalc::getFolderDate(const QString& name)
{
    if (name.size() < 15)
        throw std::invalid_argument("folder date too short: " + name.toStdString());
    const QDate date(digits(name, 0, 4), digits(name, 4, 2), digits(name, 6, 2));
    const QTime time(digits(name, 9, 2), digits(name, 11, 2), digits(name, 13, 2));
    if (!date.isValid() || !time.isValid())
        throw std::invalid_argument("impossible folder date: " + name.toStdString());
    return QDateTime(date, time);
}

QString TimeCalc::logDateString(const QDateTime& dt)
{
    return logDateStringAt(dt.toMSecsSinceEpoch());
}

QString TimeCalc::logDateStringAt(qint64 msecs)
{
    // Every log line asks for this, and the locale's date and minute, and the local time
    // itself (the C library looks at the time zone file each time), cost far more than the
    // line: they are made when a new local minute begins or the locale changes, per thread,
    // and only the seconds for each line. A change of the clock's offset (summer time) falls
    // on the start of a minute, so within the minute the seconds are those since its start.
    struct Head
    {
        QLocale locale = QLocale::c();
        qint64 from = 0; // the minute's start and end, in milliseconds since the epoch
        qint64 to = 0;
        QString text;
    };
    thread_local Head head;
    const QLocale locale;
    if (msecs < head.from || msecs >= head.to || !(head.locale == locale)) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs);
        const QTime time = local.time();
        head.text = locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
            + locale.toString(QTime(time.hour(), time.minute()), shortTimeWithoutSeconds(locale));
        head.from = msecs - (time.second() * 1000 + time.msec());
        head.to = head.from + 60 * 1000;
        head.locale = locale;
    }
    const qint64 into = msecs - head.from;
    char tail[16];
    std::snprintf(tail, sizeof tail, ":%02d.%03d", static_cast<int>(into / 1000), static_cast<int>(into % 1000));
    return head.text + QLatin1StringView(tail);
}

QString TimeCalc::getLogDateString()
{
    return logDateStringAt(QDateTime::currentMSecsSinceEpoch());
}

QString TimeCalc::messageTimeString(const QDateTime& dt)
{
    return QLocale::c().toString(dt.time(), QStringLiteral("[HH:mm:ss]"));
}

QString TimeCalc::getMessageTimeString()
{
    return messageTimeString(QDateTime::currentDateTime());
}

QString TimeCalc::labelTimeString(const QDateTime& dt)
{
    const QLocale locale;
    return locale.toString(dt.date(), mediumDateFormat(locale)) + QLatin1Char(' ')
        + locale.toString(dt.time(), mediumTimeFormat(locale));
}

QString TimeCalc::GetLabelTimeString()
{
    return labelTimeString(QDateTime::currentDateTime());
}

QString TimeCalc::getListDateString(const QDateTime& date)
{
    const QLocale locale;
    return locale.toString(date.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(date.time(), mediumTimeFormat(locale));
}

qint64 TimeCalc::subtractDate(const QDateTime& first, const QDateTime& second)
{
    return second.toMSecsSinceEpoch() - first.toMSecsSinceEpoch();
}

qint64 TimeCalc::calcRemain(const QDateTime& start, const QDateTime& now, qint32 percent)
{
    if (percent <= 0)
        return -1;
    const float elapsed = static_cast<float>(subtractDate(start, now));
    const qint64 q = NumUtil::toLong(elapsed / static_cast<float>(percent));
    return saturatingProduct(q, 100 - static_cast<qint64>(percent));
}

QDateTime TimeCalc::calcFinishDate(const QDateTime& start, const QDateTime& now, qint32 percent)
{
    if (percent <= 0)
        return QDateTime();
    const float elapsed = static_cast<float>(subtractDate(start, now));
    const float r = (elapsed / static_cast<float>(percent)) * static_cast<float>(100 - percent);
    // The work still to do starts now, not at the start of the step.
    return now.addMSecs(NumUtil::toLong(r));
}

} // namespace cmn
