#include "rip/properties/PropPrnManageWindow.h"

#include "rip/properties/AbXmlProperty.h"

namespace rip {

PropPrnManageWindow::PropPrnManageWindow()
    : AbPropWindow(QString::fromLatin1(MY_FILE_NAME), QStringLiteral("Printer management window setting"))
{}

QList<QPair<QString, qint32>> PropPrnManageWindow::_defaultValues() const
{
    return {{QStringLiteral("X"), 0},
            {QStringLiteral("Y"), 0},
            {QStringLiteral("Width"), 500},
            {QStringLiteral("Height"), 360},
            {QStringLiteral("SplitV"), 140}};
}

} // namespace rip
