#include "rip/ui/LabelFactory.h"

#include <QLabel>

namespace rip {

QLabel* LabelFactory::create(const QString& name, const QIcon& icon, int border, Qt::Alignment alignment)
{
    auto* label = new QLabel();
    if (!icon.isNull()) {
        const QList<QSize> sizes = icon.availableSizes();
        label->setPixmap(icon.pixmap(sizes.isEmpty() ? QSize(16, 16) : sizes.first()));
    }
    if (border != 0)
        label->setFrameStyle(border);
    label->setAlignment(alignment);
    _setDesc(label, name);
    return label;
}

QLabel* LabelFactory::create(const QString& name, Qt::Alignment alignment) { return create(name, QIcon(), 0, alignment); }
QLabel* LabelFactory::create(const QString& name, const QIcon& icon, int border) { return create(name, icon, border, Qt::AlignCenter); }
QLabel* LabelFactory::create(const QString& name, const QIcon& icon) { return create(name, icon, 0, Qt::AlignCenter); }
QLabel* LabelFactory::create(const QString& name) { return create(name, QIcon(), 0, Qt::AlignLeading | Qt::AlignVCenter); }

} // namespace rip
