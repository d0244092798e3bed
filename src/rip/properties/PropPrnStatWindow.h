#pragma once

#include "rip/properties/AbPropWindow.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// State file "PrinterStatusWindow.properties" of the printer status window; the "MediaInc" keys are the media indicator's sizes, "IsShown" (boolean) whether the window was open.
class PropPrnStatWindow final : public AbPropWindow {
public:
    static constexpr const char* MY_FILE_NAME = "PrinterStatusWindow.properties";
    static constexpr const char* SPLIT_V = "SplitV";
    static constexpr const char* MEDIA_INC_WIDTH = "MediaIncWidth";
    static constexpr const char* MEDIA_INC_RIGHT_MARGIN = "MediaIncRightMargin";
    static constexpr const char* MEDIA_INC_LEFT_MARGIN = "MediaIncLeftMargin";
    static constexpr const char* IS_SHOWN = "IsShown";

    static PropPrnStatWindow& getInstance() { return PropSingleton<PropPrnStatWindow>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropPrnStatWindow>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

protected:
    void _setDefaults() override;
    QList<QPair<QString, qint32>> _defaultValues() const override;

private:
    PropPrnStatWindow();
    friend class PropSingleton<PropPrnStatWindow>;
};

} // namespace rip
