#pragma once

// The engine's side of the pipe: the lines it writes to its standard output, the stop request
// it reads from its standard input (or a termination signal), and the failures that end an
// operation with a status.

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace platform::engine {

// Error numbers of the engine (the number field of an ERROR line).
enum EngineErrorNumber {
    ERR_TICKET = 1,      // the ticket is missing, unreadable or incomplete
    ERR_INPUT = 2,       // the input file is missing, empty or unreadable
    ERR_FORMAT = 3,      // the input is of no format the engine renders
    ERR_DAMAGED = 4,     // the input is truncated or damaged
    ERR_LIMIT = 5,       // a page or its raster exceeds the engine's limits
    ERR_RENDER = 6,      // the interpreter failed on the input
    ERR_OUTPUT = 7,      // an output file cannot be written
    ERR_PROFILE = 8,     // a colour profile cannot be used
    ERR_ADJUST = 9,      // an adjustment file cannot be read
    ERR_TIME = 10,       // the interpreter ran out of time
    ERR_ACCESS = 11,     // the input tried to reach files outside its job
    ERR_DISK = 12,       // no room for the output
    ERR_PROGRAM = 13,    // a program the engine needs is missing or cannot start
    ERR_MEMORY = 14,     // the interpreter ran out of memory
};

// A failure that ends the operation; status is the native status the END line carries.
class EngineError : public std::runtime_error
{
public:
    EngineError(int number, const QString& text, int status = -1)
        : std::runtime_error(text.toStdString()), i_nNumber(number), i_nStatus(status), i_sText(text)
    {
    }
    int number() const { return i_nNumber; }
    int status() const { return i_nStatus; }
    QString text() const { return i_sText; }

private:
    int i_nNumber;
    int i_nStatus;
    QString i_sText;
};

// Thrown where a stop request was seen; ends the operation with -2.
class EngineCancel : public std::exception
{
public:
    const char* what() const noexcept override { return "stopped"; }
};

class EnginePipe
{
public:
    // Starts watching standard input for the stop request, installs the signal handlers and
    // sees to the end after a stop: an operation that has not ended STOP_GRACE_MS after the
    // request (stuck in a call that does not look at it) is ended for it: the end hook runs
    // (the interpreter killed, the temporary files removed), "END -2" is written and the engine
    // exits with its code for a stop.
    static void startStopWatch();
    static constexpr int STOP_GRACE_MS = 500;
    // What the forced end runs before the engine exits (set once the work folder is known).
    static void setForcedEndHook(std::function<void()> hook);
    static bool stopRequested();
    // Throws EngineCancel when a stop was requested.
    static void checkStop();
    // For tests and the engine's own failures: marks the operation as stopped.
    static void requestStop();

    static void hello(const QString& operation);
    static void phase(int phase);
    static void page(int page);
    static void progress(int phase, int readPercent, int percent, int cutPercent, int page);
    // level: SEVERE, WARNING, INFO, CONFIG, FINE, FINER, FINEST.
    static void log(const char* level, const QString& text);
    static void error(int number, const QString& text);
    // RESULT name field... ; the last field may hold blanks when it is text.
    static void result(const QString& name, const QStringList& fields, const QString& text = QString());
    static void end(int status);

private:
    static void writeLine(const QString& line);
};

} // namespace platform::engine
