#pragma once

#include "rip/ui/IfComponentObserver.h"

#include <QMenu>
#include <QPointer>

class QWidget;

namespace rip {

class ActionMapper;

// The tiling tab's popup "pm____lay": the rotation submenu of its actions. Kept with the tab,
// attached to no component.
class TileEditMenus final : public IfComponentObserver
{
public:
    static constexpr const char* PM_LAYOUT = "pm____lay";

    // The menu belongs to owner (the tab).
    TileEditMenus(ActionMapper& actions, QWidget* owner);

    QMenu* getLayPrevPopup() const { return i_pmnLayPrev; }
    void update(QObject* source, const cmn::ComponentEvent& event) override;

private:
    ActionMapper& i_mprAct;
    QPointer<QMenu> i_pmnLayPrev;
};

} // namespace rip
