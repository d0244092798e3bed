// The editor's OK writes a job's edit and RIP documents. A kill at any link, rename or unlink
// of that save leaves each document old or new and whole, with its ".bak" copy beside it, and
// the next start of the program finds nothing else of the save in the job folder once it has
// loaded the documents.
//
// The test binary runs itself again as the child: SaveKillChild.Run saves (TOVRA_SAVE_KILL=save,
// with the library tovra_killat preloaded, which kills the process at one chosen call) or
// loads (TOVRA_SAVE_KILL=load) the job folder TOVRA_KILL_DIR, and is skipped otherwise. A load
// also loads the layout folder TOVRA_KILL_LAYOUT and the environment document TOVRA_KILL_ENV
// when they are given, as a start of the program does.

#include "rip/properties/jobdocs/JobDocsTestSupport.h"

#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlRip.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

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
    Run child(const char* mode, int killAt = 0, const QString& log = QString(), const QProcessEnvironment& more = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& key : more.keys())
            env.insert(key, more.value(key));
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
        return;
    }
    if (const QString layout = qEnvironmentVariable("TOVRA_KILL_LAYOUT"); !layout.isEmpty()) {
        EXPECT_TRUE(rip::LayoutDir(layout, 0).getLayoutParam());
    }
    if (const QString env = qEnvironmentVariable("TOVRA_KILL_ENV"); !env.isEmpty()) {
        rip::XmlClassRegistry::add(rip::XmlEnv::xmlTable());
        EXPECT_TRUE(rip::AccessXml::loadProperty(env));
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

// The saves' new files are named ".<document>.<13 base-36 digits>~". At the next start, files
// beside the documents that only look like one (another random part, another end, the backup's
// name with more after it; a user's large file; a file of another user; a second name of a
// user's file; a link; a folder) stay, and so does every file beside the file a document that
// is a link points to, outside the job folder: only a plain file of the program's user with one
// name, under the exact form, goes.
TEST_F(SaveKillTest, AtStartUpOnlyTheSavesOwnLeftoversGoAndNoFileThatLooksLikeOne)
{
    writeOldJob();
    const QString layout = path(QStringLiteral("Layouts/20240131_235959_123"));
    ASSERT_TRUE(QDir().mkpath(layout));
    rip::XmlLayout layoutDoc;
    layoutDoc.setDefaults();
    ASSERT_TRUE(layoutDoc.saveProperty(layout + QStringLiteral("/LayoutParam.xml")));
    const QString envFile = path(QStringLiteral("install/Env/AppEnv.xml"));
    rip::XmlClassRegistry::add(rip::XmlEnv::xmlTable());
    const std::shared_ptr<rip::AbXmlProperty> envDoc = rip::AccessXml::newProperty(QStringLiteral("XmlEnv"));
    ASSERT_TRUE(envDoc && envDoc->saveProperty(envFile));
    const bool root = ::geteuid() == 0;

    struct Row {
        const char* what;
        QString name;   // after "." and the document's name
        bool goes;
    };
    const QString random = QStringLiteral("0k3jd8s9a2m1x");
    const Row rows[] = {
        {"another end", QStringLiteral(".orig~"), false},
        {"a word", QStringLiteral(".backup~"), false},
        {"a digit", QStringLiteral(".1~"), false},
        {"a version", QStringLiteral(".v2~"), false},
        {"the backup's name and more", QStringLiteral(".bak.mine~"), false},
        {"a user's large file, one digit short", QStringLiteral(".0k3jd8s9a2m1~"), false},
        {"a digit too many", QStringLiteral(".0k3jd8s9a2m1xy~"), false},
        {"capitals", QStringLiteral(".0K3JD8S9A2M1X~"), false},
        {"another user's file", QStringLiteral(".") + random.left(12) + QStringLiteral("a~"), false},
        {"a second name of a user's file", QStringLiteral(".") + random.left(12) + QStringLiteral("b~"), false},
        {"a link to a user's file", QStringLiteral(".") + random.left(12) + QStringLiteral("c~"), false},
        {"a folder", QStringLiteral(".") + random.left(12) + QStringLiteral("d~"), false},
        {"a save cut short", QStringLiteral(".") + random + QStringLiteral("~"), true},
    };
    const QString userFile = path(QStringLiteral("notes.txt"));
    ASSERT_TRUE(testsupport::writeFile(userFile, "the operator's notes\n"));
    const QString documents[] = {folder() + QStringLiteral("/EditParam.xml"), layout + QStringLiteral("/LayoutParam.xml"), envFile};
    QStringList kept;
    QStringList gone;
    for (const QString& document : documents) {
        const QFileInfo doc(document);
        for (const Row& row : rows) {
            const QString file = doc.absolutePath() + QStringLiteral("/.") + doc.fileName() + row.name;
            const QString what = QString::fromLatin1(row.what);
            if (what == QLatin1String("a second name of a user's file")) {
                ASSERT_EQ(::link(QFile::encodeName(userFile).constData(), QFile::encodeName(file).constData()), 0);
            } else if (what == QLatin1String("a link to a user's file")) {
                ASSERT_TRUE(QFile::link(userFile, file));
            } else if (what == QLatin1String("a folder")) {
                ASSERT_TRUE(QDir().mkpath(file));
            } else if (what == QLatin1String("a user's large file, one digit short")) {
                ASSERT_TRUE(testsupport::writeFile(file, QByteArray(10 * 1024 * 1024, 'u')));
            } else {
                ASSERT_TRUE(testsupport::writeFile(file, "not the program's\n"));
                if (what == QLatin1String("another user's file")) {
                    if (!root)
                        continue;   // only the superuser gives a file to another user
                    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
                }
            }
            (row.goes ? gone : kept).append(file);
        }
    }

    QProcessEnvironment more;
    more.insert(QStringLiteral("TOVRA_KILL_LAYOUT"), layout);
    more.insert(QStringLiteral("TOVRA_KILL_ENV"), envFile);
    const Run load = child("load", 0, QString(), more);
    ASSERT_FALSE(load.killed);
    EXPECT_EQ(load.exitCode, 0);
    for (const QString& file : std::as_const(kept))
        EXPECT_TRUE(QFileInfo(file).exists() || QFileInfo(file).isSymLink()) << "removed " << file.toStdString();
    for (const QString& file : std::as_const(gone))
        EXPECT_FALSE(QFileInfo::exists(file)) << "kept " << file.toStdString();
    EXPECT_EQ(testsupport::readFile(userFile), QByteArray("the operator's notes\n"));

    // The edit document a link to one outside the job folder: the files beside that one stay,
    // even those of the exact form.
    const QString outside = path(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    const QString edit = folder() + QStringLiteral("/EditParam.xml");
    ASSERT_TRUE(QFile::rename(edit, outside + QStringLiteral("/EditParam.xml")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/EditParam.xml"), edit));
    QStringList beside;
    for (const char* random13 : {"0000000000000", "3w5e11264sgsf", "zzzzzzzzzzzzz"}) {
        beside << outside + QStringLiteral("/.EditParam.xml.") + QLatin1String(random13) + QStringLiteral("~");
        ASSERT_TRUE(testsupport::writeFile(beside.last(), "beside the target\n"));
    }
    const Run linked = child("load");
    ASSERT_FALSE(linked.killed);
    EXPECT_EQ(linked.exitCode, 0);
    for (const QString& file : std::as_const(beside))
        EXPECT_TRUE(QFileInfo::exists(file)) << "removed " << file.toStdString();
}
