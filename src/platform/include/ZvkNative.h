#pragma once

// What every stand-in native library shares with its binding: the status values, the layout
// of an error identifier and the callback interface through which a library reports back to
// the binding object that called it, on the calling thread.

#include <QString>
#include <QtGlobal>

namespace platform {

inline constexpr int ZVK_SUCCESS = 0;
inline constexpr int ZVK_FAILED = -1;
inline constexpr int ZVK_CANCEL = -2;
inline constexpr int ZVK_RETRY_ERROR = -3;

// Parts of an error identifier (origin | kind of code | kind of text | number).
inline constexpr quint32 ZVK_ORIGIN = 0x08000000u;   // the libraries of this installation
inline constexpr quint32 ZVK_CODE_ORG = 0x00010000u;  // a code of the library's own
inline constexpr quint32 ZVK_CODE_ERRNO = 0x00040000u; // a C run-time error number
inline constexpr quint32 ZVK_TEXT_UNI = 0x00008000u;  // a text follows

// The callbacks of a binding object. A library calls them only while one of its operations
// runs, on the thread that called that operation.
class IfNativeCallback
{
public:
    virtual QString querySourcePath() = 0;
    virtual QString queryJobDir() = 0;
    virtual QString queryJobWorkDir() = 0;
    // True: stop the operation now.
    virtual bool queryCancel() = 0;
    // Phase, percent and page in this order; true: stop now.
    virtual bool notifyProgress(int phase, int percent, int page) = 0;
    virtual void notifyPhaseChanged(int phase) = 0;
    virtual void notifyPageChanged(int page) = 0;
    virtual void notifyPercent(int percent) = 0;
    virtual void notifyLog(int level, const QString& text, const QString& file, int line) = 0;
    virtual void notifyError(int id, int code, const QString& text, const QString& file, int line) = 0;

protected:
    ~IfNativeCallback() = default;
};

// Error identifier of a library error with a C run-time error number and a text.
inline int zvkErrnoId(int number)
{
    return static_cast<int>(ZVK_ORIGIN | ZVK_CODE_ERRNO | ZVK_TEXT_UNI | (static_cast<quint32>(number) & 0xFFFu));
}

// Error identifier of a library error with a code of its own and a text.
inline int zvkOwnId(int number)
{
    return static_cast<int>(ZVK_ORIGIN | ZVK_CODE_ORG | ZVK_TEXT_UNI | (static_cast<quint32>(number) & 0xFFFu));
}

// Error identifier of a library error with a text only.
inline int zvkTextId(int number)
{
    return static_cast<int>(ZVK_ORIGIN | ZVK_TEXT_UNI | (static_cast<quint32>(number) & 0xFFFu));
}

} // namespace platform
