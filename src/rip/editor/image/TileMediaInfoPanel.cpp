/*
 * Arranges the widgets of the base media panel in one row, so _layoutComponents needs them to
 * exist already.
 */
#include "rip/editor/image/TileMediaInfoPanel.h"

#include "cmn/widgets/TextField.h"

#include <QGridLayout>
#include <QPushButton>

namespace rip {

TileMediaInfoPanel::TileMediaInfoPanel(VrTileEditPanel* tab, const QString& name)
    : AbMediaInfoPanel(name), i_mdtrTile(tab)
{}

void TileMediaInfoPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_mprCmp.getComponent(QString::fromLatin1(LBL_MEDIA)), 0, 0, Qt::AlignLeft);
    grid->addWidget(i_mprCmp.getComponent(QString::fromLatin1(LBL_WIDTH)), 0, 1, Qt::AlignLeft);
    grid->addWidget(i_txtWidth, 0, 2);
    grid->addWidget(i_btnGetMediaSize, 0, 5);
    grid->setColumnStretch(2, 1);
    // Built and kept current, not shown.
    for (QWidget* hidden : {i_mprCmp.getComponent(QString::fromLatin1(LBL_HEIGHT)), static_cast<QWidget*>(i_txtHeight)}) {
        // Parenting ties the widget's lifetime to this panel. The explicit hide is still needed,
        // because Qt shows a child along with its parent unless that child was hidden itself.
        hidden->setParent(this);
        hidden->hide();
    }
}

} // namespace rip
