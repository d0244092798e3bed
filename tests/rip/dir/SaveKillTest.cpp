// The editor's OK writes a job's edit and RIP documents. A kill at any link, rename or unlink
// of that save leaves each document old or new and whole, with its ".bak" copy beside it, and
// the next start of the program finds nothing else of the save in the job folder once it has
// loaded the documents.
//
// The test binary runs itself again as the child: SaveKillChild.Run saves (TOVRA_SAVE_KILL=save,
// with the library tovra_killat preloaded, which kills the process at one chosen call) or
// loads (TOVRA_SAVE_KILL=load) the job folder TOVRA_KILL_DIR, and is skipped otherwise.

#include "rip/properties/jobdocs/JobDocsTestSupport.h"

#include "rip/dir/JobDir.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlRip.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

constexpr const char* MODE = "TOVRA_SAVE_KILL";
constexpr const char* OLD = "Old";
constexpr const char* NEW = "New";

// The values the documents hold before and after the save.
void fill(rip::XmlEdit& edit, rip::XmlRip& rip, const char* value)
{
    edit.setColorReplaceFile(QString::fromLatin1(value));
    rip.setCmykFileBaseName(QString::fromLatin1(value));
}

// "Old" or "New" when the file decodes to a whole document of that save; empty otherwise.
QString stateOf(const QString& path)
{
    if (!QFile::exists(path))
        return QStringLiteral("missing");
    const std::shared_ptr<rip::AbXmlProperty> doc = rip::AccessXml::decodeFile(path);
    if (auto* edit = dynamic_cast<rip::XmlEdit*>(doc.get()))
        return edit->getColorReplaceFile();
    if (auto* rip = dynamic_cast<rip::XmlRip*>(doc.get()))
        return rip->getCmykFileBaseName();
    return QStringLiteral("damaged");
}

class SaveKillTest : public jobdocs::JobDocsTest {
protected:
    QString folder() const { return path(QStringLiteral("Jobs/20240131_235959_123")); }

    struct Run {
        int exitCode = -1;
        bool killed = false;
    };
    // The child in its mode; killAt: the number of the call it is killed at (0: none).
    Run child(const char* mode, int killAt = 0, const QString& log = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(MODE), QString::fromLatin1(mode));
        env.insert(QStringLiteral("TOVRA_KILL_DIR"), folder());
        if (QLatin1String(mode) == QLatin1String("save")) {
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TOVRA_KILLAT_LIBRARY));
            env.insert(QStringLiteral("TOVRA_KILL_AT"), QString::number(killAt));
            env.insert(QStringLiteral("TOVRA_KILL_LOG"), log.isEmpty() ? path(QStringLiteral("calls")) : log);
        }
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProgram(QCoreApplication::applicationFilePath());
        p.setArguments({QStringLiteral("--gtest_filter=SaveKillChild.Run")});
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start();
        Run r;
        if (!p.waitForStarted(30000) || !p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished(5000);
            return r;
        }
        r.killed = p.exitStatus() == QProcess::CrashExit;
        r.exitCode = p.exitCode();
        return r;
    }

    // The job folder with both documents and their copies as the last save left them.
    void writeOldJob()
    {
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        rip::JobDir job(folder(), 0);
        const std::shared_ptr<rip::XmlEdit> edit = job.createEditParam();
        const std::shared_ptr<rip::XmlRip> rip = job.createRipInfo();
        ASSERT_TRUE(edit && rip);
        fill(*edit, *rip, OLD);
        ASSERT_TRUE(job._saveEditParam());
        ASSERT_TRUE(job._saveRipInfo());
    }

    QStringList entries() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

class SaveKillChild : public SaveKillTest {};

} // namespace

// The child's two runs: the editor's OK, and the next start's load of the job.
TEST_F(SaveKillChild, Run)
{
    const QString mode = qEnvironmentVariable(MODE);
    if (mode.isEmpty())
        GTEST_SKIP() << "runs only as the child of SaveKillTest";
    rip::JobDir job(qEnvironmentVariable("TOVRA_KILL_DIR"), 0);
    const std::shared_ptr<rip::XmlEdit> edit = job.getEditParam();
    const std::shared_ptr<rip::XmlRip> rip = job.getRipInfo();
    ASSERT_TRUE(edit && rip);
    if (mode == QLatin1String("save")) {
        fill(*edit, *rip, NEW);
        EXPECT_TRUE(job._saveEditParam());
        EXPECT_TRUE(job._saveRipInfo());
    }
}

TEST_F(SaveKillTest, AKillAtAnyStepOfTheSaveLeavesWholeDocumentsTheirBackupsAndNothingElse)
{
    const QString names[] = {rip::XmlEdit::getFileName(), rip::XmlRip::getFileName()};
    // The save once without a kill: the calls it makes, in order.
    writeOldJob();
    const QString calls = path(QStringLiteral("calls"));
    QFile::remove(calls);
    const Run whole = child("save", 0, calls);
    ASSERT_FALSE(whole.killed);
    ASSERT_EQ(whole.exitCode, 0);
    const QStringList steps = QString::fromLocal8Bit(testsupport::readFile(calls)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(steps.size(), 4) << steps.join(QLatin1Char('\n')).toStdString();
    for (const QString& name : names) {
        EXPECT_EQ(stateOf(folder() + QLatin1Char('/') + name), QLatin1String(NEW)) << name.toStdString();
        EXPECT_EQ(stateOf(folder() + QLatin1Char('/') + name + QStringLiteral(".bak")), QLatin1String(NEW));
    }

    // Then killed at each of those calls in turn.
    for (int at = 1; at <= steps.size(); ++at) {
        SCOPED_TRACE(testing::Message() << "killed at " << steps.at(at - 1).toStdString());
        writeOldJob();
        const Run killed = child("save", at, path(QStringLiteral("killed-calls")));
        ASSERT_TRUE(killed.killed);
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            const QString file = folder() + QLatin1Char('/') + name;
            const QString doc = stateOf(file);
            EXPECT_TRUE(doc == QLatin1String(OLD) || doc == QLatin1String(NEW)) << doc.toStdString();
            const QString bak = stateOf(file + QStringLiteral(".bak"));
            EXPECT_TRUE(bak == QLatin1String(OLD) || bak == QLatin1String(NEW)) << bak.toStdString();
        }
        // The program started again loads the job: the folder holds the documents and their
        // copies, nothing else.
        const Run load = child("load");
        ASSERT_FALSE(load.killed);
        EXPECT_EQ(load.exitCode, 0);
        EXPECT_EQ(entries(), (QStringList{rip::XmlEdit::getFileName(), rip::XmlEdit::getFileName() + QStringLiteral(".bak"),
                                          rip::XmlRip::getFileName(), rip::XmlRip::getFileName() + QStringLiteral(".bak")}));
    }
}
