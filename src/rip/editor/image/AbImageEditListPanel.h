#pragma once

#include "rip/editor/AbThumbnailListPanel.h"
#include "rip/editor/image/IfImageEditColleague.h"

namespace rip {

class IfImageEditListMediator;
class ImageEditState;

// The list at the left of the layout tab: the jobs of the layout, the pages of the one edited
// job or the plates of a separated job. It reports its changes to the tab.
class AbImageEditListPanel : public AbThumbnailListPanel, public IfImageEditColleague
{
public:
    AbImageEditListPanel(IfImageEditListMediator* mediator, const ImageEditState& state);

protected:
    // The entry under the point (list coordinates), or -1 outside every cell.
    int _indexAt(const QPoint& point) const;
    // A click that crossed out the last printed page or plate is taken back; true when it was.
    bool _keepOnePrinted(int index, int printedBefore);
    // The thumbnails of the first job only, one entry per page or plate.
    void _showFirstJob(const EditJobLister::Jobs& jobs);

    const ImageEditState& i_staImageEdit;
    IfImageEditListMediator* i_mdtrList;
};

} // namespace rip
