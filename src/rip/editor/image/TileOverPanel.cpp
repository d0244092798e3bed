/*
 * Edits the overlap width of a job's tiles and the sides it applies to. forceDisp fills the
 * widgets from the job, and update sends a spinner event to _changeOverlap and a check box event
 * to _changeSide. A new width is snapped to the smallest overlap, stored, and cut by the print
 * area before the mediator hears of it. The limits and the target set from outside are shared by
 * these steps.
 */
#include "rip/editor/image/TileOverPanel.h"

#include "cmn/math/RectDouble.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileMediator.h"
#include "rip/editor/image/TileEntryRules.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlEdit.h"
#include "rip/resource/ResourceLiteral.h"
#include "rip/resource/ResourceLoader.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QPixmap>

namespace rip {

using K = TilePanelKit;

namespace {

// An image that cannot be loaded gives an empty icon, so the box is still created, without a
// picture.
QIcon picture(const char* file)
{
    const QImage image = ResourceLoader::getInstance().getImage(K::L(file));
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

using Getter = XmlEdit::OptBool (XmlEdit::*)() const;
using Setter = void (XmlEdit::*)(const XmlEdit::OptBool&);

// Ties a box's component name to the XmlEdit getter and setter of its side, so that display and
// editing share one loop instead of four branches. A new side needs a row here as well as its box.
struct Side
{
    const char* name;
    Getter get;
    Setter set;
};

const Side SIDES[] = {
    {TileOverPanel::CHK_TOP, &XmlEdit::getTileOverlapTop, &XmlEdit::setTileOverlapTop},
    {TileOverPanel::CHK_BOTTOM, &XmlEdit::getTileOverlapBottom, &XmlEdit::setTileOverlapBottom},
    {TileOverPanel::CHK_LEFT, &XmlEdit::getTileOverlapLeft, &XmlEdit::setTileOverlapLeft},
    {TileOverPanel::CHK_RIGHT, &XmlEdit::getTileOverlapRight, &XmlEdit::setTileOverlapRight},
};

} // namespace

TileOverPanel::TileOverPanel(IfTileMediator* mediator, const QString& name)
    : AbMappablePanel(name), i_mdtrTile(mediator)
{}

void TileOverPanel::_createComponents()
{
    i_spnOverlap = K::spinner(SPI_OVERLAP, this);
    i_spnOverlap->setMinimum(0.0);
    i_spnOverlap->setMaximum(i_mmMaxOverlap);
    i_mprCmp.addComponent(i_spnOverlap);
    CheckBoxFactory& boxes = CheckBoxFactory::getInstance();
    i_chkTop = boxes.create(K::L(CHK_TOP), this, picture(ResourceLiteral::IMG_OVERLAP_TOP),
                            picture(ResourceLiteral::IMG_OVERLAP_TOP_SEL));
    i_chkBottom = boxes.create(K::L(CHK_BOTTOM), this, picture(ResourceLiteral::IMG_OVERLAP_BOTTOM),
                               picture(ResourceLiteral::IMG_OVERLAP_BOTTOM_SEL));
    i_chkLeft = boxes.create(K::L(CHK_LEFT), this, picture(ResourceLiteral::IMG_OVERLAP_LEFT),
                             picture(ResourceLiteral::IMG_OVERLAP_LEFT_SEL));
    i_chkRight = boxes.create(K::L(CHK_RIGHT), this, picture(ResourceLiteral::IMG_OVERLAP_RIGHT),
                              picture(ResourceLiteral::IMG_OVERLAP_RIGHT_SEL));
    for (QWidget* w : std::initializer_list<QWidget*>{i_chkTop, i_chkBottom, i_chkLeft, i_chkRight})
        i_mprCmp.addComponent(w);
}

void TileOverPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(i_spnOverlap, 0, 0, 1, 4);
    grid->addWidget(i_chkTop, 1, 0);
    grid->addWidget(i_chkBottom, 1, 1);
    grid->addWidget(i_chkLeft, 1, 2);
    grid->addWidget(i_chkRight, 1, 3);
}

void TileOverPanel::forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<EditJobStructure>& job)
{
    i_prmArea = area;
    i_strctEditJob = job;
}

void TileOverPanel::forceSetTileOverlapLimit(double min, double max)
{
    // The listener is stopped while the range changes, so an adjustment by the spinner is not
    // taken for user input.
    i_spnOverlap->stopListener();
    // The spinner starts at 0 and not at min, because values below min must be enterable for
    // snapOverlap to turn them into 0 or min.
    i_spnOverlap->setMinimum(0.0);
    i_spnOverlap->setMaximum(max);
    i_spnOverlap->startListener();
    i_mmMinOverlap = min;
    i_mmMaxOverlap = max;
}

