/*
 * Shows and edits the order in which tiles are printed, using one radio button per order plus a
 * hidden dummy that stands for no valid order. Display runs from the job to the buttons with
 * listeners paused; operator input runs through update(), which finds the source and passes it to
 * _choose() or _clear(). Both write to the job's edit parameters first and then tell the mediator.
 * The button index is the stored order plus one, and every method here relies on that offset.
 */
#include "rip/editor/image/TilePrintPanel.h"

#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/XmlEdit.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPixmap>
#include <QPushButton>

namespace rip {

using K = TilePanelKit;

namespace {

QIcon picture(const char* file)
{
    // A null name or an image that fails to load gives an empty icon, so a missing picture doesn't
    // stop the panel from being built.
    if (file == nullptr)
        return QIcon();
    const QImage image = ResourceLoader::getInstance().getImage(K::L(file));
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

} // namespace

TilePrintPanel::TilePrintPanel(IfTileMediator* mediator, const QString& name)
    : AbMappablePanel(name), i_mdtrTile(mediator)
{}

void TilePrintPanel::_createComponents()
{
    // Names, icons and selected icons are parallel lists: position 0 is the dummy and position i
    // is order i - 1. Reordering one list alone would pair a button with the wrong picture or
    // order.
    const QStringList names{K::L(RDO_TILE_DUMMY), K::L(RDO_TILE_RB_LT), K::L(RDO_TILE_LB_RT),
                            K::L(RDO_TILE_RT_LB),  K::L(RDO_TILE_LT_RB), K::L(RDO_TILE_SPECIFY)};
    const QList<QIcon> icons{QIcon(),
                             picture(ResourceLiteral::IMG_PRTODR_RBLT),
                             picture(ResourceLiteral::IMG_PRTODR_LBRT),
                             picture(ResourceLiteral::IMG_PRTODR_RTLB),
                             picture(ResourceLiteral::IMG_PRTODR_LTRB),
                             QIcon()};
    const QList<QIcon> selected{QIcon(),
                                picture(ResourceLiteral::IMG_PRTODR_RBLT_SEL),
                                picture(ResourceLiteral::IMG_PRTODR_LBRT_SEL),
                                picture(ResourceLiteral::IMG_PRTODR_RTLB_SEL),
                                picture(ResourceLiteral::IMG_PRTODR_LTRB_SEL),
                                QIcon()};
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create(names, this, icons, selected);
    for (QAbstractButton* b : group->buttons()) {
        auto* radio = dynamic_cast<cmn::StoppableRadioButton*>(b);
        i_rdoOrder_a.append(radio);
        i_mprCmp.addComponent(radio);
    }
    i_btnClear = ButtonFactory::getInstance().create(K::L(BTN_SPECIFY_CLEAR), this);
    i_mprCmp.addComponent(i_btnClear);
}

void TilePrintPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    // The dummy is never shown.
    i_rdoOrder_a.at(0)->setParent(this);
    i_rdoOrder_a.at(0)->hide();
    // The four corner orders fill the first row, so button 1 lands in column 0 and button 4 in
    // column 3.
    for (int i = 1; i <= 4; ++i)
        grid->addWidget(i_rdoOrder_a.at(i), 0, i - 1);
    grid->addWidget(i_rdoOrder_a.at(5), 1, 0, 1, 2);
    grid->addWidget(i_btnClear, 1, 2, 1, 2);
}

void TilePrintPanel::forceDisp()
{
    K::guard([this] {
        const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
        const int order = edit ? edit->getTilePrintOrder().value_or(IDX_TILE_PRINT_RB_LT) : -1;
        // A stored order 2 selects button 3. No job gives -1 and an out-of-range order such as 7
        // is rejected too, and both select the dummy at 0, which leaves the visible buttons
        // unchecked. A job without a stored order counts as order 0.
        const int shown = order >= IDX_TILE_PRINT_RB_LT && order <= IDX_TILE_PRINT_SPECIFY ? order + 1 : 0;
        for (cmn::StoppableRadioButton* r : i_rdoOrder_a)
            r->stopListener();
        i_rdoOrder_a.at(shown)->setChecked(true);
        for (cmn::StoppableRadioButton* r : i_rdoOrder_a)
            r->startListener();
        // Comes after the selection because the clear button's state is read from the checked
        // button.
        _setEnabled();
    });
}

void TilePrintPanel::_setEnabled()
{
    const bool job = i_strctEditJob != nullptr;
    for (int i = 1; i < i_rdoOrder_a.size(); ++i)
        i_rdoOrder_a.at(i)->setEnabled(job);
    i_btnClear->setEnabled(job && i_rdoOrder_a.at(5)->isChecked());
}

void TilePrintPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    K::guard([&] {
        if (!i_strctEditJob || source == nullptr)
            return;
        if (source == i_btnClear) {
            _clear();
            return;
        }
        for (int i = 1; i < i_rdoOrder_a.size(); ++i) {
            if (source == i_rdoOrder_a.at(i)) {
                // Turns the button index back into the stored order: button 5 becomes order 4.
                _choose(i - 1);
                return;
            }
        }
        AbMappablePanel::update(source, event);
    });
}

void TilePrintPanel::_choose(int order)
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    // Choosing the order already in force writes nothing and reports nothing; an absent value
    // compares as order 0.
    if (edit.getTilePrintOrder().value_or(IDX_TILE_PRINT_RB_LT) == order)
        return;
    edit.setTilePrintOrder(order);
    if (i_mdtrTile != nullptr)
        i_mdtrTile->reportChangePrintOrder();
    _setEnabled();
}

void TilePrintPanel::_clear()
{
    const XmlEdit::TileListRef list = i_strctEditJob->getEditParam()->getTilePrintTile();
    if (!list)
        return;
    // The same list object stays with the job.
    list->clear();
    if (i_mdtrTile != nullptr)
        i_mdtrTile->reportPressPrintOrderClear();
}

} // namespace rip
