#include "rip/properties/PropOptionDialog.h"

#include "rip/properties/AbXmlProperty.h"

namespace rip {

PropOptionDialog::PropOptionDialog()
    : AbPropWindow(QString::fromLatin1(MY_FILE_NAME), QStringLiteral("Option dialog setting"))
{}

QList<QPair<QString, qint32>> PropOptionDialog::_defaultValues() const
{
    return {{QStringLiteral("X"), 0},
            {QStringLiteral("Y"), 0},
            {QStringLiteral("Width"), 300},
            {QStringLiteral("Height"), 420}};
}

void PropOptionDialog::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    if (AbXmlProperty::_isOlder(storedVersion, "1.01") && getInteger(QString::fromLatin1(HEIGHT)) < MIN_HEIGHT)
        set(QString::fromLatin1(HEIGHT), MIN_HEIGHT);
    AbPropWindow::_versionChange(storedVersion, currentVersion);
}

} // namespace rip
