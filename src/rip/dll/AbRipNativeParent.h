#pragma once

#include "cmn/lang/BOOLEAN.h"
#include "platform/include/ZvkNative.h"

#include <QMutex>
#include <QRecursiveMutex>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace cmn {
class IfNativeTarget;
class Logger;
}

namespace rip {

class IfProgressObserver;

// Base of every native binding: the callbacks a library makes while one of its operations
// runs (progress, cancel and disk checks, log lines, errors to the operator), and the loading
// of the library by name.
//
// A request drives a per-run binding like this:
//
//     { QMutexLocker l(&binding.monitor()); binding.startProgress(); }
//     int status = binding.someNativeOperation(...);   // on the request's worker thread
//     { QMutexLocker l(&binding.monitor()); binding.stopProgress(); binding.disposeLogger(); }
//
// and a cancel from another thread calls indicateCancel() under the same monitor.
class AbRipNativeParent : public platform::IfNativeCallback
{
public:
    static constexpr int NATIVE_SUCCESS = 0;
    static constexpr int NATIVE_FAILED = -1;
    static constexpr int NATIVE_CANCEL = -2;
    static constexpr int NATIVE_RETRY_ERROR = -3;
    static constexpr qint64 CYCLE_DISK_FREE_CHECK = 100;
    static constexpr int LEN_LOG_FILEPOS = 22;
    // Levels above 1 that still deepen the indent of a log line; deeper ones indent no further.
    static constexpr int MAX_LOG_INDENT_LEVEL = 64;

    static constexpr const char* KEY_DLL_LOAD = "EJ1_DLL000_LOAD";
    static constexpr const char* NO_LIBRARY = "No library [{0}].";
    static constexpr const char* INVALID_ERROR_NOTIFY =
        "Invalid error notify : id[{0}], code[{1}], add[{2}], file[{3}], line[{4}]";
    static constexpr const char* INVALID_LOG_NOTIFY = "Invalid log notify : lev[{0}], log[{1}], file[{2}], line[{3}]";
    static constexpr const char* UNKNOWN_STATUS = "Unknown native status [{0}] taken as failure.";

    virtual ~AbRipNativeParent();

    AbRipNativeParent(const AbRipNativeParent&) = delete;
    AbRipNativeParent& operator=(const AbRipNativeParent&) = delete;

    // The binding's monitor (re-entrant): requests bracket their calls with it, and the
    // synchronised native operations of the shared bindings hold it while they run.
    QRecursiveMutex& monitor() { return i_lock; }

    void disposeLogger();
    std::shared_ptr<cmn::Logger> getLogger() const;
    QWidget* getMessageComponent() const;
    void setMessageComponent(QWidget* component);
    void setProgressObserver(IfProgressObserver* observer);
    // The subject of this binding's messages (a printer); not owned, may be null.
    void setTarget(const cmn::IfNativeTarget* target) { i_oTarget = target; }

    void indicateCancel();
    virtual void startProgress();
    void stopProgress();
    bool isCancel() const;
    bool isComplete() const;

    // Callbacks of the libraries.
    QString querySourcePath() override;
    QString queryJobDir() override;
    QString queryJobWorkDir() override;
    bool queryCancel() override;
    bool notifyProgress(int phase, int percent, int page) override;
    void notifyPhaseChanged(int phase) override;
    void notifyPageChanged(int page) override;
    void notifyPercent(int percent) override;
    void notifyLog(int level, const QString& text, const QString& file, int line) override;
    void notifyError(int id, int code, const QString& text, const QString& file, int line) override;

    // The workstation's own refusal of an operation before the library is called (a value of
    // the job beyond what may be ripped or printed): the text at warning level on the
    // binding's logger (else the application log) and as a warning to the operator.
    void refuse(const QString& text);

    // A native status as callers may rely on it: 0, -1, -2 and -3 stay; any other value is a
    // failure (-1), logged with the value (on the binding's logger, else the application log).
    int normalizeStatus(int status) const;

    // "{" name ":" line, padded with blanks to LEN_LOG_FILEPOS, then "} ": the source file
    // reduced to its name without path and extension.
    static QString buildFilePos(const QString& file, int line);

    // Where the disk check asks whether the job drive still has the space the environment
    // keeps (the shell installs the disk-statistics controller's check); without one the
    // disk counts as sufficient.
    static void setWorkSpaceChecker(std::function<bool()> check);
    // How warnings and advice reach the main window's guidance line when no component is set;
    // answers false when there is no main window. Installed by the main window.
    enum class ShowKind { Warning, Advice };
    static void setMainWindowSink(std::function<bool(ShowKind, const QString&)> sink);

    // What a binding does when its library cannot be loaded. quiet: the line "No library
    // [name]." on the console. Otherwise the error is logged at SEVERE on the application
    // log, "EJ1_DLL000_LOAD" is shown with the name and the program ends through the abnormal
    // exit. Called once per library, holding no lock.
    static void reportLoadFailure(const QString& dllName, const QString& error, bool quiet);

protected:
    AbRipNativeParent();

    virtual void _showAdvice(const QString& text);
    virtual void _showWarning(const QString& text);

    // For the bindings' own progress callbacks: the observer (null: none), the last phase
    // passed on, the disk check (true: the work space suffices, also without a checker) and
    // the cancel check (under the flag's monitor: a set flag is told to the observer).
    IfProgressObserver* _progressObserver() const;
    int _lastPhase() const;
    static bool _checkWorkSpace();
    bool _detectCancel();

    // Holds the binding's monitor for one synchronised native operation. Warnings and advice
    // that the library reports meanwhile are shown after the monitor is released, so a
    // message box never waits while other threads wait for this binding.
    class SyncCall
    {
    public:
        explicit SyncCall(AbRipNativeParent& binding);
        ~SyncCall();
        SyncCall(const SyncCall&) = delete;
        SyncCall& operator=(const SyncCall&) = delete;

    private:
        AbRipNativeParent& i_binding;
    };

    QString i_sSrcPath;
    QString i_sJobDir;
    QString i_sJobWorkDir;
    std::shared_ptr<cmn::Logger> i_oLogger;
    const cmn::IfNativeTarget* i_oTarget = nullptr;

private:
    void _show(ShowKind kind, const QString& text);
    static void _flushDeferred();

    mutable QRecursiveMutex i_lock;
    mutable QMutex i_lockState;   // logger, component, observer
    mutable QMutex i_lockError;   // keeps error lines of one binding apart
    IfProgressObserver* i_ovsvrProgress = nullptr;
    qint64 i_cntQueryCancel = 0;
    int i_idxLastPhase = -1;
    int i_nmLastPage = -1;
    int i_vlLastPercent = -1;
    mutable QMutex i_lockCancel;
    cmn::BOOLEAN i_bCancel;
    mutable QMutex i_lockComplete;
    cmn::BOOLEAN i_bComplete;
    QWidget* i_cmpDispMsg = nullptr;
};

} // namespace rip
