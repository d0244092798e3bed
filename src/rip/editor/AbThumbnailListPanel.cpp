#include "rip/editor/AbThumbnailListPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "cmn/widgets/ImageListModel.h"
#include "cmn/widgets/ImageListPane.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QListView>
#include <QMouseEvent>

namespace rip {

AbThumbnailListPanel::AbThumbnailListPanel()
{
    build();
    i_oModel = i_pnThumbnail ? i_pnThumbnail->getImageListModel() : nullptr;
}

void AbThumbnailListPanel::_createComponents()
{
    i_pnThumbnail = ImageListPaneFactory::getInstance().create(QString::fromLatin1(LST_THUMBNAIL), this,
                                                               new cmn::ImageListModel());
    i_mprCmp.addComponent(i_pnThumbnail);
}

void AbThumbnailListPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(i_pnThumbnail, 0, 0);
}

QListView* AbThumbnailListPanel::_getList() const
{
    return i_pnThumbnail ? i_pnThumbnail->getList() : nullptr;
}

void AbThumbnailListPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    try {
        if (source == nullptr || event.getType() != cmn::ComponentEvent::MousePressed)
            return;
        const bool fromList = source == i_pnThumbnail || source == _getList()
                              || source->objectName() == QLatin1String(LST_THUMBNAIL);
        if (fromList)
            if (auto* mouse = dynamic_cast<QMouseEvent*>(event.getEvent()))
                _changeSelect(mouse);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void AbThumbnailListPanel::forceSetTarget(const EditJobLister::Jobs& jobs)
{
    i_strctEditJob_l = jobs;
    if (i_oModel == nullptr)
        return;
    i_oModel->clear();
    for (const EditJobLister::Job& job : jobs) {
        const EditJobStructure::Images images = job ? job->getThumbnailImages() : nullptr;
        if (images)
            i_oModel->addImages(*images);
    }
    if (i_pnThumbnail)
        i_pnThumbnail->resizeCells();
}

} // namespace rip
