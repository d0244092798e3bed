/*
 * Runs a program as a child in a process group of its own, under resource limits, and passes its
 * output and error text to the caller. After start, the caller takes output with read or splice,
 * which also drain the error pipe, and then calls wait, which throws away remaining output until
 * the child has ended. The exit status is collected in reap alone, which also takes the process
 * number off a list shared by all objects. killAll works from that list, so adding and removing
 * numbers must stay under its lock.
 */
#include "platform/engine/ChildProcess.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::engine {

namespace {

// Bounds the memory a talkative child can use: the oldest lines drop out first, whereas the kept
// lines below are the first 100 that i_fnKeep picks and survive that trimming.
constexpr int MAX_ERROR_LINES = 400;
constexpr int MAX_KEPT_LINES = 100;

// The children that run (or have ended but are not reaped, so their numbers are not taken
// again): what killAll ends.
std::mutex c_lockLive;
std::vector<pid_t> c_live_v;

// Setting -1 makes a second call harmless and is what the other methods test to see that a pipe is
// closed.
void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void setLimit(int resource, rlim_t soft, rlim_t hard)
{
    struct rlimit rl;
    rl.rlim_cur = soft;
    rl.rlim_max = hard;
    ::setrlimit(resource, &rl);
}

} // namespace

// Kills and reaps a child that still runs, so neither a zombie nor its entry in the live list
// outlasts the object.
ChildProcess::~ChildProcess()
{
    if (running())
        kill();
    closeFd(i_fdOut);
    closeFd(i_fdErr);
}

