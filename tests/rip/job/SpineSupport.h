#pragma once

// Fakes of the job pipeline's spine: a recorder of what happened in which order, requests
// whose outcome and timing a test scripts, a structure that records its notifications, a
// builder that hands out prepared structures, and a fixture that gives every test a fresh
// channeler with fast polling.

#include "cmn/util/OrderedSemaphore.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/instance/ClassUtil.h"
#include "rip/job/AbJobBuilder.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/AbMethodRequest.h"
#include "rip/job/AbNativeRequest.h"
#include "rip/job/HeadlessJobList.h"
#include "rip/job/IfProgressRow.h"
#include "rip/job/IfJobMessageSink.h"
#include "rip/job/JobControler.h"
#include "rip/job/JobSinks.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/logging/LogCapture.h"
#include "rip/stat/AppStat.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace spine {

// Waits until the condition holds; false after the time-out (generous: the machine may be busy).
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(5);
    }
    return true;
}

// Lines in the order they happened, from any thread.
class Recorder
{
public:
    void add(const QString& line)
    {
        QMutexLocker guard(&i_lock);
        i_lines.append(line);
    }
    QStringList lines() const
    {
        QMutexLocker guard(&i_lock);
        return i_lines;
    }
    qsizetype indexOf(const QString& line) const { return lines().indexOf(line); }
    bool has(const QString& line) const { return lines().contains(line); }

private:
    mutable QMutex i_lock;
    QStringList i_lines;
};

// A door a request waits at until the test opens it.
class Gate
{
public:
    void open()
    {
        std::lock_guard guard(i_lock);
        i_bOpen = true;
        i_cond.notify_all();
    }
    // Waits until open or until the request is cancelled; true when opened.
    bool pass(const std::function<bool()>& cancelled)
    {
        std::unique_lock guard(i_lock);
        ++i_nWaiting;
        while (!i_bOpen && !(cancelled && cancelled()))
            i_cond.wait_for(guard, std::chrono::milliseconds(5));
        --i_nWaiting;
        return i_bOpen;
    }
    bool hasWaiter() const
    {
        std::lock_guard guard(i_lock);
        return i_nWaiting > 0;
    }

private:
    mutable std::mutex i_lock;
    std::condition_variable i_cond;
    bool i_bOpen = false;
    int i_nWaiting = 0;
};

// A binding of no library: it only keeps the cancel flag the request passes on.
class FakeBinding final : public rip::AbRipNativeParent
{
public:
    std::atomic<int> starts{0};
};

// What a fake request does when it runs.
struct Script
{
    int result = 0;
    std::shared_ptr<Gate> gate;          // waits here (inside the step) until opened or cancelled
    std::shared_ptr<Gate> beforeStart;   // waits here before _setStart (the worker's gap)
    int holdMs = 0;                      // stays busy this long
    std::function<void()> during;        // runs inside the step
    QList<std::shared_ptr<rip::IfProgressRow>> rows; // its progress rows
    QString progressKey;                 // the key they are filed under
};

// A step that waits at the gate.
inline Script gated(std::shared_ptr<Gate> gate)
{
    Script script;
    script.gate = std::move(gate);
    return script;
}

// What every scripted request answers besides the request operations.
class Named
{
public:
    virtual ~Named() = default;
    virtual QString name() const = 0;
};

// A request of a chosen kind whose step follows its script: Base is the request class it
// stands for (an engine request, a RIP or print request of a job or layout), built with the
// base's own arguments after the script.
template <class Base>
class Scripted : public Base, public Named
{
public:
    template <class... A>
    Scripted(const QString& name, rip::MethodKind kind, std::shared_ptr<Recorder> recorder, Script script, A&&... args)
        : Base(std::forward<A>(args)...)
        , i_sName(name)
        , i_kind(kind)
        , i_rec(std::move(recorder))
        , i_script(std::move(script))
        , i_binding(std::static_pointer_cast<FakeBinding>(this->getNativeBinding()))
    {
        this->i_ctntPrgrs_a = i_script.rows;
    }

    rip::MethodKind getMethodKind() const override { return i_kind; }
    QString _getProgressKey() const override { return i_script.progressKey; }
    QString name() const override { return i_sName; }
    void markPrinting(bool prints) { this->i_bReqPrint = prints; }

    int execute() override
    {
        ++executions;
        if (i_script.beforeStart)
            i_script.beforeStart->pass({});
        if (!this->_setStart()) {
            i_rec->add(QStringLiteral("refused ") + i_sName);
            return rip::AbMethodRequest::METHOD_CANCEL;
        }
        i_rec->add(QStringLiteral("run ") + i_sName);
        engineRan = true;
        int result = i_script.result;
        if (i_script.during)
            i_script.during();
        if (i_script.holdMs > 0)
            QThread::msleep(static_cast<unsigned long>(i_script.holdMs));
        if (i_script.gate && !i_script.gate->pass([this] { return i_binding->isCancel(); }))
            result = rip::AbMethodRequest::METHOD_CANCEL;
        sawBindingCancel = i_binding->isCancel();
        i_rec->add(QStringLiteral("done ") + i_sName);
        this->_setFinish(result);
        return result;
    }

