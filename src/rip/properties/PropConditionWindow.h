/*
 * Declares the shared condition window state, reached through getInstance and built by
 * PropSingleton; its name and default numbers feed the base class.
 */
#pragma once

#include "rip/properties/AbPropWindow.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// State file "ConditionWindow.properties" of the print-condition window.
class PropConditionWindow final : public AbPropWindow {
public:
    static constexpr const char* MY_FILE_NAME = "ConditionWindow.properties";
    // Must match the key text in _defaultValues, where the default is 300.
    static constexpr const char* SPLIT_V = "SplitV";
    static constexpr const char* SPLIT_H = "SplitH";

    static PropConditionWindow& getInstance() { return PropSingleton<PropConditionWindow>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropConditionWindow>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

protected:
    QList<QPair<QString, qint32>> _defaultValues() const override;

private:
    // Private, so that outside code goes through getInstance.
    PropConditionWindow();
    friend class PropSingleton<PropConditionWindow>;
};

} // namespace rip
