/*
 * Hands the base class a file name, a title and default numbers.
 */
#include "rip/properties/PropConditionWindow.h"

#include "rip/properties/AbXmlProperty.h"

namespace rip {

PropConditionWindow::PropConditionWindow()
    : AbPropWindow(QString::fromLatin1(MY_FILE_NAME), QStringLiteral("Condition window setting"))
{}

QList<QPair<QString, qint32>> PropConditionWindow::_defaultValues() const
{
    // The split keys repeat the SPLIT_V and SPLIT_H texts, so both places must change together.
    return {{QStringLiteral("X"), 0},
            {QStringLiteral("Y"), 0},
            {QStringLiteral("Width"), 440},
            {QStringLiteral("Height"), 400},
            {QStringLiteral("SplitV"), 300},
            {QStringLiteral("SplitH"), 150}};
}

} // namespace rip
