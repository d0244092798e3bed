#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QIcon>

class QLabel;

namespace rip {

// Labels. A label's text comes only from the localisation of its name (or from its caller);
// the border is a frame style (QFrame shape and shadow), 0 for none.
class LabelFactory final : public AbComponentFactory, public FactorySingleton<LabelFactory>
{
public:
    QLabel* create(const QString& name, const QIcon& icon, int border, Qt::Alignment alignment);
    QLabel* create(const QString& name, Qt::Alignment alignment);
    QLabel* create(const QString& name, const QIcon& icon, int border);
    QLabel* create(const QString& name, const QIcon& icon);
    // Leading alignment, no icon, no border.
    QLabel* create(const QString& name);

private:
    LabelFactory() = default;
    friend class FactorySingleton<LabelFactory>;
};

} // namespace rip
