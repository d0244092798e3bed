/*
 * Shows the four tile edge lengths of the job, writes a changed one back to its XmlEdit and then
 * tells the mediator. Two tables of member pointers, one to read and one to write, let one display
 * loop and one macro body serve all four sides. A single index, 0 top, 1 bottom, 2 left, 3 right,
 * links the tables with the inherited spinners.
 */
#include "rip/editor/image/TileEdgePanel.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"

namespace rip {

using K = TilePanelKit;

namespace {

using Getter = XmlEdit::OptDouble (XmlEdit::*)() const;
using Setter = void (XmlEdit::*)(const XmlEdit::OptDouble&);

// In the order of the spinners: top, bottom, left, right.
const Getter GET[] = {&XmlEdit::getTileEdgeTop, &XmlEdit::getTileEdgeBottom, &XmlEdit::getTileEdgeLeft,
                      &XmlEdit::getTileEdgeRight};
// Must keep the order of GET: the macro compares through one table and writes through the other
// with the same index, so a swap would store one side's length in another.
const Setter SET[] = {&XmlEdit::setTileEdgeTop, &XmlEdit::setTileEdgeBottom, &XmlEdit::setTileEdgeLeft,
                      &XmlEdit::setTileEdgeRight};

} // namespace

TileEdgePanel::TileEdgePanel(IfTileMediator* mediator, const QString& name) : AbEdgePanel(name), i_mdtrTile(mediator) {}

void TileEdgePanel::forceDisp()
{
    K::guard([this] {
        const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
        const QList<AbLengthSpinnerExPanel*> spinners = _spinners();
        // GET has four entries and is indexed by spinner position, so _spinners() must not return
        // more than four.
        for (int i = 0; i < spinners.size(); ++i) {
            if (edit)
                K::showLength(spinners[i], ((*edit).*GET[i])().value_or(0.0));
            else
                K::empty(spinners[i]);
            spinners[i]->setEnabled(edit != nullptr);
        }
    });
}

// Defines the handler of one side. A stored edge without a value compares as 0, so a 0 in the
// field neither writes nor reports, while 2.5 over a stored 2.0 does both. The write comes first,
// so the mediator finds the new length in the job.
#define TILE_EDGE(side, index)                                                                                        \
    void TileEdgePanel::_updateEdge##side()                                                                            \
    {                                                                                                                  \
        K::guard([this] {                                                                                              \
            if (!i_strctEditJob)                                                                                       \
                return;                                                                                                \
            XmlEdit& edit = *i_strctEditJob->getEditParam();                                                           \
            const double v = _spinners()[index]->getLength();                                                          \
            if ((edit.*GET[index])().value_or(0.0) == v)                                                               \
                return;                                                                                                \
            (edit.*SET[index])(v);                                                                                     \
            if (i_mdtrTile != nullptr)                                                                                 \
                i_mdtrTile->reportChangeEdge();                                                                        \
        });                                                                                                            \
    }

TILE_EDGE(Top, 0)
TILE_EDGE(Bottom, 1)
TILE_EDGE(Left, 2)
TILE_EDGE(Right, 3)

#undef TILE_EDGE

} // namespace rip
