#pragma once

#include "rip/editor/AbThumbnailListPanel.h"
#include "rip/editor/cut/IfCutControlColleague.h"

namespace rip {

class CutControlPanel;

// The job thumbnails of the cut tab: one job is selected at a time, marked by a rectangle round
// its first page, the page the tab reads; a click on any page of another job makes it the tab's
// job.
class CutControlListPanel final : public AbThumbnailListPanel, public IfCutControlColleague
{
public:
    explicit CutControlListPanel(CutControlPanel* mediator);

    // Shows the jobs with that one selected; without it (or when it is not among them) the first
    // job is selected and reported; an empty list selects nothing.
    void forceSetTarget(const EditJobLister::Jobs& jobs, const EditJobLister::Job& job);
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceDisp() override;

    EditJobLister::Job getSelectedJob() const { return i_strctEditJob; }
    // The job of a thumbnail entry; null past the end.
    EditJobLister::Job jobAt(int entry) const;

protected:
    void _changeSelect(QMouseEvent* event) override;

private:
    using AbThumbnailListPanel::forceSetTarget;
    // The first thumbnail entry of a job; -1 when it is not listed.
    int _entryOf(const EditJobLister::Job& job) const;
    void _updateSelectedJob(int jobIndex);
    void _scrollTo(int entry);

    CutControlPanel* i_mdtrCut;
    std::shared_ptr<XmlPrint> i_prmPrint;
    EditJobLister::Job i_strctEditJob;
};

} // namespace rip
