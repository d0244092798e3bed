#pragma once

#include "rip/ui/AbComponentFactory.h"

#include <QIcon>

class QPushButton;

namespace rip {

// Push buttons; every press (action) is passed to the observer.
class ButtonFactory final : public AbComponentFactory, public FactorySingleton<ButtonFactory>
{
public:
    QPushButton* create(const QString& name, IfComponentObserver* observer, const QIcon& icon = QIcon());

private:
    ButtonFactory() = default;
    friend class FactorySingleton<ButtonFactory>;
};

} // namespace rip
