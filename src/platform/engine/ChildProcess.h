#pragma once

// A child program of the engine (the interpreter), started with an argument vector, a clean
// environment, its own process group and limits of memory, processor time and file size set in
// the child before it runs. Its standard output is read in pieces of the caller's size, so a
// child that writes faster than the engine works never fills the engine's memory; its
// standard error is collected line by line. The child dies with the engine (parent-death
// signal) and is ended with its whole process group.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/types.h>

namespace platform::engine {

struct ChildLimits
{
    qint64 memoryBytes = 0;  // address space; 0: none
    int cpuSeconds = 0;      // processor time; 0: none
    qint64 fileBytes = 0;    // largest file the child may write; 0: none
};

class ChildProcess
{
public:
    // The size the engine gives the pipe of the child's output.
    static constexpr int OUTPUT_PIPE_BYTES = 1 << 20;

    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // env holds "NAME=value" entries and is the child's whole environment. False with a
    // message when the child cannot be started.
    bool start(const QString& program, const QStringList& args, const QStringList& env,
               const QString& workDir, const ChildLimits& limits, QString* error);

    // Gives the child this descriptor as its standard output instead of the pipe (before
    // start; the caller keeps it open). read() then finds the end of the output at once.
    void setOutputFd(int fd) { i_fdOutTo = fd; }
    // Reads up to size bytes of the child's output, waiting on the pipe at most timeoutMs.
    // Answers the bytes read (what the pipe held), 0 when nothing came in time, -1 at the end
    // of the output.
    qint64 read(char* data, qint64 size, int timeoutMs);
    // The same, the bytes moved by the kernel straight into the file fd at *offset (which
    // moves on by as much), never through the engine's memory; -2 when the file refuses them
    // (errno says why).
    qint64 splice(int fd, qint64* offset, qint64 size, int timeoutMs);

    // Waits for the end; false when the child still runs after timeoutMs.
    bool wait(int timeoutMs);
    // Ends the child and its process group at once and waits for it.
    void kill();
    // Ends every child of the engine that runs, with its process group, without waiting: for
    // the engine's own forced end, while another thread may still use them.
    static void killAll();

    bool running() const { return i_pid > 0 && !i_bReaped; }
    pid_t pid() const { return i_pid; }
    // After wait: the exit code, or -1 when a signal ended it (signal() tells which).
    int exitCode() const { return i_nExit; }
    int signal() const { return i_nSignal; }
    qint64 elapsedMs() const { return i_tmStart.isValid() ? i_tmStart.elapsed() : 0; }

    // Lines the child wrote to its standard error so far (the last 400 are kept).
    const QStringList& errorLines() const { return i_sErr_l; }
    // Reads what standard error holds now.
    void pumpErrors(int timeoutMs);
    // Lines the keep rule chose, however many lines came after them (the first 100).
    const QStringList& keptLines() const { return i_sKept_l; }
    void setKeepRule(std::function<bool(const QString&)> rule) { i_fnKeep = std::move(rule); }
    // Called with every line of standard error as it comes.
    void setErrorLineHandler(std::function<void(const QString&)> handler) { i_fnErr = std::move(handler); }

private:
    void takeErrors(const char* data, qint64 n);
    void endErrors();
    void readErrors();
    // Waits for output at most timeoutMs, reading the error lines meanwhile.
    bool outputReady(int timeoutMs);
    bool reap(bool block);

    pid_t i_pid = -1;
    int i_fdOutTo = -1;
    int i_fdOut = -1;
    int i_fdErr = -1;
    bool i_bReaped = false;
    bool i_bOutEnd = false;
    int i_nExit = -1;
    int i_nSignal = 0;
    QElapsedTimer i_tmStart;
    QByteArray i_bufErr;
    QStringList i_sErr_l;
    QStringList i_sKept_l;
    std::function<bool(const QString&)> i_fnKeep;
    std::function<void(const QString&)> i_fnErr;
};

} // namespace platform::engine
