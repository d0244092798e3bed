#pragma once

#include "rip/properties/documents/SettingsTestSupport.h"
#include "rip/hot/SpoolRecorder.h"
#include "support/TestSupport.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/hot/HotFolderObserver.h"
#include "rip/hot/HotMessageQueue.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/MainWindow.h"
#include "rip/io/FileOperation.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/stat/AppStat.h"
#include "rip/stat/DiskStatControler.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <QDeadlineTimer>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

// The base controller with printer queues that always install and remove.
class PlainHotControler final : public rip::AbHotControler
{
public:
    bool _addPrinter(qint32) override { return true; }
    bool _removePrinter(qint32 hotNo) override
    {
        _stopFolder(hotNo);
        return true;
    }
};

// A temporary installation with its hot-folder root, the shipped message texts, a main window
// to show messages to (the core never touches the window object itself), a recording spool
// step and a controller (PlainHotControler unless a test makes another).
class HotTest : public SettingsTest
{
protected:
    // The wait before the first file in tests that do not measure it.
    static constexpr int FAST_DELAY = 300;
    // The settle interval in tests that do not measure it: shorter than the wait before the
    // first file, so one pass takes a file that was complete when it began.
    static constexpr int FAST_SETTLE = 100;

    static void SetUpTestSuite()
    {
        static QTemporaryDir platform;
        qputenv("TOVRA_PLATFORM_DIR", platform.path().toLocal8Bit());
    }

    void SetUp() override
    {
        SettingsTest::SetUp();
        i_env->setDefaults();
        ASSERT_TRUE(QDir().mkpath(i_env->queryHotRootDir()));
        ASSERT_TRUE(QDir().mkpath(i_env->getJobRootDirectory_()));
        rip::FoundationEnv::setLocalizeDir(testsupport::sourceDir() + QStringLiteral("/resources/localize/"));
        rip::MsgLocalizer::disposeInstance();
        i_presenter = std::make_shared<rip::ScriptedMsgPresenter>();
        i_oldPresenter = rip::MsgIssue::setPresenter(i_presenter);
        static char mainWindow;
        rip::MainWindow::setWindow(reinterpret_cast<rip::AbMainWindow*>(&mainWindow), nullptr);
        rip::AppStat& stat = rip::AppStat::getInstance();
        stat.setFinalizing(false);
        stat.setJobRestoring(false);
        stat.setOutOfMemory(false);
        rip::DiskStatControler::disposeInstance();
        rip::HotFolderObserver::setFirstMoveDelay(FAST_DELAY);
        rip::HotFolderObserver::setSettleInterval(FAST_SETTLE);
        i_rec = std::make_shared<SpoolRecorder>(i_dir.filePath("jobs"));
        auto rec = i_rec;
        rip::HotFolderObserver::setSpoolStep(
            [rec](qint32 printerNo, const QString& path, qint32 method, const QString& condition, bool forceCopy) {
                return rec->spool(printerNo, path, method, condition, forceCopy);
            });
        rip::ClassUtil::setHotControlerSource([this] { return i_ctlr.get(); });
    }

    void TearDown() override
    {
        // A watcher the test made looks at its folder again by itself while a file there is
        // held or unsettled; stopped (which waits for its running pass), it takes nothing into
        // a later test.
        for (const std::weak_ptr<rip::HotFolderObserver>& made : std::as_const(i_made))
            if (const auto obs = made.lock())
                obs->setStop();
        i_made.clear();
        if (i_ctlr)
            i_ctlr->stopAllFolder();
        i_ctlr.reset();
        rip::HotMessageQueue::flush(5000);
        rip::ClassUtil::setHotControlerSource({});
        rip::HotFolderObserver::setSpoolStep({});
        rip::HotFolderObserver::setFirstMoveDelay(0);
        rip::HotFolderObserver::setSettleInterval(-1);
        rip::AppStat::getInstance().setFinalizing(false);
        rip::MainWindow::setWindow(nullptr, nullptr);
        rip::MsgIssue::setPresenter(i_oldPresenter);
        rip::MsgLocalizer::disposeInstance();
        rip::FoundationEnv::resetOverrides();
        rip::DiskStatControler::disposeInstance();
        SettingsTest::TearDown();
    }

    // The controller made now (it finds the settings files of the environment folder).
    virtual void makeControler() { i_ctlr = std::make_unique<PlainHotControler>(); }

    rip::AbHotControler& ctlr()
    {
        if (!i_ctlr)
            makeControler();
        return *i_ctlr;
    }

    // A new hot folder bound to a condition; watched at once unless watching is off.
    qint32 addHot(const QString& condition = QStringLiteral("Posters"), qint32 method = 0, qint32 printerNo = 1)
    {
        const std::optional<qint32> n = method == 3 ? ctlr().getNewVxlPort() : ctlr().getNewPort();
        EXPECT_TRUE(n.has_value());
        EXPECT_TRUE(ctlr().addFolder(printerNo, *n, method, condition, condition));
        return *n;
    }

    QString hotDir(const QString& condition = QStringLiteral("Posters")) const
    {
        return i_env->queryHotRootDir_() + condition;
    }

    // Puts a complete file into the folder at once (written beside it, then renamed in).
    void drop(const QString& name, const QByteArray& bytes = QByteArrayLiteral("%!PS\nshowpage\n"),
              const QString& condition = QStringLiteral("Posters"))
    {
        const QString tmp = i_dir.filePath(QStringLiteral("drop.tmp"));
        ASSERT_TRUE(testsupport::writeFile(tmp, bytes));
        ASSERT_TRUE(QFile::rename(tmp, hotDir(condition) + QLatin1Char('/') + name));
    }

    bool inHot(const QString& name, const QString& condition = QStringLiteral("Posters")) const
    {
        return QFileInfo::exists(hotDir(condition) + QLatin1Char('/') + name)
            || QFileInfo(hotDir(condition) + QLatin1Char('/') + name).isSymLink();
    }

    // A watcher of the folder that no watch calls back: tests run its passes themselves.
    std::shared_ptr<rip::HotFolderObserver> observer(qint32 hotNo)
    {
        auto obs = std::make_shared<rip::HotFolderObserver>(1, hotNo);
        i_made.append(obs);
        return obs;
    }

    // Sets a file's modification time to msec before now.
    static void age(const QString& path, qint64 msec)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addMSecs(-msec), QFileDevice::FileModificationTime));
    }

    // The texts shown so far of one kind (all messages are delivered first).
    QStringList shown(rip::MsgKind kind)
    {
        rip::HotMessageQueue::flush(5000);
        QStringList out;
        for (const auto& e : i_presenter->messages()) {
            if (e.kind == kind)
                out << e.text;
        }
        return out;
    }

    // Forgets what was shown so far (the watchers' messages included).
    void clearMessages()
    {
        rip::HotMessageQueue::flush(5000);
        i_presenter->clear();
    }

    static QString msg(const char* key, const QString& a)
    {
        return rip::MsgLocalizer::getInstance().getFormatString(QString::fromLatin1(key), a);
    }

    std::shared_ptr<rip::ScriptedMsgPresenter> i_presenter;
    std::shared_ptr<rip::IfMsgPresenter> i_oldPresenter;
    std::shared_ptr<SpoolRecorder> i_rec;
    std::unique_ptr<rip::AbHotControler> i_ctlr;
    QList<std::weak_ptr<rip::HotFolderObserver>> i_made;
};
