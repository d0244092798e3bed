/*
 * Gives the base window class the file name, header text and default geometry of one dialog.
 */
#include "rip/properties/PropPropertyDialog.h"

#include "rip/properties/AbXmlProperty.h"

namespace rip {

PropPropertyDialog::PropPropertyDialog()
    : AbPropWindow(QString::fromLatin1(MY_FILE_NAME), QStringLiteral("Job property dialog setting"))
{}

QList<QPair<QString, qint32>> PropPropertyDialog::_defaultValues() const
{
    // The strings are the stored key names, so renaming one orphans the saved value.
    return {{QStringLiteral("X"), 0},
            {QStringLiteral("Y"), 0},
            {QStringLiteral("Width"), 300},
            {QStringLiteral("Height"), 400}};
}

} // namespace rip
