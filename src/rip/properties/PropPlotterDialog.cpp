#include "rip/properties/PropPlotterDialog.h"

#include "rip/properties/AbXmlProperty.h"

namespace rip {

PropPlotterDialog::PropPlotterDialog()
    : AbPropWindow(QString::fromLatin1(MY_FILE_NAME), QString())
{}

QList<QPair<QString, qint32>> PropPlotterDialog::_defaultValues() const
{
    return {{QStringLiteral("X"), 0},
            {QStringLiteral("Y"), 0},
            {QStringLiteral("Width"), 300},
            {QStringLiteral("Height"), 400}};
}

} // namespace rip
