#pragma once

#include "rip/editor/AbThumbnailListPanel.h"
#include "rip/editor/color/IfColorEditColleague.h"

namespace rip {

class AbColorEditPanel;

// The thumbnail list of the colour tab: chooses the job (or page, or plate) whose colour
// settings the sub-tabs show.
class AbColorEditListPanel : public AbThumbnailListPanel, public IfColorEditColleague {
public:
    explicit AbColorEditListPanel(AbColorEditPanel* tab);

    // All jobs and the tab's current job: it stays selected when it is still listed, else the
    // first entry is selected and taken.
    virtual void forceSetTarget(const EditJobLister::Jobs& jobs, const EditJobLister::Job& current);
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    using AbThumbnailListPanel::forceSetTarget;

    const EditJobLister::Job& getCurrentJob() const { return i_strctEditJob; }

protected:
    virtual void _updateSelectedJob(int index) = 0;
    // A press counts only inside an entry's cell.
    void _changeSelect(QMouseEvent* event) override;
    void _markSelected(int index);

    AbColorEditPanel* i_mdtrColor;
    std::shared_ptr<XmlPrint> i_prmPrint;
    EditJobLister::Job i_strctEditJob;
};

// One entry per edited job.
class JobsColorEditListPanel final : public AbColorEditListPanel {
public:
    using AbColorEditListPanel::AbColorEditListPanel;

    void forceDisp() override;

protected:
    void _updateSelectedJob(int index) override;
};

// The pages (or plates) of one job: the job is taken once, then pages are chosen.
class PageColorEditListPanel : public AbColorEditListPanel {
public:
    enum class Kind { Pages, ApPages, RpPlates };

    PageColorEditListPanel(AbColorEditPanel* tab, Kind kind);

    void forceDisp() override;
    void forceSetSelectedPage(int page) { i_iSelectedPage = page; }
    int getSelectedPage() const { return i_iSelectedPage; }

protected:
    void _updateSelectedJob(int index) override;

    int i_iSelectedPage = 1;

private:
    Kind i_kind;
};

class PagesColorEditListPanel final : public PageColorEditListPanel {
public:
    explicit PagesColorEditListPanel(AbColorEditPanel* tab) : PageColorEditListPanel(tab, Kind::Pages) {}
};

class ApColorEditListPanel final : public PageColorEditListPanel {
public:
    explicit ApColorEditListPanel(AbColorEditPanel* tab) : PageColorEditListPanel(tab, Kind::ApPages) {}
};

class RpColorEditListPanel final : public PageColorEditListPanel {
public:
    explicit RpColorEditListPanel(AbColorEditPanel* tab) : PageColorEditListPanel(tab, Kind::RpPlates) {}
};

} // namespace rip
