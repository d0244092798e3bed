#pragma once

#include <QString>

class QWidget;

namespace rip {

// The firewall exception of the outside file server: its program must be an authorised
// application of the firewall, or Mac clients cannot reach the shared hot folders. The entry
// is a string value under the standard profile's list of authorised applications, named by
// the program's path, written (when missing) with the Internet Connection Sharing service
// stopped around the change. The exception is limited to the local subnet.
class IcsControler final
{
public:
    static constexpr const char* PTN_EXCEPTION = "{0}:{1}:Enabled:{2}";
    // The networks the exception opens the program to: the local subnet only.
    static constexpr const char* SCOPE = "LocalSubNet";

    static IcsControler& getInstance();
    static void disposeInstance();

    // True only when this call wrote the entry; false when it was already there, when the
    // service could not be stopped (nothing written, nothing restarted) or when the write
    // failed (the service is started again).
    bool checkExceptions();
    // The message target of the service-control binding, where this class reports.
    void setMessageComponent(QWidget* component);

    // The value data of the exception of a program.
    static QString exceptionData(const QString& programPath);

private:
    IcsControler() = default;
    bool _checkAtServerException(const QString& path);
    bool _registerAtServerException(const QString& path);
    bool _stopICS();
    void _startICS();
};

} // namespace rip