void TileOverPanel::forceDisp()
{
    K::guard([this] {
        const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
        if (edit)
            K::showLength(i_spnOverlap, edit->getTileOverlap().value_or(0.0));
        else
            K::empty(i_spnOverlap);
        // The boxes are looked up by name, so each must have been added to i_mprCmp under the name
        // in SIDES.
        for (const Side& side : SIDES)
            K::showChecked(dynamic_cast<cmn::StoppableCheckBox*>(i_mprCmp.getComponent(K::L(side.name))),
                           edit && ((*edit).*side.get)().value_or(false));
        _setEnabled();
    });
}

void TileOverPanel::_setEnabled()
{
    const std::shared_ptr<XmlEdit> edit = i_strctEditJob ? i_strctEditJob->getEditParam() : nullptr;
    i_spnOverlap->setEnabled(edit != nullptr);
    // Sides mean nothing without a width, so the boxes open up only for an overlap above 0. Their
    // stored flags are not altered.
    const bool sides = edit && edit->getTileOverlap().value_or(0.0) > 0.0;
    for (QWidget* w : std::initializer_list<QWidget*>{i_chkTop, i_chkBottom, i_chkLeft, i_chkRight})
        w->setEnabled(sides);
}

void TileOverPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    K::guard([&] {
        const QString name = source != nullptr ? source->objectName() : QString();
        // Without a job every event is dropped here; the two change methods rely on this and use
        // the job unchecked.
        if (!i_strctEditJob)
            return;
        if (name == K::L(SPI_OVERLAP))
            _changeOverlap();
        else if (auto* box = dynamic_cast<cmn::StoppableCheckBox*>(source))
            _changeSide(box);
        else
            AbMappablePanel::update(source, event);
    });
}

void TileOverPanel::_changeOverlap()
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const double stored = edit.getTileOverlap().value_or(0.0);
    double v = i_spnOverlap->getLength();
    if (v == stored)
        return;
    // With a smallest overlap of 5, going from 5 down to 4 gives 0, and going from 0 up to 1 gives
    // 5. The spinner is rewritten only when snapping changed the value.
    const double snapped = TileEntryRules::snapOverlap(v, stored, i_mmMinOverlap);
    if (snapped != v) {
        v = snapped;
        K::showLength(i_spnOverlap, v);
    }
    edit.setTileOverlap(v);
    // The width must be stored first, because forceCrctOverlap reads it back from the job. Running
    // it before the report lets the mediator see the final width.
    forceCrctOverlap();
    if (i_mdtrTile != nullptr)
        i_mdtrTile->reportChangeOverlapLength();
    // The width may have moved to or from 0, which decides whether the side boxes can be used.
    _setEnabled();
}

void TileOverPanel::_changeSide(cmn::StoppableCheckBox* box)
{
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    for (const Side& side : SIDES) {
        // The box is matched by its object name; one that is not in SIDES falls through the loop
        // without effect.
        if (box->objectName() != K::L(side.name))
            continue;
        const bool on = box->isChecked();
        if ((edit.*side.get)().value_or(false) == on)
            return;
        (edit.*side.set)(on);
        if (i_mdtrTile != nullptr)
            i_mdtrTile->reportChangeOverlap();
        return;
    }
}

bool TileOverPanel::forceCrctOverlap()
{
    // Declared outside the lambda because the returns inside leave only the lambda, not this
    // method.
    bool changed = false;
    K::guard([&] {
        if (!i_strctEditJob)
            return;
        XmlEdit& edit = *i_strctEditJob->getEditParam();
        // Without a print area both lengths stay 0, so crctOverlap skips both axes and the stored
        // width remains.
        double scan = 0.0;
        double feed = 0.0;
        if (i_prmArea) {
            if (const AbXmlArea::RectRef printArea = i_prmArea->queryPrintArea()) {
                scan = printArea->getWidth();
                feed = printArea->getHeight();
            }
        }
        const double stored = edit.getTileOverlap().value_or(0.0);
        // A print area 100 wide with left and right set cuts a stored 40 to 33.3; with left alone
        // the limit is 50 and 40 stays.
        const double c = TileEntryRules::crctOverlap(edit, scan, feed, i_mmMaxOverlap);
        if (c == stored)
            return;
        K::showLength(i_spnOverlap, c);
        edit.setTileOverlap(c);
        changed = true;
    });
    return changed;
}

} // namespace rip
