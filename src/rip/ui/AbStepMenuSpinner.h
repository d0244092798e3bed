#pragma once

#include "cmn/widgets/NumberFormat.h"
#include "rip/ui/IfComponentObserver.h"
#include "rip/ui/StepMenuAdapter.h"

#include <QAction>
#include <QLineEdit>

namespace rip {

// A spinner (Base: NumberSpinner or one of its kinds) with the step-size menu of
// StepMenuAdapter; it is the observer of its own menu. An empty value empties the field
// without touching the value.
template <class Base>
class AbStepMenuSpinner : public Base, public IfComponentObserver
{
public:
    static constexpr const char* PMN_STEP = StepMenuAdapter::PMN_STEP;

    AbStepMenuSpinner(int decimals, int columns, QWidget* parent)
        : Base(decimals, columns, parent)
        , i_mnuStep(new StepMenuAdapter(this, this, [this] { return getMenuSteps(); }))
    {
    }

    using Base::update;

    void setValue(const QVariant& value) override
    {
        if (!value.isValid() || value.isNull()) {
            this->getTextField()->setText(QString());
            return;
        }
        Base::setValue(value);
    }

    // A check item of the step menu became selected: its value is the step size from now on
    // (no clamping); a text that does not parse changes nothing.
    void update(QObject* source, const cmn::ComponentEvent&) override
    {
        auto* item = dynamic_cast<QAction*>(source);
        if (item == nullptr || !item->isCheckable())
            return;
        if (const std::optional<double> step = cmn::NumberFormat::general().parse(item->text()))
            this->setStepSize(*step);
    }

    // The steps the menu offers now.
    virtual QList<double> getMenuSteps() = 0;
    StepMenuAdapter* getStepMenuAdapter() const { return i_mnuStep; }

private:
    StepMenuAdapter* i_mnuStep;
};

} // namespace rip
