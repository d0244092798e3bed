#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// "Sound.properties" in the Env folder: whether messages are accompanied by a sound, and the WAV
// file of each kind of message (defaults in the operating system's media folder).
class PropSound final : public AbTextProperty {
public:
    static constexpr const char* MY_FILE_NAME = "Sound.properties";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Sound setting";

    static constexpr const char* NOTIFY = "Notify";
    static constexpr const char* INFO = "Info";
    static constexpr const char* ADVICE = "Advice";
    static constexpr const char* ERROR = "Error";
    static constexpr const char* WARNING = "Warning";
    static constexpr const char* DETECT = "Detect";

    static constexpr const char* INFO_SOUND = "notify.wav";
    static constexpr const char* ADVICE_SOUND = "chimes.wav";
    static constexpr const char* ERROR_SOUND = "ding.wav";
    static constexpr const char* WARNING_SOUND = "chord.wav";
    static constexpr const char* DETECT_SOUND = "tada.wav";

    static PropSound& getInstance() { return PropSingleton<PropSound>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropSound>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

    // The switch for all sounds ("Notify").
    bool isNotify() const;

protected:
    void _setDefaults() override;

private:
    PropSound();
    void _initInstance();

    friend class PropSingleton<PropSound>;
};

} // namespace rip
