#pragma once

class QLocale;

namespace cmn {

// The one locale test of the system.
class LocaleUtil {
public:
    // True when XML encoding and decoding must be shielded from the locale: its language is
    // Turkish (with or without a country), whose dotted and dotless i change how names case-fold.
    static bool isXmlBuggy(const QLocale& locale);
};

} // namespace cmn
