#pragma once

// What the RIP engine program and the libraries that start it share: the program's name, the
// job ticket it reads, the lines it writes to its pipe and the way its end maps onto the native
// status codes. docs/engine.md describes the ticket and the protocol for people.
//
// A caller writes a ticket (KivTicket), starts the engine on it (KivEngineRun) and turns the
// lines it reads (KivLine) into callbacks; a true answer of its line handler asks the engine to
// stop, and the run then ends with ZVK_CANCEL.

#include "platform/include/ZvkNative.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace platform {

// The engine program, in the installation's engine folder ("Kiv"). The image name is the
// one the process statistics count ("KIVRIP.EXE" with case and ending ignored).
inline constexpr const char* KIV_ENGINE_PROGRAM = "kivrip";
// Its configuration file, beside the program (limits, programs, default profiles).
inline constexpr const char* KIV_ENGINE_CONFIG = "kivrip.conf";
// Folder of the engine's children inside the job's work folder.
inline constexpr const char* KIV_ENGINE_TEMP_DIR = "kivriptemp";
// What pre-RIP leaves in the work folder beside the preview pixel files.
inline constexpr const char* KIV_PRERIP_INFO = "PreRip.info";
// First bytes of the printer-data files the printers take as they are.
inline constexpr const char* KIV_PRINTER_DATA_MAGIC = "TVXL";
// First bytes of the raster files the engine writes (.cmyk, .bin, cut data).
inline constexpr const char* KIV_RASTER_MAGIC = "TVRASTER";

// Operations (ticket key "Operation").
namespace kivop {
inline constexpr const char* ANALYZE = "analyze";
inline constexpr const char* PRE_RIP = "prerip";
inline constexpr const char* RIP = "rip";
inline constexpr const char* LAB_TO_CMYK = "convLabToCmyk";
inline constexpr const char* LABS_TO_CMYKS = "convLabsToCmyks";
inline constexpr const char* PROFILE_CMYKS = "convProfileCmyks";
} // namespace kivop

// Kinds of pipe lines.
namespace kivline {
inline constexpr const char* HELLO = "HELLO";
inline constexpr const char* PHASE = "PHASE";
inline constexpr const char* PAGE = "PAGE";
inline constexpr const char* PROGRESS = "PROGRESS";
inline constexpr const char* LOG = "LOG";
inline constexpr const char* ERROR = "ERROR";
inline constexpr const char* RESULT = "RESULT";
inline constexpr const char* END = "END";
// Written by the caller to the engine's standard input.
inline constexpr const char* STOP = "STOP";
} // namespace kivline

// Phases of the progress lines. Phase 4 is the band output, which the binding slows down.
inline constexpr int KIV_PHASE_READ = 1;
inline constexpr int KIV_PHASE_RENDER = 2;
inline constexpr int KIV_PHASE_CUT_DATA = 3;
inline constexpr int KIV_PHASE_OUTPUT = 4;

// Exit codes of the program; the END line carries the native status itself.
inline constexpr int KIV_EXIT_SUCCESS = 0;
inline constexpr int KIV_EXIT_FAILED = 1;
inline constexpr int KIV_EXIT_CANCEL = 2;
inline constexpr int KIV_EXIT_RETRY = 3;
inline constexpr int KIV_EXIT_USAGE = 64;

inline int kivExitCodeOf(int status)
{
    switch (status) {
    case ZVK_SUCCESS: return KIV_EXIT_SUCCESS;
    case ZVK_CANCEL: return KIV_EXIT_CANCEL;
    case ZVK_RETRY_ERROR: return KIV_EXIT_RETRY;
    default: return KIV_EXIT_FAILED;
    }
}

inline int kivStatusOfExitCode(int code)
{
    switch (code) {
    case KIV_EXIT_SUCCESS: return ZVK_SUCCESS;
    case KIV_EXIT_CANCEL: return ZVK_CANCEL;
    case KIV_EXIT_RETRY: return ZVK_RETRY_ERROR;
    default: return ZVK_FAILED;
    }
}

// The pixels of one rendered page the engine takes when its configuration sets no limit
// ("MaxPagePixels"): the widest media (1625 mm) at 1440 dpi over 50 m of roll.
inline constexpr qint64 KIV_DEFAULT_MAX_PAGE_PIXELS = 92126LL * 2834646LL;

// The engine's words for the scales it refuses; the editor refuses the same scales with them.
namespace kivrefusal {
inline QString scaleNotAboveZero()
{
    return QStringLiteral("The scale must be above 0 %");
}
inline QString outputBelowOneDot()
{
    return QStringLiteral("The output size must be at least one dot");
}
inline QString pageBeyondPixelLimit(int page, qint64 width, qint64 height, double scanDpi, double feedDpi, qint64 limit)
{
    return QStringLiteral("Page %1 needs %2 x %3 pixels at %4 x %5 dpi, more than the engine's limit of %6 pixels")
        .arg(page)
        .arg(width)
        .arg(height)
        .arg(scanDpi)
        .arg(feedDpi)
        .arg(limit);
}
} // namespace kivrefusal

