/*
 * Keeps the selection of the colour tab's thumbnail list and the tab itself in step. A mouse event
 * runs through _changeSelect to the subclass's _updateSelectedJob, which stores the choice and
 * reports it to the tab; forceSetTarget and forceDisp work the other way and mark the rows. For
 * the jobs panel a row is an index into the job list, for the page panels it is the page number
 * less one. A choice equal to the stored one is not reported again.
 */
#include "rip/editor/color/AbColorEditListPanel.h"

#include "cmn/widgets/ImageListModel.h"
#include "cmn/widgets/ImageListPane.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/color/AbColorEditPanel.h"
#include "rip/properties/XmlPrint.h"

#include <QListView>
#include <QMouseEvent>

namespace rip {

AbColorEditListPanel::AbColorEditListPanel(AbColorEditPanel* tab) : i_mdtrColor(tab)
{
    if (cmn::ImageListPane* pane = getListPane()) {
        pane->setSelection(cmn::ImageListPane::ONE_SELECTION);
        pane->setSelImage(cmn::ImageListPane::SELECT_RECT);
    }
}

void AbColorEditListPanel::forceSetTarget(const EditJobLister::Jobs& jobs, const EditJobLister::Job& current)
{
    AbThumbnailListPanel::forceSetTarget(jobs);
    i_strctEditJob = current;
    // A null or unlisted job gives -1 and falls through to the first row. The current job is
    // stored before that, because _updateSelectedJob compares with it.
    const int at = current ? static_cast<int>(jobs.indexOf(current)) : -1;
    if (at >= 0) {
        _markSelected(at);
        return;
    }
    _markSelected(0);
    _updateSelectedJob(0);
}

void AbColorEditListPanel::forceSetTarget(const std::shared_ptr<XmlEdit>&, const std::shared_ptr<XmlPrint>& print)
{
    // Only stored here; the crosses follow at the next forceDisp.
    i_prmPrint = print;
}

void AbColorEditListPanel::_markSelected(int index)
{
    if (i_oModel == nullptr)
        return;
    // Every row is set, so at most one stays selected; an index outside the rows clears them all.
    for (int i = 0; i < i_oModel->rowCount(); ++i)
        i_oModel->setSelected(i, i == index);
    if (QListView* list = _getList())
        list->viewport()->update();
}

void AbColorEditListPanel::_changeSelect(QMouseEvent* event)
{
    QListView* list = _getList();
    if (list == nullptr || event == nullptr)
        return;
    // indexAt expects viewport coordinates, so the position goes through global ones, whichever
    // widget received the event.
    const QPoint at = list->viewport()->mapFromGlobal(event->globalPosition().toPoint());
    const QModelIndex index = list->indexAt(at);
    if (!index.isValid() || !list->visualRect(index).contains(at))
        return;
    _updateSelectedJob(index.row());
}

// ------------------------------------------------------------------ jobs

void JobsColorEditListPanel::_updateSelectedJob(int index)
{
    // value() gives a null job for a row outside the list, which ends the call without a report.
    const EditJobLister::Job job = i_strctEditJob_l.value(index);
    if (!job || job == i_strctEditJob)
        return;
    // Stored before the report, so getCurrentJob() already returns the new job if the tab asks
    // during the call.
    i_strctEditJob = job;
    if (i_mdtrColor != nullptr)
        i_mdtrColor->reportSelectionChanged(job);
}

void JobsColorEditListPanel::forceDisp()
{
    const int at = i_strctEditJob ? static_cast<int>(i_strctEditJob_l.indexOf(i_strctEditJob)) : -1;
    if (at >= 0)
        _markSelected(at);
    update();
}

// ------------------------------------------------------------------ pages and plates

PageColorEditListPanel::PageColorEditListPanel(AbColorEditPanel* tab, Kind kind) : AbColorEditListPanel(tab), i_kind(kind)
{
    if (cmn::ImageListPane* pane = getListPane())
        pane->setDecorateImage(cmn::ImageListPane::DECORATE_CROSS);
}

void PageColorEditListPanel::_updateSelectedJob(int index)
{
    // The job is reported before any page, so the tab knows whose page it gets. On a fresh panel,
    // row 0 reports only the job, as page 1 is already the stored page.
    if (!i_strctEditJob && !i_strctEditJob_l.isEmpty()) {
        i_strctEditJob = i_strctEditJob_l.first();
        if (i_mdtrColor != nullptr)
            i_mdtrColor->reportSelectionChanged(i_strctEditJob);
    }
    const int page = index + 1;
    if (page == i_iSelectedPage)
        return;
    i_iSelectedPage = page;
    if (i_mdtrColor != nullptr)
        i_mdtrColor->reportSelectedPageChanged(page);
}

void PageColorEditListPanel::forceDisp()
{
    // Pages count from 1 and rows from 0: page 3 marks row 2.
    _markSelected(i_iSelectedPage - 1);
    const EditJobLister::Job job = i_strctEditJob_l.value(0);
    if (job && i_oModel != nullptr) {
        // The job knows what it prints: its ripped pages, or for RIP-separated plates the
        // print switches; plates beyond the fourth are left as they are.
        const int n = i_kind == Kind::RpPlates ? std::min(job->getPages(), 4) : job->getPages();
        // A cross means "not printed": with three pages and 1 and 3 printed, only row 1 is
        // crossed. Without print settings the list is empty and each row handled gets a cross.
        const QList<qint32> printed = i_prmPrint ? job->getPrintPages(*i_prmPrint) : QList<qint32>();
        for (int p = 1; p <= n; ++p)
            i_oModel->setDecorated(p - 1, !printed.contains(p));
    }
    if (QListView* list = _getList())
        list->viewport()->update();
    update();
}

} // namespace rip
