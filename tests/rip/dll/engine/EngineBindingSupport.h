#pragma once

// A temporary installation for the bindings that drive the RIP engine: the engine program in
// its engine folder, the profile folder the build made, a job folder with its work folder, a
// folder beside the job that nothing may touch, the job's log, the warnings the operator is
// shown, and a request that records the progress it is told.

#include "../../../platform/engine/EngineTestSupport.h"
#include "platform/include/KivEngine.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/IfProgressObserver.h"
#include "support/BindingTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <functional>
#include <thread>

namespace enginebinding {

// A request as the pipeline has one: what the binding passes on, in order.
class RecordingObserver final : public rip::IfProgressObserver
{
public:
    void notifyCancelDetected() override { add(QStringLiteral("cancel")); }
    void notifyCutDataPercentChanged(int v) override { add(QStringLiteral("cut %1").arg(v)); }
    void notifyPageChanged(int v) override { add(QStringLiteral("page %1").arg(v)); }
    void notifyPercentChanged(int v) override { add(QStringLiteral("percent %1").arg(v)); }
    void notifyPhaseChanged(int v) override { add(QStringLiteral("phase %1").arg(v)); }
    void notifyReadPercentChanged(int v) override { add(QStringLiteral("read %1").arg(v)); }
    QStringList calls() const
    {
        QMutexLocker lock(&i_lock);
        return i_calls;
    }
    bool saw(const QString& call) const { return calls().contains(call); }

private:
    void add(const QString& c)
    {
        QMutexLocker lock(&i_lock);
        i_calls << c;
    }
    mutable QMutex i_lock;
    QStringList i_calls;
};

// What the bindings of the engine need beside an installation (Base: a fixture with i_dir, the
// installation folder, and i_env, its environment document).
template <class Base>
class EngineBinding : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        rip::FoundationEnv::setLocalizeDir(testsupport::sourceDir() + QStringLiteral("/resources/localize/"));
        rip::MsgLocalizer::disposeInstance();
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Kiv"))));
        ASSERT_TRUE(QFile::link(testsupport::binDir() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM),
                                path(QStringLiteral("Kiv/")) + QLatin1String(platform::KIV_ENGINE_PROGRAM)));
        ASSERT_TRUE(QFile::link(testsupport::profileDataDir(), path(QStringLiteral("Profile"))));
        setJobDir(path(QStringLiteral("Jobs/Org/Cl/20240101_120000_000")));
        ASSERT_TRUE(QDir().mkpath(outsideDir()));
        ASSERT_TRUE(testsupport::writeFile(outsideDir() + QStringLiteral("/sentinel.txt"), "keep me"));
        i_log = testsupport::RecordingLog::make(QStringLiteral("engine"));
        rip::AbRipNativeParent::setMainWindowSink([this](rip::AbRipNativeParent::ShowKind kind, const QString& text) {
            QMutexLocker lock(&i_lockShown);
            if (kind == rip::AbRipNativeParent::ShowKind::Warning)
                i_shown << text;
            return true;
        });
    }

    void TearDown() override
    {
        rip::AbRipNativeParent::setMainWindowSink({});
        rip::AbRipNativeParent::setWorkSpaceChecker({});
        rip::MsgLocalizer::disposeInstance();
        Base::TearDown();
    }

    QString root() const { return this->i_dir.path(); }
    QString path(const QString& relative) const { return this->i_dir.filePath(relative); }

    // The job folder the tests work in (its work folder is made).
    void setJobDir(const QString& dir)
    {
        i_sJobDir = dir;
        EXPECT_TRUE(QDir().mkpath(workDir()));
    }
    QString jobDir() const { return i_sJobDir; }
    QString workDir() const { return jobDir() + QStringLiteral("/wrk"); }
    QString jobFile(const QString& name) const { return jobDir() + QLatin1Char('/') + name; }
    QString outsideDir() const { return path(QStringLiteral("outside")); }

    QString writeInput(const QString& name, const QByteArray& bytes)
    {
        const QString p = jobFile(name);
        EXPECT_TRUE(testsupport::writeFile(p, bytes));
        return p;
    }

    // The warnings the operator was shown.
    QStringList shown() const
    {
        QMutexLocker lock(&i_lockShown);
        return i_shown;
    }
    QString lastShown() const { return shown().isEmpty() ? QString() : shown().last(); }

    // Every file below the installation but the job folder, with size and time.
    QMap<QString, QString> outsideState() const
    {
        QMap<QString, QString> out;
        QDirIterator it(root(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (p.startsWith(jobDir()))
                continue;
            const QFileInfo fi(p);
            out.insert(p, QStringLiteral("%1 %2").arg(fi.size()).arg(fi.lastModified().toMSecsSinceEpoch()));
        }
        out.insert(QStringLiteral("sentinel"), QString::fromUtf8(testsupport::readFile(outsideDir() + QStringLiteral("/sentinel.txt"))));
        return out;
    }

    // Runs op; after delayMs another thread cancels the binding. Answers the status and the
    // milliseconds from the cancel to the end of the operation.
    template <class Binding>
    std::pair<int, qint64> cancelAfter(Binding& binding, int delayMs, const std::function<int()>& op)
    {
        std::atomic<qint64> cancelledAt{0};
        QElapsedTimer clock;
        clock.start();
        std::thread canceller([&] {
            QThread::msleep(static_cast<unsigned long>(delayMs));
            QMutexLocker lock(&binding.monitor());
            binding.indicateCancel();
            cancelledAt = clock.elapsed();
        });
        const int status = op();
        const qint64 end = clock.elapsed();
        canceller.join();
        return {status, end - cancelledAt.load()};
    }

    // Binds the binding to the test's request and starts its progress, as a request does.
    template <class Binding>
    void start(Binding& binding)
    {
        binding.setProgressObserver(&i_observer);
        QMutexLocker lock(&binding.monitor());
        binding.startProgress();
    }

    QString i_sJobDir;
    testsupport::RecordingLog i_log;
    RecordingObserver i_observer;
    mutable QMutex i_lockShown;
    QStringList i_shown;
};

using EngineBindingTest = EngineBinding<testsupport::InstallationFixture>;

// A page of w x h points filled with one CMYK colour and a patch of another at (x, y, size).
inline QByteArray patchPage(double w, double h, const QString& ground, const QString& patch, double x, double y, double size)
{
    return enginetest::postScript(w, h, {QStringLiteral("%1 setcmykcolor 0 0 %2 %3 rectfill %4 setcmykcolor %5 %6 %7 %7 rectfill")
                                             .arg(ground).arg(w).arg(h).arg(patch).arg(x).arg(y).arg(size)});
}

// A PostScript file that keeps the interpreter busy for about the given seconds (and stops
// at the wall limit of the engine when nobody stops it first).
inline QByteArray slowPage(int seconds)
{
    return QStringLiteral("%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                          "usertime %1 add { dup usertime lt { exit } if } loop pop\n"
                          "0 0 0 1 setcmykcolor 0 0 72 72 rectfill showpage\n%%EOF\n")
        .arg(seconds * 1000)
        .toLatin1();
}

} // namespace enginebinding
