#pragma once

#include "rip/editor/image/AbImageEditListPanel.h"

#include <QMenu>
#include <QPointer>

#include <memory>



namespace rip {

class ImageEditJobMapper;
class JobsListKeyAdapter;
class JobsListMouseInputAdapter;

// The jobs of the layout, one thumbnail each, in z-order. A click selects (Ctrl adds), the
// selection is the tab's shared one; a drag from one job onto another moves it to that place in
// the z-order; Delete asks to take the selected jobs out of the group; the popup offers the same
// while some but not all jobs are selected.
class JobsImageEditListPanel final : public AbImageEditListPanel
{
public:
    JobsImageEditListPanel(IfImageEditListMediator* mediator, const ImageEditState& state);
    ~JobsImageEditListPanel() override;

    using AbThumbnailListPanel::forceSetTarget;
    void forceSetTarget(const EditJobLister::Jobs& jobs) override;
    void forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<ImageEditJobMapper>& mapper);
    void forceDisp() override;
    void forceSetPopupMenu(QMenu* menu);
    QMenu* getPopupMenu() const { return i_oPmn; }
    // Shows the popup at the point of the component, when one is given and some but not all
    // jobs are selected.
    void showPopup(QWidget* component, int x, int y);
    void processDeleteKeyPressed();
    void processMousePressed(const QPoint& point);
    void processMouseDragged(const QPoint& point);
    void processMouseReleased(const QPoint& point);
    void processMouseExited(const QPoint& point);
    // Ends a z-order drag without a change.
    void endDrag();

    int getZOrderChangeJob() const { return i_idxZOrderChangeJob; }

protected:
    void _changeSelect(QMouseEvent* event) override;

private:
    std::shared_ptr<ImageEditJobMapper> i_mprImageEditJob;
    int i_idxZOrderChangeJob = -1;
    QPointer<QMenu> i_oPmn;
    std::unique_ptr<JobsListKeyAdapter> i_adptKey;
    std::unique_ptr<JobsListMouseInputAdapter> i_adptMouse;
};

} // namespace rip
