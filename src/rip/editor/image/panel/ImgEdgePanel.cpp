/*
 * Connects four edge spinners with the edge widths of one job. The base class calls a separate
 * _updateEdge method for each side; these pass an index to _updateEdge, which uses it both for the
 * spinner and for the XmlEdit accessors in SIDES. forceDisp goes the opposite way, from the job to
 * the spinners, with the listeners stopped.
 */
#include "rip/editor/image/panel/ImgEdgePanel.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfClImgMediator.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"

namespace rip {

namespace {

// The sides in the order of the spinners: top, bottom, left, right.
struct EdgeSide
{
    XmlEdit::OptDouble (XmlEdit::*get)() const;
    void (XmlEdit::*set)(const XmlEdit::OptDouble&);
};

// The index into this table is also the index into _spinners() and the number the _updateEdge
// methods pass. Changing the order here alone would store, for example, the left width as the
// right one.
const EdgeSide SIDES[] = {{&XmlEdit::getEdgeTop, &XmlEdit::setEdgeTop},
                          {&XmlEdit::getEdgeBottom, &XmlEdit::setEdgeBottom},
                          {&XmlEdit::getEdgeLeft, &XmlEdit::setEdgeLeft},
                          {&XmlEdit::getEdgeRight, &XmlEdit::setEdgeRight}};

} // namespace

ImgEdgePanel::ImgEdgePanel(IfClImgMediator* mediator, const ImageEditState& state, const QString& name)
    : AbEdgePanel(name)
    , i_mdtrImg(mediator)
    , i_staImageEdit(state)
{
}

void ImgEdgePanel::forceSetTarget(const image_panels::Job& one)
{
    i_strctEditJob = one;
}

void ImgEdgePanel::_updateEdgeTop() { _updateEdge(0); }
void ImgEdgePanel::_updateEdgeBottom() { _updateEdge(1); }
void ImgEdgePanel::_updateEdgeLeft() { _updateEdge(2); }
void ImgEdgePanel::_updateEdgeRight() { _updateEdge(3); }

void ImgEdgePanel::_updateEdge(int side)
{
    if (!i_strctEditJob)
        return;
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const double width = _spinners().at(side)->getLength();
    // An unchanged width is neither written nor reported. An unset width equals no number, so even
    // 0.0 from the spinner is stored over it.
    if ((edit.*SIDES[side].get)() == width)
        return;
    (edit.*SIDES[side].set)(width);
    if (i_mdtrImg != nullptr)
        i_mdtrImg->reportChangeEdge();
}

void ImgEdgePanel::forceDisp()
{
    // Without this, setting the spinners could come back through the _updateEdge methods as if the
    // user had typed the values.
    _stopListener();
    for (int side = 0; side < 4; ++side) {
        AbLengthSpinnerExPanel* spinner = _spinners().at(side);
        // With a job, an unset width is shown as 0.0; without a job the spinner gets an invalid
        // QVariant instead of a number, and is disabled below.
        if (i_strctEditJob)
            spinner->setLength((i_strctEditJob->getEditParam().get()->*SIDES[side].get)().value_or(0.0));
        else
            spinner->setValue(QVariant());
    }
    _startListener();
    for (AbLengthSpinnerExPanel* spinner : _spinners())
        spinner->setEnabled(i_strctEditJob != nullptr);
}

} // namespace rip