// One-line texts: a backslash and a line break are written as "\\" and "\n".
inline QString kivEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (ch == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (ch == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += ch;
    }
    return out;
}

inline QString kivUnescape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch != QLatin1Char('\\') || i + 1 == text.size()) {
            out += ch;
            continue;
        }
        const QChar next = text.at(++i);
        if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else
            out += next;
    }
    return out;
}

// A job ticket: "key=value" lines in UTF-8, keys in the order they were set, "#" lines are
// comments. A key set twice keeps its last value.
class KivTicket
{
public:
    void set(const QString& key, const QString& value)
    {
        if (!i_mValue.contains(key))
            i_sKey_l.append(key);
        i_mValue.insert(key, value);
    }
    void set(const QString& key, qint64 value) { set(key, QString::number(value)); }
    void set(const QString& key, int value) { set(key, QString::number(value)); }
    void set(const QString& key, double value) { set(key, QString::number(value, 'g', 17)); }
    void set(const QString& key, bool value) { set(key, value ? QStringLiteral("1") : QStringLiteral("0")); }
    void set(const QString& key, const char* value) { set(key, QString::fromUtf8(value)); }
    // A list of numbers joined by ",".
    void setList(const QString& key, const QList<int>& values)
    {
        QStringList parts;
        for (const int v : values)
            parts.append(QString::number(v));
        set(key, parts.join(QLatin1Char(',')));
    }
    void remove(const QString& key)
    {
        i_mValue.remove(key);
        i_sKey_l.removeAll(key);
    }

    bool contains(const QString& key) const { return i_mValue.contains(key); }
    // The value, or a null text when the key is missing.
    QString value(const QString& key) const { return i_mValue.value(key); }
    QStringList keys() const { return i_sKey_l; }

    QByteArray toText(const char* header = "tovra engine ticket") const
    {
        QByteArray out = QByteArray("# ") + header + '\n';
        for (const QString& key : i_sKey_l)
            out += (key + QLatin1Char('=') + kivEscape(i_mValue.value(key))).toUtf8() + '\n';
        return out;
    }

    // False with a message for a line that is neither a comment nor "key=value".
    bool parse(const QByteArray& text, QString* error = nullptr)
    {
        i_mValue.clear();
        i_sKey_l.clear();
        const QList<QByteArray> lines = text.split('\n');
        for (int n = 0; n < lines.size(); ++n) {
            QString line = QString::fromUtf8(lines.at(n));
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
                continue;
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq <= 0) {
                if (error)
                    *error = QStringLiteral("line %1 is not key=value").arg(n + 1);
                return false;
            }
            set(line.left(eq).trimmed(), kivUnescape(line.mid(eq + 1)));
        }
        return true;
    }

    bool save(const QString& path, const char* header = "tovra engine ticket") const
    {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(toText(header));
        return f.commit();
    }

    bool load(const QString& path, QString* error = nullptr)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            if (error)
                *error = f.errorString();
            return false;
        }
        return parse(f.readAll(), error);
    }

private:
    QStringList i_sKey_l;
    QMap<QString, QString> i_mValue;
};

// One line of the engine's pipe: its kind and the words after it. Texts (LOG and ERROR
// messages, names in RESULT lines) stand last on their line and may hold blanks: textFrom(i)
// gives the rest of the line from word i on.
struct KivLine
{
    QString kind;
    QStringList fields;  // every word after the kind
    QString tail;        // everything after the kind, as written

    int intField(int i, int fallback = 0) const
    {
        bool ok = false;
        const int v = i < fields.size() ? fields.at(i).toInt(&ok) : 0;
        return ok ? v : fallback;
    }
    qint64 longField(int i, qint64 fallback = 0) const
    {
        bool ok = false;
        const qint64 v = i < fields.size() ? fields.at(i).toLongLong(&ok) : 0;
        return ok ? v : fallback;
    }
    double doubleField(int i, double fallback = 0.0) const
    {
        bool ok = false;
        const double v = i < fields.size() ? fields.at(i).toDouble(&ok) : 0.0;
        return ok ? v : fallback;
    }
    QString field(int i) const { return i < fields.size() ? fields.at(i) : QString(); }

    QString textFrom(int i) const
    {
        int pos = 0;
        for (int w = 0; w < i; ++w) {
            while (pos < tail.size() && tail.at(pos) == QLatin1Char(' '))
                ++pos;
            while (pos < tail.size() && tail.at(pos) != QLatin1Char(' '))
                ++pos;
        }
        while (pos < tail.size() && tail.at(pos) == QLatin1Char(' '))
            ++pos;
        return kivUnescape(tail.mid(pos));
    }

