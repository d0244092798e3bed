// Preloaded (LD_PRELOAD) into a child process that a kill test starts: every call of link,
// linkat, rename, renameat, renameat2, unlink and unlinkat whose target lies below the folder
// TOVRA_KILL_DIR is counted from 1 and written as a line "<call> <path>" to the file
// TOVRA_KILL_LOG; the call whose number is TOVRA_KILL_AT is not made: the process kills itself
// with SIGKILL instead, as a power cut or kill -9 would end it at that moment.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<long> g_calls{0};

bool below(const char* path)
{
    const char* dir = ::getenv("TOVRA_KILL_DIR");
    if (dir == nullptr || path == nullptr)
        return false;
    const size_t n = ::strlen(dir);
    return ::strncmp(path, dir, n) == 0 && (path[n] == '/' || path[n] == '\0');
}

// Counts a call that changes the folder; does not return when it is the one to be killed at.
void step(const char* call, const char* path)
{
    if (!below(path))
        return;
    const long n = ++g_calls;
    if (const char* log = ::getenv("TOVRA_KILL_LOG")) {
        const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            char line[4200];
            const int len = std::snprintf(line, sizeof line, "%s %s\n", call, path);
            if (len > 0)
                (void)!::write(fd, line, size_t(len) < sizeof line ? size_t(len) : sizeof line - 1);
            ::close(fd);
        }
    }
    const char* at = ::getenv("TOVRA_KILL_AT");
    if (at != nullptr && ::atol(at) == n)
        ::kill(::getpid(), SIGKILL);
}

template <class F>
F next(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int link(const char* from, const char* to)
{
    step("link", to);
    static auto real = next<int (*)(const char*, const char*)>("link");
    return real(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    step("link", to);
    static auto real = next<int (*)(int, const char*, int, const char*, int)>("linkat");
    return real(fromDir, from, toDir, to, flags);
}

int rename(const char* from, const char* to)
{
    step("rename", to);
    static auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    step("rename", to);
    static auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    step("rename", to);
    static auto real = next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(fromDir, from, toDir, to, flags);
}

int unlink(const char* path)
{
    step("unlink", path);
    static auto real = next<int (*)(const char*)>("unlink");
    return real(path);
}

int unlinkat(int dir, const char* path, int flags)
{
    step("unlink", path);
    static auto real = next<int (*)(int, const char*, int)>("unlinkat");
    return real(dir, path, flags);
}

} // extern "C"
