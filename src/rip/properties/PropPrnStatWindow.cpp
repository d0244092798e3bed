#include "rip/properties/PropPrnStatWindow.h"

#include "rip/properties/AbXmlProperty.h"

namespace rip {

PropPrnStatWindow::PropPrnStatWindow()
    : AbPropWindow(QString::fromLatin1(MY_FILE_NAME), QStringLiteral("Printer status window setting"))
{}

QList<QPair<QString, qint32>> PropPrnStatWindow::_defaultValues() const
{
    return {{QStringLiteral("X"), 0},
            {QStringLiteral("Y"), 0},
            {QStringLiteral("Width"), 300},
            {QStringLiteral("Height"), 400},
            {QStringLiteral("SplitV"), 250},
            {QStringLiteral("MediaIncWidth"), 10},
            {QStringLiteral("MediaIncRightMargin"), 10},
            {QStringLiteral("MediaIncLeftMargin"), 10}};
}

void PropPrnStatWindow::_setDefaults()
{
    AbPropWindow::_setDefaults();
    if (!containsKey(QString::fromLatin1(IS_SHOWN))) set(QString::fromLatin1(IS_SHOWN), false);
}

} // namespace rip
