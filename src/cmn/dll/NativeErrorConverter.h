#pragma once

#include <QString>
#include <QtGlobal>

namespace cmn {

class IfNativeTarget;

// Turns a native error (identifier, detail code, additional text) into the operator message,
// and gives the advice that goes with some driver errors.
class NativeErrorConverter final
{
public:
    NativeErrorConverter() = delete;

    static constexpr const char* LOG_NATIVE_ERROR = "Native error : ID[{0}], CODE[{1}], INFO[{2}]";
    static constexpr const char* KEY_MAIN = "EN0_{0}_{1}";
    static constexpr const char* KEY_FWPORT = "EN0_{0}_FWPORT_{1}";
    static constexpr const char* KEY_ZVUSB = "EN0_{0}_ZVUSB_{1}";
    static constexpr const char* KEY_EXCP = "EN1_CMN_EXCP_{0}";
    static constexpr const char* KEY_DISCONNECT = "AJ0_PRN000_DISCONNECT";
    static constexpr const char* KEY_USING_CANT_EXEC = "AJ0_PRN001_USING_CANT_EXEC";
    static constexpr const char* NO_INFO = "w(~.~)w";

    // Logs the error at FINE on the application log and returns its operator text:
    // [printer name " : "] main text "  " ["< " detail "{ " code " } > - "] ["[ " text " ] - "]
    // "( 0x" identifier " )". context names the printer of a driver error (may be null).
    static QString buildMessage(qint32 id, qint32 code, const QString& info, const IfNativeTarget* context);

    // The advice for driver errors 0x101 and 0x103; a null text for every other error.
    static QString createAdviceMessage(qint32 id, qint32 code);

private:
    static QString _detailText(qint32 id, qint32 code);
};

} // namespace cmn
