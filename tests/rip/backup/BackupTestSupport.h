#pragma once

// The surroundings of the job backup and restore in the tests: a temporary installation with
// the profile database, the workstation's model controller with one registered roll-fed
// printer and its default conditions, the job stores, a main window and a job list that record
// what they are told, and helpers that make jobs and archives.

#include "../io/ZipTestTools.h"

#include "cmn/lang/LONG.h"
#include "cmn/lang/STRING.h"
#include "../adjust/AdjustStoreScope.h"
#include "rip/backup/BackupProcessor.h"
#include "rip/condition/AbConditionControler.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/ApDirControler.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/DirClasses.h"
#include "rip/dir/IfJobTabler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dir/RpDirControler.h"
#include "rip/dir/VxDirControler.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/io/ZipUtil.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/restore/RestoreProcessor.h"
#include "rip/stat/DiskStatControler.h"
#include "tovra/InstallationFixture.h"

#include <QDirIterator>
#include <QMutex>
#include <QSet>

#include <functional>
#include <stdexcept>

namespace backuptest {

using tovratest::L;

// The main window of the tests: every message line, progress value and enabled state in order.
class RecordingWindow final : public rip::IfMainWindow
{
public:
    enum Kind { Advice, Info, QuietInfo, Warning };
    struct Line
    {
        Kind kind;
        QString text;
    };

    void showAdvice(const QString& t) override { _add(Advice, t); }
    void showInfo(const QString& t) override { _add(Info, t); }
    void showQuietInfo(const QString& t) override { _add(QuietInfo, t); }
    void showWarning(const QString& t) override { _add(Warning, t); }
    void startProgress() override
    {
        QMutexLocker g(&i_lock);
        i_bIndeterminate = true;
    }
    void stopProgress() override
    {
        QMutexLocker g(&i_lock);
        i_bIndeterminate = false;
    }
    void clearProgress() override
    {
        QMutexLocker g(&i_lock);
        i_nProgress = 0;
    }
    void setProgress(qint32 p) override
    {
        QMutexLocker g(&i_lock);
        i_nProgress = p;
        progress << p;
    }
    qint32 getProgress() const override
    {
        QMutexLocker g(&i_lock);
        return i_nProgress;
    }
    bool isProgressIndeterminate() const override
    {
        QMutexLocker g(&i_lock);
        return i_bIndeterminate;
    }
    void setWindowEnabled(bool e) override
    {
        QMutexLocker g(&i_lock);
        enabled << e;
    }
    qint32 getMethod() const override { return method; }

    // The lines of a message key (matched by its text up to the first placeholder).
    QList<Line> linesOf(const char* key) const
    {
        const QString text = rip::MsgLocalizer::getInstance().getString(L(key));
        const QString head = text.left(text.indexOf(QLatin1Char('{')));
        QList<Line> out;
        QMutexLocker g(&i_lock);
        for (const Line& l : lines)
            if (l.text.startsWith(head) || (head.isEmpty() && l.text == text))
                out << l;
        return out;
    }
    bool shown(const char* key, Kind kind) const
    {
        for (const Line& l : linesOf(key))
            if (l.kind == kind)
                return true;
        return false;
    }
    QStringList warnings() const
    {
        QStringList out;
        QMutexLocker g(&i_lock);
        for (const Line& l : lines)
            if (l.kind == Warning || l.kind == Advice)
                out << l.text;
        return out;
    }
    void clear()
    {
        QMutexLocker g(&i_lock);
        lines.clear();
        progress.clear();
        enabled.clear();
    }

    QList<Line> lines;
    QList<qint32> progress;
    QList<bool> enabled;
    qint32 method = 0;

private:
    void _add(Kind k, const QString& t)
    {
        QMutexLocker g(&i_lock);
        lines << Line{k, t};
    }

    mutable QMutex i_lock;
    qint32 i_nProgress = 0;
    bool i_bIndeterminate = false;
};

// The job list of the tests: the restored jobs it was given (and whether the program was
// restoring then); removing the job of a key in failRemoval fails.
class RecordingTabler final : public rip::IfJobTabler
{
public:
    void removeListJob(rip::JobDir& job) override
    {
        if (failRemoval.contains(job.getSubDir()))
            throw std::runtime_error("the list cannot let the job go");
    }
    void changeJobStatus(rip::JobDir&) override {}
    bool addJob(rip::JobDir& job) override
    {
        added << job.getSubDir();
        restoringSeen << rip::AppStat::getInstance().isJobRestoring();
        return !refuse.contains(job.getFileName());
    }

    QStringList added;
    QList<bool> restoringSeen;
    QSet<QString> failRemoval;
    QSet<QString> refuse;
};

class BackupTest : public tovratest::InstallationTest
{
protected:
    static constexpr int PRINTER = 1;

    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::DirClasses::registerClasses();
        // Archives of the Kiv core: "qnaj3", restoring also "qnaj2" and "qnarj".
        rip::AppStat::getInstance().setCoreDesc(L("Kiv"));
        i_env->setJobRootDirectory(i_root + L("/Jobs"));
        disposeStores();
        ASSERT_EQ(models().addPrinter(newPrinter(L("Roll"), L("010201"), rip::OutPortLiteral::PORT_FILE)), PRINTER);
        rip::MainWindow::setIfMainWindow(&win);
        tabler = std::make_shared<RecordingTabler>();
        rip::AbDirControler::setJobTabler(tabler);
        ASSERT_TRUE(QDir().mkpath(i_env->queryTmpDir()));
        ASSERT_TRUE(QDir().mkpath(outside()));
        // The settings a program that has run leaves in the Env folder (the logs write theirs
        // only the first time a process uses them).
        ASSERT_TRUE(rip::PropAppValue::getInstance().saveProperty());
    }

