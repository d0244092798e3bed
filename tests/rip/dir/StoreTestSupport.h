#pragma once

// The surroundings of the job stores in the tests: the job documents' installation and
// printers (JobDocsTest), the stores made afresh for every test, a clock the test can stop,
// the operator's messages recorded (with an action a test can run when one is shown), a hot
// folder and a print condition of the roll printer.

#include "rip/dir/AbDirControler.h"
#include "rip/dir/ApDirControler.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/IfJobTabler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dir/RpDirControler.h"
#include "rip/dir/VxDirControler.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/properties/jobdocs/JobDocsTestSupport.h"
#include "rip/stat/AppStat.h"

#include "cmn/lang/STRING.h"
#include "cmn/time/TimeCalc.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

#include <functional>
#include <memory>

namespace storetest {

using jobdocs::ROLL;

// Records every message and question; runs the action (when set) for each message before it
// returns; answers questions No.
class ActingPresenter final : public rip::IfMsgPresenter {
public:
    struct Shown {
        rip::MsgKind kind;
        QString text;
    };

    void showMessage(QWidget*, const QString& text, rip::MsgKind kind, const QString&) override
    {
        std::function<void(const QString&)> act;
        {
            QMutexLocker lock(&i_lock);
            i_shown.append({kind, text});
            act = action;
        }
        if (act)
            act(text);
    }
    int showConfirm(QWidget*, const QString& text, rip::MsgKind kind, const QString&) override
    {
        QMutexLocker lock(&i_lock);
        i_asked.append({kind, text});
        return 1;
    }
    QList<Shown> shown() const
    {
        QMutexLocker lock(&i_lock);
        return i_shown;
    }
    QList<Shown> asked() const
    {
        QMutexLocker lock(&i_lock);
        return i_asked;
    }
    // Whether a message of the key was shown (its text up to the first placeholder).
    bool wasShown(const char* key, rip::MsgKind kind) const
    {
        const QString text = rip::MsgLocalizer::getInstance().getString(QString::fromLatin1(key));
        const QString head = text.left(text.indexOf(QLatin1Char('{')));
        for (const Shown& s : shown())
            if (s.kind == kind && s.text.startsWith(head))
                return true;
        return false;
    }

    std::function<void(const QString&)> action;

private:
    mutable QMutex i_lock;
    QList<Shown> i_shown;
    QList<Shown> i_asked;
};

class StoreTest : public jobdocs::JobDocsTest {
protected:
    void SetUp() override
    {
        JobDocsTest::SetUp();
        i_env->setJobRootDirectory(path(QStringLiteral("Jobs")));
        disposeStores();
        presenter = std::make_shared<ActingPresenter>();
        i_oldPresenter = rip::MsgIssue::setPresenter(presenter);
        ASSERT_TRUE(QDir().mkpath(hotDir()));
    }

    void TearDown() override
    {
        disposeStores();
        rip::AbDirControler::setClockSource({});
        rip::AbDirControler::setJobTabler(nullptr);
        rip::AppStat::getInstance().setCoreDesc(QString());
        rip::MsgIssue::setPresenter(i_oldPresenter);
        JobDocsTest::TearDown();
    }

    static void disposeStores()
    {
        rip::ClDirControler::disposeInstance();
        rip::ApDirControler::disposeInstance();
        rip::RpDirControler::disposeInstance();
        rip::VxDirControler::disposeInstance();
    }

    // Every key is taken at this instant (the clock stands still).
    static void stopClock(const QDateTime& at)
    {
        rip::AbDirControler::setClockSource([at] { return at; });
    }

    QString hotRoot() const { return i_env->queryHotRootDir(); }
    QString hotDir() const { return hotRoot() + QStringLiteral("/Poster"); }
    QString jobPath(int method, const QString& key) const { return i_env->getOrgDir_(method) + key; }
    QString layoutPath(int method, const QString& key) const { return i_env->getLayoutDir_(method) + key; }

    // A file of the given content in the hot folder, or anywhere below the test folder.
    QString hotFile(const QString& name, const QByteArray& bytes = "%!PS\n")
    {
        const QString p = hotDir() + QLatin1Char('/') + name;
        EXPECT_TRUE(write(p, bytes));
        return p;
    }
    QString outsideFile(const QString& name, const QByteArray& bytes = "%!PS\n")
    {
        const QString p = path(QStringLiteral("outside/") + name);
        EXPECT_TRUE(write(p, bytes));
        return p;
    }

    // The roll printer's print condition with its four documents (in memory).
    rip::PropCondition& condition()
    {
        if (!i_cond) {
            i_cond = std::make_shared<rip::PropCondition>(ROLL, path(QStringLiteral("cond/Poster")), false);
            EXPECT_TRUE(i_cond->createSpoolInfo() && i_cond->createEditParam() && i_cond->createPrintParam()
                        && i_cond->createAreaParam());
        }
        return *i_cond;
    }

    // A new job of an editable store from the condition; the key, or a null text.
    QString create(rip::AbEditableDirControler& store, const QString& input, bool copy = false)
    {
        cmn::STRING key;
        return store.createJob(ROLL, input, key, condition(), copy) ? key.getString() : QString();
    }

    // Joins the jobs into the first one's layout as a group of the kind.
    static void groupJobs(rip::AbEditableDirControler& store, const QStringList& jobs, int kind)
    {
        const std::shared_ptr<rip::JobDir> first = store.getJobDir(jobs.first());
        const std::shared_ptr<rip::LayoutDir> layout = store.getLayoutDir(first->getLayoutDir());
        QList<rip::PositionJob> positions;
        for (const QString& key : jobs) {
            positions.append(rip::PositionJob(key));
            const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
            job->setLayoutDir(first->getLayoutDir());
            ASSERT_TRUE(job->savePropDir());
        }
        layout->getLayoutParam()->setPositions(positions);
        layout->getLayoutParam()->setGroupKind(kind);
        ASSERT_TRUE(layout->saveLayoutParam());
    }

    // The previews a finished spool leaves in a job folder of the colour method.
    static void addPreviews(rip::JobDir& job, int pages)
    {
        const std::shared_ptr<rip::XmlSpool> spool = job.getSpoolInfo();
        spool->setPages(pages);
        ASSERT_TRUE(job.saveSpoolInfo());
        for (int page = 1; page <= pages; ++page) {
            ASSERT_TRUE(write(job.getDir() + QLatin1Char('/') + spool->queryJpegFileName(page), "jpeg"));
            ASSERT_TRUE(write(job.getDir() + QLatin1Char('/') + spool->queryThumbnailFileName(page), "jpeg"));
        }
    }

    // The file names below a folder, relative to it, sorted.
    static QStringList tree(const QString& folder)
    {
        QStringList names;
        QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            names.append(it.next().mid(folder.size() + 1));
        names.sort();
        return names;
    }

    std::shared_ptr<ActingPresenter> presenter;

private:
    std::shared_ptr<rip::IfMsgPresenter> i_oldPresenter;
    std::shared_ptr<rip::PropCondition> i_cond;
};

} // namespace storetest
