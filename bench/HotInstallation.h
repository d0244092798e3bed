#pragma once

// A temporary installation for the benchmarks of the hot folders: its environment document,
// a hot-folder controller whose printer queues always install, quiet messages, a spool step of
// the benchmark's own and a 1 ms wait before the first file of a pass, which also covers the
// settle interval (1 ms here).

#include "rip/hot/AbHotControler.h"
#include "rip/hot/HotFolderObserver.h"
#include "rip/instance/ClassUtil.h"
#include "rip/notification/IfMsgPresenter.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/XmlEnv.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

class BenchQuietPresenter final : public rip::IfMsgPresenter
{
public:
    void showMessage(QWidget*, const QString&, rip::MsgKind, const QString&) override {}
    int showConfirm(QWidget*, const QString&, rip::MsgKind, const QString&) override { return 1; }
};

class BenchHotControler final : public rip::AbHotControler
{
public:
    bool _addPrinter(qint32) override { return true; }
    bool _removePrinter(qint32) override { return true; }
};

struct HotInstallation
{
    QTemporaryDir dir;
    std::unique_ptr<rip::XmlEnv> env;
    std::unique_ptr<BenchHotControler> hot;
    QString hotDir;
    int folders = 0;

    explicit HotInstallation(rip::HotFolderObserver::SpoolStep step)
    {
        qputenv("TOVRA_PLATFORM_DIR", dir.filePath(QStringLiteral("platform")).toLocal8Bit());
        for (const char* sub : {"install/Env", "install/Log", "install/Tmp", "install/Hot"})
            QDir().mkpath(dir.filePath(QString::fromLatin1(sub)));
        rip::MsgIssue::setPresenter(std::make_shared<BenchQuietPresenter>());
        const QString root = dir.filePath(QStringLiteral("install"));
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        env = std::make_unique<rip::XmlEnv>();
        env->setDefaults();
        env->setDiskKeepGb(0);
        hot = std::make_unique<BenchHotControler>();
        rip::ClassUtil::setHotControlerSource([this] { return hot.get(); });
        rip::HotFolderObserver::setSpoolStep(std::move(step));
        rip::HotFolderObserver::setFirstMoveDelay(1);
        rip::HotFolderObserver::setSettleInterval(1);
    }

    // A new watched folder for one run.
    void newFolder()
    {
        const QString name = QStringLiteral("Run%1").arg(++folders);
        hot->addFolder(1, folders, 0, name, name);
        hotDir = env->queryHotRootDir_() + name;
        QThread::msleep(300);
    }
};
