#include "cmn/io/RegularFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>
#include <sys/time.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Both ways of replacing a file leave exactly the new content under the name, keep the mode of
// the file that was there, write through a link to its target, and leave nothing else beside.
TEST(RegularFileTest, BothReplacementsLeaveTheNewContentAndNothingElse)
{
    struct Way {
        const char* name;
        std::function<bool(const QString&, const QByteArray&, QString*)> write;
    };
    const Way ways[] = {{"replace", &cmn::RegularFile::replace}, {"replaceCopy", &cmn::RegularFile::replaceCopy}};
    enum Start { Missing, Existing, Link };
    for (const Way& way : ways) {
        for (Start start : {Missing, Existing, Link}) {
            SCOPED_TRACE(testing::Message() << way.name << " on start " << int(start));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString file = dir.filePath(QStringLiteral("doc.xml"));
            QString name = file;
            if (start != Missing) {
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("old content, longer than the new");
                f.close();
                ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
            }
            if (start == Link) {
                name = dir.filePath(QStringLiteral("link.xml"));
                ASSERT_TRUE(QFile::link(file, name));
            }
            QString why;
            ASSERT_TRUE(way.write(name, QByteArray("new"), &why)) << why.toStdString();
            EXPECT_EQ(contentOf(file), QByteArray("new"));
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
            if (start != Missing) {
                EXPECT_EQ(st.st_mode & 0777, 0640u);
            }
            QStringList expected{QStringLiteral("doc.xml")};
            if (start == Link) {
                EXPECT_TRUE(QFileInfo(name).isSymLink());
                expected << QStringLiteral("link.xml");
            }
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
        }
    }
}

// A write that cannot be done (the name is a folder) fails with a reason and leaves no file.
TEST(RegularFileTest, FailedWriteLeavesNothingBehind)
{
    for (auto write : {&cmn::RegularFile::replace, &cmn::RegularFile::replaceCopy}) {
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("doc.xml")));
        QString why;
        EXPECT_FALSE(write(dir.filePath(QStringLiteral("doc.xml")), QByteArray("new"), &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("doc.xml"))).isDir());
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    }
}

// What a writer killed between naming its new file and renaming it left goes; a file of the
// same form that this process made (a writer between its two steps now) stays, and so does
// every other name beside the file.
TEST(RegularFileTest, LeftoversOfCutShortReplacementsGoAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("doc.xml"));
    ASSERT_TRUE(cmn::RegularFile::replace(file, QByteArray("doc")));
    struct Case {
        const char* name;
        bool old;   // made before this process started
        bool goes;
    };
    const Case cases[] = {
        {".doc.xml.3k9z0q1b7m2xa~", true, true},
        {".doc.xml.0000000000000~", true, true},
        {".doc.xml.3k9z0q1b7m2xa~", false, false},
        {".doc.xml.bak.3k9z0q1b7m2xa~", true, false},  // the backup's, not this file's
        {".doc.xml.3k9z0q1~", true, false},               // a random part of another length
        {".doc.xml.3k9z0q1b7m2xab~", true, false},
        {".doc.xml.3K9Z0Q1B7M2XA~", true, false},
        {".doc.xml.Input~", true, false},
        {".doc.xml.~", true, false},
        {"doc.xml.3k9z0q1b7m2xa~", true, false},
        {".other.xml.3k9z0q1b7m2xa~", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("left");
        }
        if (c.old) {
            const struct timeval past[2] = {{1000000000, 0}, {1000000000, 0}};
            ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), past), 0);
        }
        cmn::RegularFile::removeLeftovers(file);
        EXPECT_EQ(QFileInfo::exists(path), !c.goes);
        EXPECT_EQ(contentOf(file), QByteArray("doc"));
        QFile::remove(path);
    }
}
