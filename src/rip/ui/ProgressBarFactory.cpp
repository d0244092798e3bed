#include "rip/ui/ProgressBarFactory.h"

#include "cmn/widgets/SafetyProgressBar.h"

namespace rip {

QProgressBar* ProgressBarFactory::create(const QString& name, Qt::Orientation orientation, int minimum, int maximum,
                                         const QColor& color)
{
    auto* bar = new cmn::SafetyProgressBar(orientation, minimum, maximum);
    if (color.isValid()) {
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Highlight, color);
        bar->setPalette(palette);
    }
    _setDesc(bar, name);
    return bar;
}

QProgressBar* ProgressBarFactory::create(const QString& name, const QColor& color)
{
    return create(name, Qt::Horizontal, 0, 100, color);
}

QProgressBar* ProgressBarFactory::create(const QString& name)
{
    return create(name, Qt::Horizontal, 0, 100, QColor());
}

} // namespace rip
