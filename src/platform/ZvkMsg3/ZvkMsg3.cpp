// Message stand-in: C run-time texts from strerror, system texts for the system error codes
// the libraries report.

#include "platform/include/ZvkMsg3.h"

#include <QMutex>

#include <cerrno>
#include <cstring>

namespace {

// System error codes and the C run-time numbers whose texts say the same.
struct CodeText
{
    int code;
    int errnum;
};

constexpr CodeText SYSTEM_CODES[] = {
    {2, ENOENT},    // file not found
    {3, ENOENT},    // path not found
    {4, EMFILE},    // too many open files
    {5, EACCES},    // access denied
    {8, ENOMEM},    // not enough memory
    {15, ENODEV},   // drive not found
    {19, EROFS},    // write protected
    {21, EAGAIN},   // device not ready
    {32, EBUSY},    // sharing violation
    {33, EBUSY},    // lock violation
    {80, EEXIST},   // file exists
    {87, EINVAL},   // invalid parameter
    {112, ENOSPC},  // disk full
    {183, EEXIST},  // already exists
    {1460, ETIMEDOUT},
};

// System error codes of the printing system, with texts of their own.
struct CodeOwnText
{
    int code;
    const char* text;
};

constexpr CodeOwnText PRINTER_CODES[] = {
    {1801, "The printer name is invalid."},
    {1905, "The printer has been deleted."},
    {1906, "The state of the printer is invalid."},
};

class Messages final : public platform::ZvkMsg3
{
public:
    void initialize() override {}
    void cleaning() override {}

    QString getAnsiMsg(int errnum) override
    {
        QMutexLocker lock(&i_lock);
        char buf[256] = {};
        const char* text = ::strerror_r(errnum, buf, sizeof buf);
        return text ? QString::fromLocal8Bit(text) : QString();
    }

    QString getNativeMsg(int code) override
    {
        for (const CodeText& c : SYSTEM_CODES) {
            if (c.code == code)
                return getAnsiMsg(c.errnum) + QStringLiteral(".\r\n");
        }
        for (const CodeOwnText& c : PRINTER_CODES) {
            if (c.code == code)
                return QString::fromLatin1(c.text) + QStringLiteral("\r\n");
        }
        return QString();
    }

private:
    QMutex i_lock;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkMsg3* ZvkMsg3_create()
{
    static Messages instance;
    return &instance;
}
