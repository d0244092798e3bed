#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QColor>

class QProgressBar;

namespace rip {

// The program's progress bars (failure-tolerant SafetyProgressBar); a colour, when given, fills
// the bar.
class ProgressBarFactory final : public AbComponentFactory, public FactorySingleton<ProgressBarFactory>
{
public:
    QProgressBar* create(const QString& name, Qt::Orientation orientation, int minimum, int maximum,
                         const QColor& color = QColor());
    // Horizontal, 0 to 100.
    QProgressBar* create(const QString& name, const QColor& color);
    QProgressBar* create(const QString& name);

private:
    ProgressBarFactory() = default;
    friend class FactorySingleton<ProgressBarFactory>;
};

} // namespace rip