    static KivLine parse(const QByteArray& raw)
    {
        KivLine line;
        QString text = QString::fromUtf8(raw);
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        const int sp = text.indexOf(QLatin1Char(' '));
        line.kind = sp < 0 ? text : text.left(sp);
        if (sp < 0)
            return line;
        line.tail = text.mid(sp + 1);
        for (const QString& w : line.tail.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            line.fields.append(kivUnescape(w));
        return line;
    }
};

// Runs the engine on a ticket and hands every line to a handler on the calling thread. A true
// answer of the handler (or of the cancel check between lines) writes the stop request; an
// engine that has not ended 2 s after it is ended by force. Answers the native status: the
// END line's, ZVK_CANCEL after a stop, ZVK_FAILED when the engine cannot start, dies or ends
// without an END line.
class KivEngineRun
{
public:
    using LineHandler = std::function<bool(const KivLine&)>;
    using CancelCheck = std::function<bool()>;

    // Seconds without any line after which the run gives up (0: never).
    void setSilenceTimeout(int seconds) { i_nSilence = seconds; }
    // The engine's environment (default: the caller's).
    void setEnvironment(const QProcessEnvironment& env) { i_env = env; i_bEnv = true; }
    // The program's process id while it runs (0 otherwise).
    qint64 processId() const { return i_nPid; }
    // Text of a failure to start or of an engine that died.
    QString failure() const { return i_sFailure; }
    // Whether the engine of the last run wrote its END line: it ended by itself, also after a
    // stop, and was not ended by force.
    bool wroteEnd() const { return i_bEnd; }

    int run(const QString& program, const QString& ticketPath, const LineHandler& onLine,
            const CancelCheck& cancelled = CancelCheck())
    {
        i_sFailure.clear();
        i_bEnd = false;
        QProcess proc;
        proc.setProgram(program);
        proc.setArguments({ticketPath});
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        if (i_bEnv)
            proc.setProcessEnvironment(i_env);
        // The engine ends when this process dies: the signal is asked for in the child itself,
        // before the engine runs, so that a death before the engine could ask is seen too.
        const pid_t parent = ::getpid();
        proc.setChildProcessModifier([parent] {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent)
                ::_exit(KIV_EXIT_CANCEL);
        });
        proc.start();
        if (!proc.waitForStarted(10000)) {
            i_sFailure = proc.errorString();
            return ZVK_FAILED;
        }
        i_nPid = proc.processId();
        std::optional<int> endStatus;
        bool stopSent = false;
        QElapsedTimer sinceStop;
        QElapsedTimer silence;
        silence.start();
        QByteArray pending;
        auto requestStop = [&]() {
            if (stopSent)
                return;
            stopSent = true;
            sinceStop.start();
            proc.write(QByteArray(kivline::STOP) + '\n');
            proc.waitForBytesWritten(500);
        };
        auto drain = [&](bool final) {
            int nl;
            while ((nl = pending.indexOf('\n')) >= 0 || (final && !pending.isEmpty())) {
                const int cut = nl >= 0 ? nl : pending.size();
                const KivLine line = KivLine::parse(pending.left(cut));
                pending.remove(0, qMin<qsizetype>(cut + 1, pending.size()));
                if (line.kind == QLatin1String(kivline::END))
                    endStatus = line.intField(0, ZVK_FAILED);
                else if (!stopSent && onLine && onLine(line))
                    requestStop();
            }
        };
        while (true) {
            if (proc.waitForReadyRead(100)) {
                pending += proc.readAllStandardOutput();
                silence.restart();
            }
            proc.readAllStandardError(); // the engine writes nothing there that matters
            drain(false);
            if (!stopSent && cancelled && cancelled())
                requestStop();
            if (proc.state() == QProcess::NotRunning)
                break;
            if (stopSent && sinceStop.elapsed() > 2000)
                killNow(proc);
            if (i_nSilence > 0 && silence.elapsed() > i_nSilence * 1000LL) {
                i_sFailure = QStringLiteral("the engine wrote nothing for %1 s").arg(i_nSilence);
                killNow(proc);
                i_nPid = 0;
                return ZVK_FAILED;
            }
        }
        pending += proc.readAllStandardOutput();
        drain(true);
        i_nPid = 0;
        i_bEnd = endStatus.has_value();
        if (stopSent)
            return ZVK_CANCEL;
        if (proc.exitStatus() != QProcess::NormalExit) {
            i_sFailure = QStringLiteral("the engine ended abnormally");
            return ZVK_FAILED;
        }
        if (!endStatus) {
            i_sFailure = QStringLiteral("the engine ended without a result");
            return ZVK_FAILED;
        }
        const int s = *endStatus;
        return (s == ZVK_SUCCESS || s == ZVK_FAILED || s == ZVK_CANCEL || s == ZVK_RETRY_ERROR) ? s : ZVK_FAILED;
    }

private:
    static void killNow(QProcess& proc)
    {
        proc.kill();
        proc.waitForFinished(2000);
    }

    int i_nSilence = 0;
    qint64 i_nPid = 0;
    bool i_bEnd = false;
    QProcessEnvironment i_env;
    bool i_bEnv = false;
    QString i_sFailure;
};

} // namespace platform