    std::shared_ptr<FakeBinding> binding() const { return i_binding; }

    std::atomic<int> executions{0};
    std::atomic<bool> engineRan{false};
    std::atomic<bool> sawBindingCancel{false};

private:
    QString i_sName;
    rip::MethodKind i_kind;
    std::shared_ptr<Recorder> i_rec;
    Script i_script;
    std::shared_ptr<FakeBinding> i_binding;
};

// An engine request of a chosen kind.
class FakeRequest final : public Scripted<rip::AbNativeRequest>
{
public:
    FakeRequest(const QString& name, rip::MethodKind kind, int printerNo,
                const std::shared_ptr<rip::AbJobStructure>& structure,
                std::shared_ptr<rip::AbMethodRequest> previous, std::shared_ptr<Recorder> recorder,
                Script script = {}, bool prints = false)
        : Scripted(name, kind, std::move(recorder), std::move(script), printerNo, structure, std::move(previous),
                   std::make_shared<FakeBinding>())
    {
        markPrinting(prints);
    }
};

// A program-side request (not an engine request): it runs on the shared local channel.
class FakeLocalRequest final : public rip::AbMethodRequest
{
public:
    FakeLocalRequest(const QString& name, const std::shared_ptr<rip::AbJobStructure>& structure,
                     std::shared_ptr<rip::AbMethodRequest> previous, std::shared_ptr<Recorder> recorder,
                     int result = 0)
        : AbMethodRequest(1, structure, std::move(previous))
        , i_sName(name)
        , i_rec(std::move(recorder))
        , i_nResult(result)
    {
    }
    int execute() override
    {
        if (!_setStart())
            return METHOD_CANCEL;
        i_rec->add(QStringLiteral("run ") + i_sName);
        _setFinish(i_nResult);
        return i_nResult;
    }

private:
    QString i_sName;
    std::shared_ptr<Recorder> i_rec;
    int i_nResult;
};

// A structure that records its notifications: "start <req>", "end <req> <code>", "removed",
// "result <code>".
class FakeStructure final : public rip::AbJobStructure
{
public:
    FakeStructure(int printerNo, std::shared_ptr<Recorder> recorder, const QString& name = QString())
        : AbJobStructure(printerNo, QDateTime())
        , i_rec(std::move(recorder))
        , i_sName(name)
    {
    }

    bool cancelMethods() override
    {
        if (_isDisposed())
            return false;
        return _cancelMethods();
    }

    // Adds a request of the kind chained to the last one added (none for the first).
    std::shared_ptr<FakeRequest> add(const QString& name, rip::MethodKind kind, Script script = {},
                                     bool prints = false, bool chained = true)
    {
        const QList<std::shared_ptr<rip::AbMethodRequest>> methods = getMethods();
        std::shared_ptr<rip::AbMethodRequest> prev = chained && !methods.isEmpty() ? methods.last() : nullptr;
        auto request = std::make_shared<FakeRequest>(name, kind, getPrinterNo(), shared_from_this(), prev, i_rec,
                                                     std::move(script), prints);
        addMethod(request);
        return request;
    }

    QString name() const { return i_sName; }

protected:
    bool _startHook(rip::AbMethodRequest& request) override
    {
        i_rec->add(QStringLiteral("start ") + nameOf(request));
        return true;
    }
    bool _finishHook(rip::AbMethodRequest& request) override
    {
        i_rec->add(QStringLiteral("finish ") + nameOf(request));
        return true;
    }
    void _endProcess(int result, rip::AbMethodRequest& request) override
    {
        i_rec->add(QStringLiteral("result %1 %2 %3").arg(i_sName).arg(result).arg(nameOf(request)));
        AbJobStructure::_endProcess(result, request);
    }
    void _removed() override
    {
        i_rec->add(QStringLiteral("removed ") + i_sName);
        _removeJob();
        _reportEnd();
    }

private:
    static QString nameOf(rip::AbMethodRequest& request)
    {
        if (auto* named = dynamic_cast<Named*>(&request))
            return named->name();
        return QStringLiteral("?");
    }

    std::shared_ptr<Recorder> i_rec;
    QString i_sName;
};

