#pragma once

#include <QLocale>
#include <QString>

namespace update {

// The language code of the system, as "Lang" in Module.list names it: "DE", "FR", "IT", "JP",
// "KO", "ES", and "EN" for every other language.
class SystemLanguage final
{
public:
    SystemLanguage() = delete;

    static QString code(const QLocale& locale);
    // From the system locale (LC_ALL, LC_MESSAGES, LANG).
    static QString systemCode() { return code(QLocale::system()); }
};

} // namespace update
