#include "cmn/logging/DateFormatter.h"
#include "cmn/logging/FileHandler.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/LevelFormatter.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/logging/Logger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// The en_US short date and short time, then ":ss.SSS".
const char* const STAMP = R"(\d{1,2}/\d{1,2}/\d{2} \d{1,2}:\d{2}[ \x{202F}\x{00A0}]?[AP]M:\d{2}\.\d{3})";

template <class E>
cmn::LogRecord withException(const cmn::Level& level, const QString& msg, const E& e)
{
    cmn::LogRecord r(level, msg);
    r.setThrown(std::make_exception_ptr(e));
    return r;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(LogFormatTest, DateFormatterLineIsLevelStampMessageAndStackTrace)
{
    cmn::DateFormatter fmt;
    const QString line = fmt.format(withException(cmn::Level::WARNING, QStringLiteral("EXCEPTION WAS HANDLED"),
                                                  std::runtime_error("disk full")));
    const QRegularExpression re(QStringLiteral(R"(^\[WARNING\] %1 EXCEPTION WAS HANDLED\nstd::runtime_error: disk full\n$)")
                                    .arg(QLatin1String(STAMP)));
    EXPECT_TRUE(re.match(line).hasMatch()) << line.toStdString();

    const QString plain = fmt.format(cmn::LogRecord(cmn::Level::INFO, QStringLiteral("started")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\[INFO\] %1 started\n$)").arg(QLatin1String(STAMP)))
                    .match(plain).hasMatch())
        << plain.toStdString();
}

TEST(LogFormatTest, LevelFormatterHasNoStamp)
{
    cmn::LevelFormatter fmt;
    EXPECT_EQ(fmt.format(cmn::LogRecord(cmn::Level::SEVERE, QStringLiteral("BUG (at a.b:1)"))),
              QStringLiteral("[SEVERE] BUG (at a.b:1)\n"));
    EXPECT_EQ(fmt.format(withException(cmn::Level::INFO, QStringLiteral("x"), std::logic_error("y"))),
              QStringLiteral("[INFO] x\nstd::logic_error: y\n"));
}

TEST(LogFormatTest, ParametersFillOnlyMessagesWithPlaceholders)
{
    struct Case { const char* msg; QVariantList params; const char* expected; };
    const Case cases[] = {
        {"ABNORMAL RETURN ({0})", {QStringLiteral("at a.b:7")}, "ABNORMAL RETURN (at a.b:7)"},
        {"GC[{0}] -->", {QVariant(qint64(3))}, "GC[3] -->"},
        {"no placeholder", {QStringLiteral("ignored")}, "no placeholder"},
        {"{4} is beyond the four recognised", {1, 2, 3, 4, 5}, "{4} is beyond the four recognised"},
        {"{0} without parameters", {}, "{0} without parameters"},
        {"it''s {1}", {QStringLiteral("a"), QStringLiteral("b")}, "it's b"},
        {"broken {0", {QStringLiteral("a")}, "broken {0"},
    };
    cmn::LevelFormatter fmt;
    for (const auto& c : cases) {
        cmn::LogRecord r(cmn::Level::INFO, QString::fromLatin1(c.msg));
        r.setParameters(c.params);
        EXPECT_EQ(fmt.format(r).toStdString(), std::string("[INFO] ") + c.expected + "\n") << c.msg;
    }
}

TEST(LogFormatTest, LevelsParseExactlyAndOrderBySeverity)
{
    EXPECT_EQ(cmn::Level::parse(QStringLiteral("WARNING")), cmn::Level::WARNING);
    EXPECT_FALSE(cmn::Level::parse(QStringLiteral("warning")).has_value());
    EXPECT_GT(cmn::Level::SEVERE.intValue(), cmn::Level::WARNING.intValue());
    EXPECT_GT(cmn::Level::INFO.intValue(), cmn::Level::CONFIG.intValue());
    EXPECT_GT(cmn::Level::CONFIG.intValue(), cmn::Level::FINE.intValue());
    EXPECT_GT(cmn::Level::FINER.intValue(), cmn::Level::FINEST.intValue());
}

class RotationTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return i_dir.filePath(name); }

    static void write(cmn::FileHandler& h, int from, int to)
    {
        for (int i = from; i < to; ++i)
            h.publish(cmn::LogRecord(cmn::Level::INFO, QStringLiteral("record %1").arg(i, 3, 10, QLatin1Char('0'))));
    }

    QTemporaryDir i_dir;
};

