/*
 * Keeps one job of the thumbnail list selected and tells the mediator when that job changes. The
 * list shows pages while the tab works with jobs, so entries and jobs are converted both ways by
 * walking the jobs and adding up their page counts. A mouse press goes from entry to job to the
 * mediator, which calls back into forceDisp to move the selection frame.
 */
#include "rip/editor/cut/CutControlListPanel.h"

#include "cmn/widgets/ImageListModel.h"
#include "cmn/widgets/ImageListPane.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/cut/CutControlPanel.h"

#include <QListView>
#include <QMouseEvent>

namespace rip {

namespace {

int thumbnailsOf(const EditJobLister::Job& job)
{
    // A null job, or one without images, yields 0; the callers raise that to 1 so that the job
    // still occupies an entry.
    const EditJobStructure::Images images = job ? job->getThumbnailImages() : nullptr;
    return images ? int(images->size()) : 0;
}

} // namespace

CutControlListPanel::CutControlListPanel(CutControlPanel* mediator)
    : i_mdtrCut(mediator)
{
    if (cmn::ImageListPane* pane = getListPane()) {
        pane->setSelection(cmn::ImageListPane::ONE_SELECTION);
        pane->setSelImage(cmn::ImageListPane::SELECT_RECT);
    }
}

void CutControlListPanel::forceSetTarget(const EditJobLister::Jobs& jobs, const EditJobLister::Job& job)
{
    AbThumbnailListPanel::forceSetTarget(jobs);
    i_strctEditJob = job;
    const int entry = _entryOf(job);
    // A job that is still listed keeps its selection and is not reported again; the mediator
    // already holds it.
    if (entry >= 0) {
        _scrollTo(entry);
        return;
    }
    if (jobs.isEmpty())
        return;
    _scrollTo(0);
    _updateSelectedJob(0);
}

void CutControlListPanel::forceSetTarget(const std::shared_ptr<XmlEdit>&, const std::shared_ptr<XmlPrint>& print)
{
    i_prmPrint = print;
}

void CutControlListPanel::forceDisp()
{
    if (i_oModel == nullptr)
        return;
    // When the job is not listed this is -1, which matches no entry, so every frame is cleared.
    const int selected = _entryOf(i_strctEditJob);
    for (int i = 0; i < i_oModel->getSize(); ++i)
        i_oModel->setSelected(i, i == selected);
    if (QListView* list = _getList())
        list->viewport()->update();
}

EditJobLister::Job CutControlListPanel::jobAt(int entry) const
{
    int first = 0;
    for (const EditJobLister::Job& job : i_strctEditJob_l) {
        // This count must match the one in _entryOf. Jobs with 3, 0 and 2 pages take entries 0 to
        // 2, 3, and 4 to 5, so entry 4 gives the third job.
        const int count = qMax(1, thumbnailsOf(job));
        if (entry >= first && entry < first + count)
            return job;
        first += count;
    }
    return nullptr;
}

int CutControlListPanel::_entryOf(const EditJobLister::Job& job) const
{
    if (!job)
        return -1;
    int first = 0;
    for (const EditJobLister::Job& listed : i_strctEditJob_l) {
        if (listed == job)
            return first;
        first += qMax(1, thumbnailsOf(listed));
    }
    return -1;
}

void CutControlListPanel::_scrollTo(int entry)
{
    QListView* list = _getList();
    if (list != nullptr && list->model() != nullptr && entry < list->model()->rowCount())
        list->scrollTo(list->model()->index(entry, 0));
}

void CutControlListPanel::_changeSelect(QMouseEvent* event)
{
    QListView* list = _getList();
    if (list == nullptr || event == nullptr)
        return;
    const QModelIndex index = list->indexAt(event->position().toPoint());
    if (!index.isValid() || !list->visualRect(index).contains(event->position().toPoint()))
        return;
    const EditJobLister::Job job = jobAt(index.row());
    const int jobIndex = int(i_strctEditJob_l.indexOf(job));
    if (jobIndex >= 0)
        _updateSelectedJob(jobIndex);
    // The tab works on page 1 of its job: a press on another page of the job picks the job, and
    // the frame that the list moved to that page goes back to the job's first page.
    forceDisp();
}

void CutControlListPanel::_updateSelectedJob(int jobIndex)
{
    if (jobIndex < 0 || jobIndex >= i_strctEditJob_l.size())
        return;
    const EditJobLister::Job job = i_strctEditJob_l.at(jobIndex);
    if (job == i_strctEditJob)
        return;
    // Stored before reporting, because the mediator's answer runs forceDisp, which reads this
    // member to place the frame.
    i_strctEditJob = job;
    i_mdtrCut->reportSelectionChanged(job);
}

} // namespace rip
