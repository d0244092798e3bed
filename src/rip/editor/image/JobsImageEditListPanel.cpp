/*
 * Shows the jobs as thumbnails and turns input on them into selection, z-order and popup actions.
 * Model index i stands for entry i of i_strctEditJob_l, and the methods rely on that match. The
 * selection lives in a mapper keyed by the job's sub directory: forceDisp copies it into the
 * model, and _changeSelect copies it back after input and reports to the mediator. A z-order drag
 * runs through processMousePressed, processMouseDragged and processMouseReleased, with
 * i_idxZOrderChangeJob holding the start index and -1 meaning no drag.
 */
#include "rip/editor/image/JobsImageEditListPanel.h"

#include "cmn/widgets/ImageListModel.h"
#include "cmn/widgets/ImageListPane.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfImageEditListMediator.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/JobsListAdapters.h"
#include "rip/properties/PositionJob.h"

#include <QListView>
#include <QMenu>
#include <QMouseEvent>

namespace rip {

JobsImageEditListPanel::JobsImageEditListPanel(IfImageEditListMediator* mediator, const ImageEditState& state)
    : AbImageEditListPanel(mediator, state)
    , i_mprImageEditJob(std::make_shared<ImageEditJobMapper>())
    , i_adptKey(std::make_unique<JobsListKeyAdapter>(this))
    , i_adptMouse(std::make_unique<JobsListMouseInputAdapter>(this))
{
    if (cmn::ImageListPane* pane = getListPane()) {
        pane->setSelection(cmn::ImageListPane::MULTIPLE_CTRL_SELECTION);
        pane->setSelImage(cmn::ImageListPane::SELECT_RECT);
    }
    // Keys reach the list widget, which holds the focus, while mouse events reach its viewport, so
    // the two filters sit on different objects.
    if (QListView* list = _getList()) {
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(i_adptKey.get());
        // Installed after the pane's own filter, so it sees every press, move and release first.
        list->viewport()->installEventFilter(i_adptMouse.get());
        list->viewport()->setMouseTracking(false);
    }
}

JobsImageEditListPanel::~JobsImageEditListPanel()
{
    // The adapters are members and are destroyed right after this body, before the base class
    // part, so they are detached from the list first.
    if (QListView* list = _getList()) {
        list->removeEventFilter(i_adptKey.get());
        list->viewport()->removeEventFilter(i_adptMouse.get());
    }
}

void JobsImageEditListPanel::forceSetTarget(const EditJobLister::Jobs& jobs)
{
    // One thumbnail per job, whatever its pages.
    i_strctEditJob_l = jobs;
    if (i_oModel == nullptr)
        return;
    i_oModel->clear();
    for (const EditJobLister::Job& job : jobs) {
        // A null job or one without images still adds an empty image; skipping it would shift the
        // later thumbnails against their jobs.
        const EditJobStructure::Images images = job ? job->getThumbnailImages() : nullptr;
        i_oModel->addImage(images && !images->isEmpty() ? images->first() : QImage());
    }
    if (getListPane() != nullptr)
        getListPane()->resizeCells();
}

void JobsImageEditListPanel::forceSetTarget(const EditJobLister::Jobs& jobs,
                                            const std::shared_ptr<ImageEditJobMapper>& mapper)
{
    // A null mapper leaves the current one in place, so i_mprImageEditJob can be used without a
    // null check.
    if (mapper)
        i_mprImageEditJob = mapper;
    forceSetTarget(jobs);
}

void JobsImageEditListPanel::forceDisp()
{
    if (i_oModel == nullptr)
        return;
    for (int i = 0; i < i_strctEditJob_l.size() && i < i_oModel->getSize(); ++i) {
        const EditJobLister::Job& job = i_strctEditJob_l.at(i);
        i_oModel->setSelected(i, job && i_mprImageEditJob->getSelected(job->getSubDir()));
    }
    if (QListView* list = _getList())
        list->viewport()->update();
}

void JobsImageEditListPanel::forceSetPopupMenu(QMenu* menu)
{
    // Held through a QPointer and not owned: it turns null if the menu is deleted elsewhere, which
    // showPopup checks.
    i_oPmn = menu;
}

void JobsImageEditListPanel::showPopup(QWidget* component, int x, int y)
{
    if (i_oPmn.isNull() || component == nullptr)
        return;
    int selected = 0;
    for (const EditJobLister::Job& job : i_strctEditJob_l)
        selected += job && i_mprImageEditJob->getSelected(job->getSubDir()) ? 1 : 0;
    // With three jobs the popup opens for one or two selected, not for none or three; with a
    // single job it cannot open.
    if (selected < 1 || selected >= i_strctEditJob_l.size())
        return;
    i_oPmn->popup(component->mapToGlobal(QPoint(x, y)));
}

void JobsImageEditListPanel::processDeleteKeyPressed()
{
    if (i_mdtrList != nullptr)
        i_mdtrList->reportClearGroup();
}

void JobsImageEditListPanel::processMousePressed(const QPoint& point)
{
    i_idxZOrderChangeJob = _indexAt(point);
}

void JobsImageEditListPanel::processMouseDragged(const QPoint&)
{
    if (i_idxZOrderChangeJob >= 0)
        if (QListView* list = _getList())
            list->viewport()->setCursor(Qt::PointingHandCursor);
}

void JobsImageEditListPanel::processMouseReleased(const QPoint& point)
{
    // Copied before endDrag() resets the member to -1.
    const int d = i_idxZOrderChangeJob;
    const int t = _indexAt(point);
    endDrag();
    if (d < 0 || t < 0 || d >= i_strctEditJob_l.size() || t >= i_strctEditJob_l.size())
        return;
    auto zOrderOf = [this](int i) -> PositionJob& { return i_strctEditJob_l.at(i)->getPositionJob(); };
    // Read before any value changes, as both loops may overwrite it. With z-orders 1, 2, 3, 4,
    // dragging index 3 onto index 1 gives the dragged job 2 and raises indices 1 and 2, ending in
    // 1, 3, 4, 2. Dragging index 0 onto index 2 gives it 3 and lowers indices 1 and 2, ending in
    // 3, 1, 2, 4. A drop on the same job enters neither loop and leaves the values as they were.
    const qint32 z = zOrderOf(t).queryZOrder();
    zOrderOf(d).setZOrder(z);
    if (d > t) {
        for (int i = t; i < d; ++i)
            zOrderOf(i).setZOrder(zOrderOf(i).queryZOrder() + 1);
    } else if (d < t) {
        for (int i = d + 1; i <= t; ++i)
            zOrderOf(i).setZOrder(zOrderOf(i).queryZOrder() - 1);
    }
    if (i_mdtrList != nullptr)
        i_mdtrList->reportChangeOrder();
}

void JobsImageEditListPanel::processMouseExited(const QPoint&)
{
    if (QListView* list = _getList())
        list->viewport()->unsetCursor();
}

void JobsImageEditListPanel::endDrag()
{
    i_idxZOrderChangeJob = -1;
    processMouseExited(QPoint());
}

void JobsImageEditListPanel::_changeSelect(QMouseEvent*)
{
    if (i_oModel == nullptr)
        return;
    for (int i = 0; i < i_strctEditJob_l.size() && i < i_oModel->getSize(); ++i) {
        const EditJobLister::Job& job = i_strctEditJob_l.at(i);
        if (!job)
            continue;
        const bool shown = i_oModel->getSelected(i);
        // Writes only the entries that differ; the report below goes out whether or not one did.
        if (shown != i_mprImageEditJob->getSelected(job->getSubDir()))
            i_mprImageEditJob->setSelected(job->getSubDir(), shown);
    }
    if (i_mdtrList != nullptr)
        i_mdtrList->reportChangeSelect();
}

} // namespace rip
