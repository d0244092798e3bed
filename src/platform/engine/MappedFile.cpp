/*
 * Turns a SIGBUS raised while a thread works on mapped memory into a false return. guardMapped
 * installs one handler for the process, publishes a jump buffer for its thread and runs the work;
 * the handler jumps back through that buffer. Faults outside a guard go to the handler that was
 * there before, or end the process.
 */
#include "platform/engine/MappedFile.h"

#include "platform/include/FileSystemKind.h"

#include <QFile>

#include <csetjmp>
#include <csignal>
#include <mutex>

#include <sys/statfs.h>

namespace platform::engine {

namespace {

// The kernel delivers a mapping fault to the thread that made the access, so the handler finds
// that thread's own buffer here.
thread_local sigjmp_buf* t_guard = nullptr;
struct sigaction g_before {};

void onBusError(int sig, siginfo_t* info, void* context)
{
    if (t_guard != nullptr)
        siglongjmp(*t_guard, 1);
    // Not a guarded mapping: the fault it always was.
    if (g_before.sa_flags & SA_SIGINFO) {
        if (g_before.sa_sigaction != nullptr) {
            g_before.sa_sigaction(sig, info, context);
            return;
        }
    } else if (g_before.sa_handler != SIG_DFL && g_before.sa_handler != SIG_IGN) {
        g_before.sa_handler(sig);
        return;
    }
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void installHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction sa {};
        sa.sa_sigaction = onBusError;
        sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&sa.sa_mask);
        ::sigaction(SIGBUS, &sa, &g_before);
    });
}

} // namespace

namespace {

// Tests let the engine map files anywhere, to see what a failing mapping does.
bool mapsAnywhere()
{
    // Read once: later changes to the environment have no effect.
    static const bool any = qEnvironmentVariableIntValue("TOVRA_KIV_MAP_ANYWHERE") == 1;
    return any;
}

} // namespace

bool mapsSafely(const QString& dir)
{
    if (mapsAnywhere())
        return true;
    struct statfs st {};
    if (::statfs(QFile::encodeName(dir).constData(), &st) != 0)
        return false;
    return !isRemoteFileSystem(static_cast<unsigned long>(st.f_type));
}

bool mapsSafely(int fd)
{
    if (mapsAnywhere())
        return true;
    struct statfs st {};
    if (::fstatfs(fd, &st) != 0)
        return false;
    return !isRemoteFileSystem(static_cast<unsigned long>(st.f_type));
}

bool guardMapped(const std::function<void()>& work)
{
    installHandler();
    sigjmp_buf jump;
    // The 1 saves the signal mask: SIGBUS is blocked while the handler runs, and without restoring
    // the mask a second fault would kill the process.
    if (sigsetjmp(jump, 1) != 0) {
        t_guard = nullptr;
        return false;
    }
    t_guard = &jump;
    try {
        work();
    } catch (...) {
        // The buffer dies with this frame, so the pointer must not outlive it.
        t_guard = nullptr;
        throw;
    }
    t_guard = nullptr;
    return true;
}

QString mappedFault(const QString& path)
{
    return QStringLiteral("%1 cannot be written: its file system failed a page written through a memory map").arg(path);
}

} // namespace platform::engine
