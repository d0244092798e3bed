#pragma once

#include "rip/ui/IfComponentObserver.h"

#include <QMenu>
#include <QPointer>


class QWidget;

namespace rip {

class ActionMapper;

// The popup menus of the layout tab: "pm____lay" on the layout preview (turning and mirroring)
// and "pm____jsl" on the jobs list (clear group), made from the tab's actions.
class ImageEditMenus final : public IfComponentObserver
{
public:
    static constexpr const char* PM_LAYOUT = "pm____lay";
    static constexpr const char* PM_JOBS_LIST = "pm____jsl";

    // The menus belong to owner (the tab).
    ImageEditMenus(ActionMapper& actions, QWidget* owner);

    QMenu* getLayPrevPopup() const { return i_pmnLayPrev; }
    QMenu* getJobsImageEditListPopup() const { return i_pmnJobsList; }

    void update(QObject* source, const cmn::ComponentEvent& event) override;

private:
    ActionMapper& i_mprAct;
    QPointer<QMenu> i_pmnLayPrev;
    QPointer<QMenu> i_pmnJobsList;
};

} // namespace rip
