#include "cmn/time/TimeCalc.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

#include <stdexcept>

#include <ctime>

using cmn::TimeCalc;

namespace {
const QDateTime kInstant(QDate(2024, 1, 31), QTime(23, 59, 58, 7));
} // namespace

TEST(TimeCalcTest, FolderDateRoundTrip)
{
    EXPECT_EQ(TimeCalc::getFolderDateLength(), 19);
    EXPECT_EQ(TimeCalc::folderDateString(kInstant), QStringLiteral("20240131_235958_007"));
    const QString now = TimeCalc::getFolderDateString();
    EXPECT_EQ(now.size(), 19);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}_\\d{3}$")).match(now).hasMatch()) << now.toStdString();
    EXPECT_EQ(TimeCalc::getFolderDate(QStringLiteral("20240131_235959_999")),
              QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59, 0)));
    // Only the positions of the date and time are read.
    EXPECT_EQ(TimeCalc::getFolderDate(QStringLiteral("20240229x010203")),
              QDateTime(QDate(2024, 2, 29), QTime(1, 2, 3)));
}

TEST(TimeCalcTest, BadFolderNamesAreRejected)
{
    const char* bad[] = {"2024013", "20240131_23595", "2024O131_235959_999", "20241331_235959_999",
                         "20240131_245959_999"};
    for (const char* name : bad)
        EXPECT_THROW(TimeCalc::getFolderDate(QString::fromLatin1(name)), std::invalid_argument) << name;
}

TEST(TimeCalcTest, DisplayStampsInEnglishLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TimeCalc::messageTimeString(kInstant), QStringLiteral("[23:59:58]"));
    const QString log = TimeCalc::logDateString(kInstant);
    EXPECT_TRUE(log.startsWith(QStringLiteral("1/31/24 11:59"))) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("PM:58.007"))) << log.toStdString();
    const QString list = TimeCalc::getListDateString(kInstant);
    EXPECT_TRUE(list.startsWith(QStringLiteral("1/31/24 11:59:58"))) << list.toStdString();
    const QString label = TimeCalc::labelTimeString(kInstant);
    EXPECT_TRUE(label.startsWith(QStringLiteral("Jan 31, 2024 11:59:58"))) << label.toStdString();
    EXPECT_FALSE(TimeCalc::getMessageTimeString().isEmpty());
}

TEST(TimeCalcTest, LogStampFollowsTheLocaleAndTheMinute)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(TimeCalc::logDateString(kInstant).startsWith(QStringLiteral("1/31/24")));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = TimeCalc::logDateString(kInstant);
    EXPECT_TRUE(german.startsWith(QStringLiteral("31.01.24 23:59:58.007"))) << german.toStdString();
    const QString next = TimeCalc::logDateString(kInstant.addSecs(3));
    EXPECT_EQ(next, QStringLiteral("01.02.24 00:00:01.007")) << next.toStdString();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Lines logged one after another on one thread, across minute boundaries: each stamp shows its
// own minute and its own seconds, and shows the seconds once, also in a locale whose short
// time holds seconds itself (the C locale, "HH:mm:ss").
TEST(TimeCalcTest, LogStampShowsItsOwnSecondsOnceAcrossAMinute)
{
    const QDate day(2024, 1, 31);
    struct Case {
        QLocale locale;
        QTime time;
        const char* clock;
    };
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const Case cases[] = {
        {c, QTime(15, 10, 30, 54), "15:10:30.054"},
        {c, QTime(15, 10, 54, 151), "15:10:54.151"},
        {c, QTime(15, 10, 59, 999), "15:10:59.999"},
        {c, QTime(15, 11, 0, 0), "15:11:00.000"},
        {c, QTime(15, 11, 0, 1), "15:11:00.001"},
        {german, QTime(15, 10, 30, 54), "15:10:30.054"},
        {german, QTime(15, 10, 54, 151), "15:10:54.151"},
        {german, QTime(15, 11, 0, 0), "15:11:00.000"},
    };
    for (const Case& k : cases) {
        QLocale::setDefault(k.locale);
        const QString expected = k.locale.toString(day, QLocale::ShortFormat) + QLatin1Char(' ') + QString::fromUtf8(k.clock);
        EXPECT_EQ(TimeCalc::logDateString(QDateTime(day, k.time)), expected) << k.locale.name().toStdString();
    }
    // A short time without seconds stands as the locale writes it, the seconds after it.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(english);
    EXPECT_EQ(TimeCalc::logDateString(QDateTime(day, QTime(15, 10, 54, 151))),
              english.toString(day, QLocale::ShortFormat) + QLatin1Char(' ') + english.toString(QTime(15, 10), QLocale::ShortFormat)
                  + QStringLiteral(":54.151"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Lines logged on both sides of the clock going forward and back: each shows the local time it
// was made at, although the stamp's minute is kept from one line to the next.
TEST(TimeCalcTest, LogStampFollowsTheClockAcrossSummerTime)
{
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    const QByteArray zone = qgetenv("TZ");
    // Central European time by its rule, so that no zone file is needed.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    ::tzset();
    const QLocale c = QLocale::c();
    QLocale::setDefault(c);
    const auto utc = [](int month, int day, QTime time) {
        return QDateTime(QDate(2024, month, day), time, QTimeZone::utc()).toMSecsSinceEpoch();
    };
    struct Case {
        qint64 at;
        int day;
        const char* clock;
    };
    const qint64 spring = utc(3, 31, QTime(0, 59, 59, 500));
    const qint64 autumn = utc(10, 27, QTime(0, 59, 59, 500));
    const Case cases[] = {
        {spring, 31, "01:59:59.500"},
        {spring + 750, 31, "03:00:00.250"},
        {spring + 750 + 60 * 1000, 31, "03:01:00.250"},
        {autumn, 27, "02:59:59.500"},
        {autumn + 750, 27, "02:00:00.250"},
        {autumn + 750 + 30 * 1000, 27, "02:00:30.250"},
    };
    for (const Case& k : cases) {
        const QDate day(2024, k.day > 30 ? 3 : 10, k.day);
        EXPECT_EQ(TimeCalc::logDateStringAt(k.at), c.toString(day, QLocale::ShortFormat) + QLatin1Char(' ') + QString::fromUtf8(k.clock))
            << k.clock;
    }
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    ::tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(TimeCalcTest, RemainingTimeAssumesLinearProgress)
{
    const QDateTime start(QDate(2024, 5, 1), QTime(10, 0));
    struct Case { qint64 elapsed; qint32 percent; qint64 remain; };
    const Case cases[] = {
        {30000, 25, 90000}, {1000, 100, 0}, {999, 50, 950}, {10, 3, 291}, {0, 10, 0},
        {1000, 0, -1}, {1000, -5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeCalc::calcRemain(start, start.addMSecs(c.elapsed), c.percent), c.remain)
            << c.elapsed << " ms at " << c.percent;
    EXPECT_EQ(TimeCalc::subtractDate(start, start.addMSecs(-1500)), -1500);
    // 30 s for a quarter: the remaining 90 s are counted from now, so the whole step ends 120 s
    // after its start.
    EXPECT_EQ(TimeCalc::calcFinishDate(start, start.addMSecs(30000), 25), start.addMSecs(120000));
    EXPECT_EQ(TimeCalc::calcFinishDate(start, start.addMSecs(1000), 100), start.addMSecs(1000));
    EXPECT_FALSE(TimeCalc::calcFinishDate(start, start.addMSecs(30000), 0).isValid());
}
