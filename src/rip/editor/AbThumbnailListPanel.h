#pragma once

#include "rip/editor/EditJobLister.h"
#include "rip/ui/AbMappablePanel.h"

class QListView;
class QMouseEvent;

namespace cmn {
class ImageListModel;
class ImageListPane;
}

namespace rip {

// The job list at the side of the layout, colour and cut tabs: the thumbnails of the jobs a
// tab edits, one entry per thumbnail (a job of several pages gives one per page), in the image
// list "lt_______" filling the panel. What a press on an entry selects is the subclass's.
class AbThumbnailListPanel : public AbMappablePanel
{
public:
    static constexpr const char* LST_THUMBNAIL = "lt_______";
    static constexpr double CELL_RATIO = 1.62;

    AbThumbnailListPanel();

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // Shows the thumbnails of these jobs.
    virtual void forceSetTarget(const EditJobLister::Jobs& jobs);

    cmn::ImageListModel* getModel() const { return i_oModel; }
    cmn::ImageListPane* getListPane() const { return i_pnThumbnail; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    // Selects the job, page or plate under the mouse and reports it to the tab.
    virtual void _changeSelect(QMouseEvent* event) = 0;
    QListView* _getList() const;

    EditJobLister::Jobs i_strctEditJob_l;
    cmn::ImageListModel* i_oModel = nullptr;

private:
    cmn::ImageListPane* i_pnThumbnail = nullptr;
};

} // namespace rip
