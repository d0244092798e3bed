#pragma once

#include "rip/properties/AbPropWindow.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// State file "PrinterManageWindow.properties" of the printer management window; the window also writes the printer table's column positions and widths "TableC{0,number,##00}" and "TableW{0,number,##00}".
class PropPrnManageWindow final : public AbPropWindow {
public:
    static constexpr const char* MY_FILE_NAME = "PrinterManageWindow.properties";
    static constexpr const char* SPLIT_V = "SplitV";
    static constexpr const char* TABLE_C = "TableC{0,number,##00}";
    static constexpr const char* TABLE_W = "TableW{0,number,##00}";

    static PropPrnManageWindow& getInstance() { return PropSingleton<PropPrnManageWindow>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropPrnManageWindow>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

protected:
    QList<QPair<QString, qint32>> _defaultValues() const override;

private:
    PropPrnManageWindow();
    friend class PropSingleton<PropPrnManageWindow>;
};

} // namespace rip