// A message sink that keeps the keys shown.
class RecordingMessageSink final : public rip::IfJobMessageSink
{
public:
    void showJobMessage(Kind kind, const QString& key, const QVariantList& args, const QString&) override
    {
        QMutexLocker guard(&i_lock);
        QStringList parts{key};
        for (const QVariant& a : args)
            parts << a.toString();
        i_lines.append((kind == Kind::Warning ? QStringLiteral("W ") : QStringLiteral("I ")) + parts.join(QLatin1Char('|')));
        i_keys.append(key);
    }
    QStringList keys() const
    {
        QMutexLocker guard(&i_lock);
        return i_keys;
    }
    QStringList lines() const
    {
        QMutexLocker guard(&i_lock);
        return i_lines;
    }
    void clear()
    {
        QMutexLocker guard(&i_lock);
        i_keys.clear();
        i_lines.clear();
    }

private:
    mutable QMutex i_lock;
    QStringList i_keys;
    QStringList i_lines;
};

// A builder whose every build hands out the next prepared structure (and counts the builds).
class QueueBuilder final : public rip::AbJobBuilder
{
public:
    QList<Structure> prepared;
    std::atomic<int> builds{0};

    Structure buildColorPagesPrintOnly(const Layout&, int, const Key&) override { return next(); }
    Structure buildColorRipOnly(const Job&, const Layout&, const Key&) override { return next(); }
    // The spool build: the test's function, else the next prepared structure.
    Structure buildSpool(int printerNo, const Job& job, const Key& key) override
    {
        return spool ? spool(printerNo, job, key) : next();
    }
    std::function<Structure(int, const Job&, const Key&)> spool;
    // The tile RIP-and-print builds record which of them was asked (on the test's thread).
    Structure buildTileRIPnPrint(const Job&, const Layout&, int, const Key&) override
    {
        called.append(QStringLiteral("buildTileRIPnPrint"));
        return next();
    }
    Structure buildTileRIPnPrintOptimize(const Job&, const Layout&, int, const Key&) override
    {
        called.append(QStringLiteral("buildTileRIPnPrintOptimize"));
        return next();
    }
    QStringList called;

private:
    Structure next()
    {
        ++builds;
        return prepared.isEmpty() ? nullptr : prepared.takeFirst();
    }
};

// A fresh controller and channeler per test: permits as given, 20 ms between attempts at a
// permit or the first-print turn, the threading level of i_nThreading. Base is the fixture it
// builds on (the plain test, or one that also makes an installation).
template <class Base>
class SpineFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        i_rec = std::make_shared<Recorder>();
        i_msgs = std::make_shared<RecordingMessageSink>();
        i_list = std::make_shared<rip::HeadlessJobList>();
        i_oldMsgs = rip::JobSinks::setMessageSink(i_msgs);
        i_oldList = rip::JobSinks::setJobListSink(i_list);
        configure(1, 1, 1);
        rip::ClassUtil::setJobBuilderSource([this] { return &i_builder; });
        rip::AppStat::getInstance().setFinalizing(false);
    }

    void TearDown() override
    {
        rip::JobControler::getInstance().cancelAllJobs();
        rip::KivJobChanneler::disposeInstance();
        rip::JobControler::disposeInstance();
        rip::KivJobChanneler::setConfigSource({});
        rip::JobControler::setClockSource({});
        rip::ClassUtil::setJobBuilderSource({});
        rip::AbMethodRequest::setPrintingFlagSink({});
        rip::JobSinks::setMessageSink(i_oldMsgs);
        rip::JobSinks::setJobListSink(i_oldList);
        rip::AppStat::getInstance().setFinalizing(false);
        Base::TearDown();
    }

    // Takes effect for the next channeler (call before the first structure runs).
    // lockSleep: the safety-net time of a refused permit or first-print turn.
    void configure(int preRip, int rip, int print, int lockSleep = 20)
    {
        rip::KivJobChanneler::setConfigSource([this, preRip, rip, print, lockSleep] {
            rip::KivJobChanneler::Config config;
            config.maxPreRip = preRip;
            config.maxRip = rip;
            config.maxPrint = print;
            config.lockSleep = lockSleep;
            config.threading = [this] { return i_nThreading.load(); };
            return config;
        });
    }

    std::shared_ptr<FakeStructure> structure(int printerNo, const QString& name)
    {
        return std::make_shared<FakeStructure>(printerNo, i_rec, name);
    }

    // Enters and queues a structure as a start method does.
    void start(const std::shared_ptr<rip::AbJobStructure>& s) { rip::JobControler::getInstance()._enterStructure(s); }

    bool tableEmpty() const { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }

    std::shared_ptr<Recorder> i_rec;
    std::shared_ptr<RecordingMessageSink> i_msgs;
    std::shared_ptr<rip::HeadlessJobList> i_list;
    std::shared_ptr<rip::IfJobMessageSink> i_oldMsgs;
    std::shared_ptr<rip::IfJobListSink> i_oldList;
    QueueBuilder i_builder;
    std::atomic<int> i_nThreading{2};
};

using SpineTest = SpineFixture<::testing::Test>;

} // namespace spine
