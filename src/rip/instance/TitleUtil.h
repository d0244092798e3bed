#pragma once

#include <QString>

namespace rip {

// Titles of the editor and condition windows.
class TitleUtil final
{
public:
    TitleUtil() = delete;

    static constexpr const char* PTN_TITLE_PRINTER = "{0} : {1} ( {2} )";
    static constexpr const char* PTN_TITLE = "{0} ( {1} )";
    static constexpr const char* LBL_EDITOR = "w200";
    static constexpr const char* LBL_CONDITION = "w201";
    static constexpr const char* LBL_LAYERED = "o115";

    static QString getEditorWindowTitle(qint32 printerNo, qint32 method);
    static QString getConditionWindowTitle(qint32 printerNo, qint32 method);
    static QString getLayeredEditorWindowTitle(qint32 printerNo);

private:
    static QString _getTitle(qint32 printerNo, const QString& windowText, const QString& kindText);
};

} // namespace rip