    void TearDown() override
    {
        rip::BackupProcessor::setDiskFreeSpaceSource({});
        rip::BackupProcessor::disposeInstance();
        rip::RestoreProcessor::disposeInstance();
        rip::AbDirControler::setJobTabler(nullptr);
        rip::MainWindow::setIfMainWindow(nullptr);
        disposeStores();
        rip::DiskStatControler::disposeInstance();
        InstallationTest::TearDown();
    }

    static void disposeStores()
    {
        adjusttest::disposeStores();
        rip::ClDirControler::disposeInstance();
        rip::ApDirControler::disposeInstance();
        rip::RpDirControler::disposeInstance();
        rip::VxDirControler::disposeInstance();
    }

    static rip::ClDirControler& store() { return *rip::ClDirControler::getInstance(); }

    QString outside() const { return i_root + L("/outside"); }

    // A colour job of the printer's default condition from a new file outside the
    // installation; copied in, or read where it lies.
    QString newJob(const QString& fileName, bool copy = true, const QByteArray& bytes = "%!PS\nshowpage\n")
    {
        const QString input = outside() + QLatin1Char('/') + fileName;
        EXPECT_TRUE(testsupport::writeFile(input, bytes));
        const std::shared_ptr<rip::PropCondition> condition =
            rip::ClassUtil::getConditionControlerInstance(PRINTER, 0)->getProperty(L("Roll"));
        EXPECT_TRUE(condition);
        cmn::STRING key;
        EXPECT_TRUE(condition && store().createJob(PRINTER, input, key, *condition, copy)) << fileName.toStdString();
        return key.getString();
    }

    QString layoutOf(const QString& key) { return store().getJobDir(key)->getLayoutDir(); }
    QString jobFolder(const QString& key) const { return i_env->getOrgDir_(0) + key; }

    // n jobs in one layout ("job1.ps" ...); their keys (the layout's is the first job's).
    QStringList layoutOfJobs(int n)
    {
        QStringList keys;
        for (int i = 1; i <= n; ++i)
            keys << newJob(QStringLiteral("job%1.ps").arg(i));
        const QString layout = layoutOf(keys[0]);
        const std::shared_ptr<rip::LayoutDir> dir = store().getLayoutDir(layout);
        for (int i = 1; i < n; ++i) {
            // The job moves into the layout, and the layout document places it.
            EXPECT_TRUE(store().compositeJob(keys[i], layout));
            dir->getLayoutParam()->addJob(keys[i]);
        }
        EXPECT_TRUE(dir->saveLayoutParam());
        return keys;
    }

    // Changes and writes a job's edit document / its layout's print document.
    void editJob(const QString& key, const std::function<void(rip::XmlEdit&)>& change)
    {
        const std::shared_ptr<rip::JobDir> job = store().getJobDir(key);
        const std::shared_ptr<rip::XmlEdit> edit = job->getEditParam();
        ASSERT_TRUE(edit);
        change(*edit);
        ASSERT_TRUE(job->saveEditParam());
    }
    void editPrint(const QString& key, const std::function<void(rip::XmlPrint&)>& change)
    {
        const std::shared_ptr<rip::LayoutDir> layout = store().getLayoutDir(layoutOf(key));
        const std::shared_ptr<rip::XmlPrint> print = layout->getPrintParam();
        ASSERT_TRUE(print);
        change(*print);
        ASSERT_TRUE(layout->savePrintParam());
    }

    // A backup of the jobs into the folder "archives"; the archive's path.
    QString backup(const QStringList& keys, const QString& name = L("Jobs.qnaj3"), bool ripData = false,
                   bool deleteAfter = false, bool* result = nullptr)
    {
        const QString archive = i_root + L("/archives/") + name;
        EXPECT_TRUE(QDir().mkpath(i_root + L("/archives")));
        const bool ok = rip::BackupProcessor::getInstance().backupJob(keys, archive, i_env->queryTmpDir_() + name,
                                                                       ripData, deleteAfter);
        if (result != nullptr)
            *result = ok;
        return archive;
    }

    // Extracts an archive, lets edit change the tree and writes it again under another name
    // (the entries of every top folder, relative to the tree).
    QString rewrite(const QString& archive, const QString& name, const std::function<void(const QString& tree)>& edit)
    {
        const QString tree = i_root + L("/rewrite/") + name;
        EXPECT_TRUE(rip::ZipUtil::extractArchive(archive, tree, {}, 1, nullptr, rip::IgnoreExceptionHandler::getInstance()));
        edit(tree);
        const QString target = i_root + L("/archives/") + name;
        auto out = rip::ZipUtil::openOutputStream(target, rip::IgnoreExceptionHandler::getInstance());
        EXPECT_TRUE(out);
        cmn::LONG added;
        for (const QString& top : QDir(tree).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
            EXPECT_TRUE(rip::ZipUtil::addOutputStream(*out, tree + QLatin1Char('/') + top, tree, added,
                                                      rip::IgnoreExceptionHandler::getInstance()));
        EXPECT_TRUE(rip::ZipUtil::closeOutputStream(*out, rip::IgnoreExceptionHandler::getInstance()));
        return target;
    }

    bool restore(const QStringList& archives, bool ripData = false)
    {
        return rip::RestoreProcessor::getInstance().restoreJob(PRINTER, archives, ripData);
    }

    // Names in the archive, in order.
    static QStringList entries(const QString& archive) { return ziptest::listNames(archive); }
    static QStringList entriesBelow(const QString& archive, const QString& prefix)
    {
        QStringList out;
        for (const QString& e : entries(archive))
            if (e.startsWith(prefix))
                out << e;
        return out;
    }

    RecordingWindow win;
    std::shared_ptr<RecordingTabler> tabler;
};

} // namespace backuptest
