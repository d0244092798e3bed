#pragma once

#include "cmn/widgets/NumberSpinner.h"
#include "rip/ui/AbComponentFactory.h"
#include "rip/ui/MsecSpinnerExPanel.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/ui/TimesSpinnerPanel.h"
#include "rip/ui/ViewerPanelWiring.h"
#include "rip/viewer/ScaleViewerPanel.h"
#include "rip/viewer/ScaleViewerSpnPanel.h"
#include "rip/viewer/ViewerPanel.h"
#include "rip/viewer/ViewerSpnPanel.h"

#include <QEvent>

namespace rip {

// How the widget of a factory reports to its observer.
enum class Wiring {
    // Every change, through the widget's own listener list: recorded, then started.
    RECORDED,
    // Every change of the panel's spinner, with the spinner as source: recorded on the spinner,
    // then the panel's listeners started.
    SPINNER,
    // The widget's resizes, attached directly.
    RESIZES,
    // The panel's resizes and viewport changes, both recorded and started at once, so that
    // owners can stop them around their own size changes.
    SCROLLING,
};

// The factory of the widgets of type W that differ only by how they report: create makes W
// from the creation arguments (none, or fewer: W's own defaults), names it and wires it. The
// factories of this form are the table at the end of this file.
template <class W, Wiring How>
class ComponentFactory final : public AbComponentFactory, public FactorySingleton<ComponentFactory<W, How>>
{
public:
    template <class... Args>
    W* create(const QString& name, IfComponentObserver* observer, Args... args)
    {
        auto* widget = new W(args...);
        if constexpr (How == Wiring::RECORDED)
            return _recordAndStart(widget, name, observer);
        _setDesc(widget, name);
        if constexpr (How == Wiring::SPINNER) {
            widget->getSpinner()->addListener(forwarder(observer));
            widget->startListener();
        } else if constexpr (How == Wiring::RESIZES) {
            forwardInput(widget, {QEvent::Resize}, forwarder(observer));
        } else if constexpr (How == Wiring::SCROLLING) {
            ViewerPanelWiring::recordScrolling(widget, observer);
        }
        return widget;
    }

private:
    ComponentFactory() = default;
    friend class FactorySingleton<ComponentFactory<W, How>>;
};

// Number spinners ((decimals, columns), 0 and 0 by default); every change of value is passed on.
using NumberSpinnerFactory = ComponentFactory<cmn::NumberSpinner, Wiring::RECORDED>;
// The same with the step menu.
using NumberSpinnerExFactory = ComponentFactory<NumberSpinnerEx, Wiring::RECORDED>;
// Seconds spinner panels ((decimals, columns)).
using MsecSpinnerExPanelFactory = ComponentFactory<MsecSpinnerExPanel, Wiring::SPINNER>;
// Count spinner panels ((columns)).
using TimesSpinnerPanelFactory = ComponentFactory<TimesSpinnerPanel, Wiring::SPINNER>;
// Viewer panels, without and with rulers and indicators.
using ViewerPanelFactory = ComponentFactory<ViewerPanel, Wiring::RESIZES>;
using ScaleViewerPanelFactory = ComponentFactory<ScaleViewerPanel, Wiring::RESIZES>;
// Scrolling viewer panels, without and with rulers.
using ViewerSpnPanelFactory = ComponentFactory<ViewerSpnPanel, Wiring::SCROLLING>;
using ScaleViewerSpnPanelFactory = ComponentFactory<ScaleViewerSpnPanel, Wiring::SCROLLING>;

} // namespace rip