// True means only that the fork succeeded. A working directory that cannot be entered or a program
// that cannot be executed shows later as exit code 126 or 127. env is the child's whole
// environment, and program needs a path, as execve does not search PATH.
bool ChildProcess::start(const QString& program, const QStringList& args, const QStringList& env,
                         const QString& workDir, const ChildLimits& limits, QString* error)
{
    // Everything the child needs is prepared before fork: the child only calls what is safe
    // between fork and exec.
    const QByteArray prog = QFile::encodeName(program);
    const QByteArray dir = QFile::encodeName(workDir);
    // The stores own the text that argv and envp point into, so they must stay alive and unchanged
    // until execve.
    std::vector<QByteArray> argStore;
    argStore.push_back(prog);
    for (const QString& a : args)
        argStore.push_back(a.toLocal8Bit());
    std::vector<QByteArray> envStore;
    for (const QString& e : env)
        envStore.push_back(e.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (QByteArray& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int out[2];
    int err[2];
    // With O_CLOEXEC the child keeps just the copies made by dup2, and children started from other
    // threads do not inherit the write ends. A stray write end would keep the reader from ever
    // seeing the end of output.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(out[0]);
        ::close(out[1]);
        return false;
    }
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // When i_fdOutTo is set, output goes straight there. The pipe then has no writer once this
    // side closes its end, and read reports the end at once.
    const int outTo = i_fdOutTo >= 0 ? i_fdOutTo : out[1];
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(out[0]);
        ::close(out[1]);
        ::close(err[0]);
        ::close(err[1]);
        if (devNull >= 0)
            ::close(devNull);
        return false;
    }
    // A group of its own lets kill reach the child's helpers too, and the death signal ends the
    // child if the engine dies.
    if (pid == 0) {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent ended before prctl took effect, no death signal would come, so the child
        // checks for that and leaves by itself.
        if (::getppid() != parent)
            ::_exit(127);
        if (limits.memoryBytes > 0)
            setLimit(RLIMIT_AS, static_cast<rlim_t>(limits.memoryBytes), static_cast<rlim_t>(limits.memoryBytes));
        // Passing the soft limit raises SIGXCPU, and the hard one five seconds later kills: 60
        // gives 60 and 65. A limit of zero or less is not set.
        if (limits.cpuSeconds > 0)
            setLimit(RLIMIT_CPU, static_cast<rlim_t>(limits.cpuSeconds), static_cast<rlim_t>(limits.cpuSeconds) + 5);
        if (limits.fileBytes > 0)
            setLimit(RLIMIT_FSIZE, static_cast<rlim_t>(limits.fileBytes), static_cast<rlim_t>(limits.fileBytes));
        setLimit(RLIMIT_CORE, 0, 0);
        struct sigaction sa {};
        sa.sa_handler = SIG_DFL;
        // Ignored signals and the blocked mask survive execve, so both are reset or the child
        // would start with the engine's settings.
        for (int s : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGXFSZ, SIGXCPU})
            ::sigaction(s, &sa, nullptr);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (devNull >= 0)
            ::dup2(devNull, STDIN_FILENO);
        ::dup2(outTo, STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        if (!dir.isEmpty() && ::chdir(dir.constData()) != 0)
            ::_exit(126);
        ::execve(prog.constData(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid); // also from this side, so the group exists before any kill
    {
        std::lock_guard<std::mutex> live(c_lockLive);
        c_live_v.push_back(pid);
    }
    ::fcntl(out[0], F_SETPIPE_SZ, OUTPUT_PIPE_BYTES); // rasters come in large pieces
    ::close(out[1]);
    ::close(err[1]);
    if (devNull >= 0)
        ::close(devNull);
    i_pid = pid;
    i_fdOut = out[0];
    i_fdErr = err[0];
    i_bReaped = false;
    i_bOutEnd = false;
    i_nExit = -1;
    i_nSignal = 0;
    i_sErr_l.clear();
    i_sKept_l.clear();
    i_tmStart.start();
    return true;
}

// Cuts the bytes into lines and holds an unfinished one for the next call: "ab\ncd" and then "e\n"
// give "ab" and "cde".
void ChildProcess::takeErrors(const char* data, qint64 n)
{
    i_bufErr.append(data, n);
    int nl;
    while ((nl = i_bufErr.indexOf('\n')) >= 0) {
        i_sErr_l.append(QString::fromLocal8Bit(i_bufErr.left(nl)));
        i_bufErr.remove(0, nl + 1);
        if (i_fnKeep && i_sKept_l.size() < MAX_KEPT_LINES && i_fnKeep(i_sErr_l.last()))
            i_sKept_l.append(i_sErr_l.last());
        if (i_fnErr)
            i_fnErr(i_sErr_l.last());
        if (i_sErr_l.size() > MAX_ERROR_LINES)
            i_sErr_l.removeFirst();
    }
    // Bounds the buffer for a child that never sends a newline. Of 4190 bytes the first 4096
    // become a line and the other 94 are dropped.
    if (i_bufErr.size() > 4096) { // a line without end: keep it as one line
        i_sErr_l.append(QString::fromLocal8Bit(i_bufErr.left(4096)));
        i_bufErr.clear();
        if (i_fnKeep && i_sKept_l.size() < MAX_KEPT_LINES && i_fnKeep(i_sErr_l.last()))
            i_sKept_l.append(i_sErr_l.last());
        if (i_sErr_l.size() > MAX_ERROR_LINES)
            i_sErr_l.removeFirst();
    }
}

void ChildProcess::pumpErrors(int timeoutMs)
{
    if (i_fdErr < 0)
        return;
    struct pollfd p {i_fdErr, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
        return;
    readErrors();
}

// The pipe is in blocking mode, so callers poll first. A failed read leaves the pipe open for
// another try.
void ChildProcess::readErrors()
{
    char buf[4096];
    const ssize_t n = ::read(i_fdErr, buf, sizeof buf);
    if (n > 0)
        takeErrors(buf, n);
    else if (n == 0)
        endErrors();
}

void ChildProcess::endErrors()
{
    // A last line without a newline gets one, so it passes through takeErrors like the others.
    if (!i_bufErr.isEmpty())
        takeErrors("\n", 1);
    closeFd(i_fdErr);
}

// Watches both pipes, because a child stuck on a full error pipe would never write its output.
// False can come before the timeout, when only error text arrived.
bool ChildProcess::outputReady(int timeoutMs)
{
    struct pollfd p[2] = {{i_fdOut, POLLIN, 0}, {i_fdErr, POLLIN, 0}};
    const int count = i_fdErr >= 0 ? 2 : 1;
    if (::poll(p, count, timeoutMs) <= 0)
        return false;
    if (count == 2 && (p[1].revents & (POLLIN | POLLHUP)))
        readErrors();
    // A hang-up counts as ready, so that the following read can find the end.
    return (p[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

// Returns the bytes read, 0 when there is nothing yet, or -1 at the end, which is remembered for
// later calls.
qint64 ChildProcess::read(char* data, qint64 size, int timeoutMs)
{
    if (i_bOutEnd || i_fdOut < 0)
        return -1;
    if (!outputReady(timeoutMs))
        return 0;
    const ssize_t n = ::read(i_fdOut, data, static_cast<size_t>(size));
    if (n > 0)
        return n;
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return 0;
    i_bOutEnd = true;
    return -1;
}

// Moves output into the file inside the kernel, without a buffer here, and advances offset by what
// was moved. Results are as for read, plus -2 when the transfer fails; the end is not marked then,
// so the output can still be fetched with read.
qint64 ChildProcess::splice(int fd, qint64* offset, qint64 size, int timeoutMs)
{
    if (i_bOutEnd || i_fdOut < 0)
        return -1;
    if (!outputReady(timeoutMs))
        return 0;
    loff_t at = *offset;
    const ssize_t n = ::splice(i_fdOut, nullptr, fd, &at, static_cast<size_t>(size), SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
    if (n > 0) {
        *offset = at;
        return n;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return 0;
    if (n < 0)
        return -2; // the file refused them
    i_bOutEnd = true;
    return -1;
}

// True when no child is left to wait for, which includes one never started.
bool ChildProcess::reap(bool block)
{
    if (i_pid <= 0 || i_bReaped)
        return true;
    int status = 0;
    pid_t r;
    {
        // Reaped and forgotten in one step: killAll never meets a number given to another.
        std::lock_guard<std::mutex> live(c_lockLive);
        r = ::waitpid(i_pid, &status, block ? 0 : WNOHANG);
        // A waitpid error also removes the number, since it can no longer be waited for here.
        if (r != 0)
            c_live_v.erase(std::remove(c_live_v.begin(), c_live_v.end(), i_pid), c_live_v.end());
    }
    if (r == 0)
        return false;
    i_bReaped = true;
    // After a waitpid error the exit code stays -1 and the signal 0; a child ended by SIGKILL has
    // -1 and 9.
    if (r == i_pid) {
        if (WIFEXITED(status)) {
            i_nExit = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            i_nExit = -1;
            i_nSignal = WTERMSIG(status);
        }
    }
    return true;
}

// Output read here is discarded, so callers must take what they need first. False means the child
// still runs after the timeout; it is not killed.
bool ChildProcess::wait(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (true) {
        // Drain both pipes so the child never blocks on a full one.
        char buf[8192];
        if (i_fdOut >= 0 && !i_bOutEnd) {
            struct pollfd p {i_fdOut, POLLIN, 0};
            if (::poll(&p, 1, 0) > 0) {
                const ssize_t n = ::read(i_fdOut, buf, sizeof buf);
                if (n <= 0)
                    i_bOutEnd = true;
            }
        }
        pumpErrors(0);
        if (reap(false)) {
            // Error text may still be in the pipe after the exit, and a helper may hold it open,
            // so reading goes on for at most 20 rounds of 50 ms, about a second.
            for (int i = 0; i < 20 && i_fdErr >= 0; ++i)
                pumpErrors(50);
            return true;
        }
        if (t.elapsed() >= timeoutMs)
            return false;
        pumpErrors(20);
    }
}

void ChildProcess::killAll()
{
    // Tries for about 200 ms instead of blocking, so a lock held elsewhere cannot hang the caller.
    std::unique_lock<std::mutex> live(c_lockLive, std::defer_lock);
    for (int i = 0; i < 20 && !live.try_lock(); ++i)
        ::usleep(10000);
    if (!live.owns_lock())
        return; // the children then die with the engine (parent-death signal)
    // The negative number addresses the whole group, the plain one the child itself in case its
    // group does not exist yet. Nothing is reaped here, so the entries stay.
    for (const pid_t pid : c_live_v) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
    }
}

// Returns once the child is reaped. The pipes stay open, so output already written can still be
// read.
void ChildProcess::kill()
{
    if (i_pid > 0 && !i_bReaped) {
        ::kill(-i_pid, SIGKILL);
        ::kill(i_pid, SIGKILL);
        reap(true);
    }
}

} // namespace platform::engine