TEST_F(RotationTest, NumberedGenerationsStayWithinTheSizeLimit)
{
    // Each line is "[INFO] <stamp> record NNN\n": about 40 bytes; three lines fit in 130.
    const QString base = path(QStringLiteral("APPLICATION.log"));
    {
        cmn::FileHandler h(base, 130, 3, true);
        h.setFormatter(std::make_shared<cmn::DateFormatter>());
        write(h, 0, 20);
        h.close();
    }
    EXPECT_FALSE(QFile::exists(base));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".3")));
    QStringList newestFirst;
    for (int g = 0; g < 3; ++g) {
        const QByteArray bytes = readAll(base + QLatin1Char('.') + QString::number(g));
        ASSERT_FALSE(bytes.isEmpty()) << g;
        EXPECT_LE(bytes.size(), 130) << g;
        newestFirst.append(QString::fromUtf8(bytes));
    }
    EXPECT_TRUE(newestFirst.at(0).trimmed().endsWith(QLatin1String("record 019")));
    // The generations hold consecutive records, oldest in the highest number.
    const QString all = newestFirst.at(2) + newestFirst.at(1) + newestFirst.at(0);
    const auto lines = all.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).right(3).toInt(), lines.at(i - 1).right(3).toInt() + 1);
    EXPECT_EQ(lines.last().right(3).toInt(), 19);
}

TEST_F(RotationTest, OneFileIsThePathItselfAndStartsAnewWhenFull)
{
    const QString base = path(QStringLiteral("Rip.log"));
    cmn::FileHandler h(base, 130, 1, true);
    h.setFormatter(std::make_shared<cmn::DateFormatter>());
    write(h, 0, 4);
    h.close();
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".0")));
    const QString text = QString::fromUtf8(readAll(base));
    EXPECT_FALSE(text.contains(QLatin1String("record 000")));
    EXPECT_TRUE(text.contains(QLatin1String("record 003")));
    EXPECT_LE(text.toUtf8().size(), 130);
}

// A settings file may give a huge count: rotating moves only the generations that exist (and
// does not spin through two thousand million names), leaving files of other names alone.
TEST_F(RotationTest, HugeCountMovesOnlyTheGenerationsOnDisk)
{
    const QString base = path(QStringLiteral("GC.log"));
    for (const char* other : {".x", ".01", ".-1"}) {
        QFile f(base + QLatin1String(other));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(other);
    }
    {
        cmn::FileHandler h(base, 20, 2147483647, true);
        h.setFormatter(std::make_shared<cmn::LevelFormatter>());
        write(h, 0, 4); // one record per file
    }
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(readAll(base + QLatin1Char('.') + QString::number(g)),
                  QStringLiteral("[INFO] record %1\n").arg(3 - g, 3, 10, QLatin1Char('0')).toUtf8())
            << g;
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".4")));
    for (const char* other : {".x", ".01", ".-1"})
        EXPECT_EQ(readAll(base + QLatin1String(other)), QByteArray(other));
}

TEST_F(RotationTest, OpeningAppendsToTheNewestFile)
{
    const QString base = path(QStringLiteral("Process.log"));
    for (int run = 0; run < 2; ++run) {
        cmn::FileHandler h(base, 0, 2, true);
        h.setFormatter(std::make_shared<cmn::LevelFormatter>());
        write(h, run, run + 1);
    }
    EXPECT_EQ(readAll(base + QStringLiteral(".0")), QByteArray("[INFO] record 000\n[INFO] record 001\n"));
}

TEST_F(RotationTest, BadSettingsAndUnopenableFilesThrow)
{
    EXPECT_THROW(cmn::FileHandler(path(QStringLiteral("a.log")), 100, 0, true), std::invalid_argument);
    EXPECT_THROW(cmn::FileHandler(path(QStringLiteral("a.log")), -1, 1, true), std::invalid_argument);
    EXPECT_THROW(cmn::FileHandler(path(QStringLiteral("missing/folder/a.log")), 100, 1, true), std::runtime_error);
}

TEST(LoggerTest, SameNameGivesSameLoggerAndLevelFilters)
{
    auto a = cmn::Logger::getLogger(QStringLiteral("test.same"));
    auto b = cmn::Logger::getLogger(QStringLiteral("test.same"));
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->getParent(), cmn::Logger::getRootLogger());

    a->setLevel(cmn::Level::WARNING);
    EXPECT_TRUE(a->isLoggable(cmn::Level::SEVERE));
    EXPECT_TRUE(a->isLoggable(cmn::Level::WARNING));
    EXPECT_FALSE(a->isLoggable(cmn::Level::INFO));
    a->setLevel(cmn::Level::OFF);
    EXPECT_FALSE(a->isLoggable(cmn::Level::SEVERE));
    a->setLevel(std::nullopt);
    EXPECT_EQ(a->isLoggable(cmn::Level::INFO), cmn::Logger::getRootLogger()->isLoggable(cmn::Level::INFO));
}
