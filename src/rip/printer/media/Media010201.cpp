#include "rip/printer/media/Media010201.h"

#include "rip/printer/media/MediaImagePanel.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"

#include <QGridLayout>
#include <QLineEdit>

namespace rip {

void Media010201::_layoutComponents()
{
    i_grid = _createFrameGrid();
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(QString::fromLatin1(name)); };
    i_grid->addWidget(at(LBL_WIDTH), i_nRow, 0);
    i_grid->addWidget(i_spnWidth, i_nRow++, 1);
    i_grid->addWidget(at(LBL_RIGHT), i_nRow, 0);
    i_grid->addWidget(i_spnRight, i_nRow++, 1);
    i_grid->addWidget(at(LBL_LEFT), i_nRow, 0);
    i_grid->addWidget(i_spnLeft, i_nRow++, 1);
    i_grid->setColumnStretch(1, 1);
    _addFiller(i_grid, 2);
    // Made but not shown: this model has neither detection nor a length or a picture.
    for (const char* name : {LBL_MEDIA, RDO_AUTO, RDO_SPECIFY, LBL_HEIGHT, TXT_HEIGHT, PNL_MEDIA_IMAGE}) {
        QWidget* widget = at(name);
        widget->setParent(this);
        widget->hide();
    }
}

void Media010201::_disp(const AbPrnStat* status)
{
    if (_isAutoMediaWidth())
        _setAutoMediaWidth(false);
    AbMediaPanel::_disp(status);
}

} // namespace rip
