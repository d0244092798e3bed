#include "rip/ui/TextAreaFactory.h"

#include <QPlainTextEdit>

namespace rip {

QPlainTextEdit* TextAreaFactory::create(const QString& name, int rows, int columns)
{
    auto* area = new QPlainTextEdit();
    const QFontMetrics metrics(area->font());
    if (columns > 0)
        area->setMinimumWidth(columns * metrics.horizontalAdvance(QLatin1Char('m')) + 2 * area->frameWidth());
    if (rows > 0)
        area->setMinimumHeight(rows * metrics.lineSpacing() + 2 * area->frameWidth());
    _setDesc(area, name);
    return area;
}

QPlainTextEdit* TextAreaFactory::create(const QString& name, IfComponentObserver* observer, int rows, int columns)
{
    QPlainTextEdit* area = create(name, rows, columns);
    forwardInput(area, {QEvent::FocusOut}, forwarder(observer));
    return area;
}

QPlainTextEdit* TextAreaFactory::create(const QString& name, IfComponentObserver* observer) { return create(name, observer, 0, 0); }
QPlainTextEdit* TextAreaFactory::create(const QString& name) { return create(name, 0, 0); }

} // namespace rip
