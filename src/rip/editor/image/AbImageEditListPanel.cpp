#include "rip/editor/image/AbImageEditListPanel.h"

#include "cmn/widgets/ImageListModel.h"
#include "cmn/widgets/ImageListPane.h"
#include "rip/editor/EditJobStructure.h"

#include <QListView>

namespace rip {

AbImageEditListPanel::AbImageEditListPanel(IfImageEditListMediator* mediator, const ImageEditState& state)
    : i_staImageEdit(state), i_mdtrList(mediator)
{
}

int AbImageEditListPanel::_indexAt(const QPoint& point) const
{
    QListView* list = _getList();
    if (list == nullptr || i_oModel == nullptr)
        return -1;
    const QModelIndex index = list->indexAt(point);
    if (!index.isValid() || index.row() >= i_oModel->getSize())
        return -1;
    return list->visualRect(index).contains(point) ? index.row() : -1;
}

bool AbImageEditListPanel::_keepOnePrinted(int index, int printedBefore)
{
    if (i_oModel == nullptr || !i_oModel->getSelected(index) || printedBefore != 1)
        return false;
    i_oModel->setSelected(index, false);
    return true;
}

void AbImageEditListPanel::_showFirstJob(const EditJobLister::Jobs& jobs)
{
    i_strctEditJob_l = jobs;
    if (i_oModel == nullptr)
        return;
    i_oModel->clear();
    const EditJobStructure::Images images =
        jobs.isEmpty() || !jobs.first() ? nullptr : jobs.first()->getThumbnailImages();
    if (images)
        i_oModel->addImages(*images);
    if (getListPane() != nullptr)
        getListPane()->resizeCells();
}

} // namespace rip
