#pragma once

#include "rip/ui/AbComponentFactory.h"

class QSplitter;
class QWidget;

namespace rip {

// Split panes. The divider bears the split pane's component name and the grey divider colour,
// and its mouse presses and releases are passed on with the divider as source. The toolkit
// makes a divider when the second component arrives; a pane made without components gets its
// divider named and wired then.
class SplitPaneFactory final : public AbComponentFactory, public FactorySingleton<SplitPaneFactory>
{
public:
    // Qt::Horizontal places the two components side by side.
    QSplitter* create(const QString& name, IfComponentObserver* observer, Qt::Orientation orientation,
                      bool continuousLayout, QWidget* first, QWidget* second);
    QSplitter* create(const QString& name, IfComponentObserver* observer, Qt::Orientation orientation,
                      QWidget* first, QWidget* second);
    QSplitter* create(const QString& name, IfComponentObserver* observer, Qt::Orientation orientation,
                      bool continuousLayout);
    QSplitter* create(const QString& name, IfComponentObserver* observer, Qt::Orientation orientation);
    QSplitter* create(const QString& name, IfComponentObserver* observer);

private:
    SplitPaneFactory() = default;
    friend class FactorySingleton<SplitPaneFactory>;
};

} // namespace rip
