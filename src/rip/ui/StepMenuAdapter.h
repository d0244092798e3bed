#pragma once

#include "rip/action/ComponentMapper.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QActionGroup;
class QMenu;

namespace cmn {
class NumberSpinner;
}

namespace rip {

class IfComponentObserver;

// The step-size menu of a spinner: on the popup gesture over its text field or any part of it,
// while the spinner is enabled, a menu "pm_______" of exclusive check items offers the step
// sizes; the item equal to the current step is checked, and choosing one tells the observer
// (the spinner), which takes it as its step size.
class StepMenuAdapter : public QObject
{
public:
    static constexpr const char* PMN_STEP = "pm_______";

    // The steps come from the function each time the menu opens.
    StepMenuAdapter(cmn::NumberSpinner* spinner, IfComponentObserver* observer, std::function<QList<double>()> steps);

    QMenu* getMenu() const;
    // Fills the menu as the popup gesture does, without showing it.
    void fillMenu();

    // The step texts of values, in the general number format of the locale.
    static QStringList stepTexts(const QList<double>& steps);
    // The computed steps: 10^-decimals times 10^k up to 10^(n-1) of the larger limit (n digits
    // of its integer part), the top capped at cap when cap > 0; the spinner's current step is
    // first brought into that range.
    static QList<double> computeSteps(cmn::NumberSpinner* spinner, double cap);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<cmn::NumberSpinner> i2_spiOwner;
    IfComponentObserver* i2_obsvCmp;
    std::function<QList<double>()> i2_fnSteps;
    ComponentMapper i2_mprMenu;
    QPointer<QActionGroup> i2_grpItems;
};

} // namespace rip
