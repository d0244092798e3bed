/*
 * Declares the panel that edits the register mark settings of the selected jobs. The selection and
 * the limits come in through the forceSet methods, forceDisp shows the selection, and user edits
 * arrive at update. The panel keeps no copy of the settings: they are read from and written to the
 * jobs' edit parameters.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

#include <QList>

class QLabel;

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class AbLengthSpinnerExPanel;
class IfClImgMediator;
class ImageEditState;

// Register marks for later cutting, for every selected job: off, outside or inside the image,
// the mark length and the width of its lines. The lead (first selected) job's values are shown.
class ImgRegisterMarkPanel final : public AbMappablePanel, public IfImageEditColleague, public IfImgRegisterMarkPanel
{
public:
    static constexpr const char* NAME = "pl___e140";
    static constexpr const char* LBL_SHAPE = "lb___e141";
    static constexpr const char* RDO_MARK_DUMMY = "rb____dmy";
    static constexpr const char* RDO_MARK_OFF = "rb____off";
    static constexpr const char* RDO_MARK_OUTSSIDE = "rb____out";
    static constexpr const char* RDO_MARK_INSIDE = "rb_____in";
    static constexpr const char* LBL_SIZE = "lb___e142";
    static constexpr const char* SPI_SIZE = "sn___e142";
    static constexpr const char* LBL_WIDTH = "lb___e143";
    static constexpr const char* SPI_WIDTH = "sn___e143";
    static constexpr const char* LBL_MARK_OFF = "lb____off";
    static constexpr const char* LBL_MARK_OUTSSIDE = "lb____out";
    static constexpr const char* LBL_MARK_INSIDE = "lb_____in";
    static constexpr int SPIN_DECIMALS = 2;
    static constexpr int SPIN_COLUMNS = 5;

    // The state is held by reference, so it must outlive the panel. The mediator may be null;
    // changes are then stored without being reported.
    ImgRegisterMarkPanel(IfClImgMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    void forceSetLineWidthLimit(double minimum, double maximum) override;
    void forceSetSizeLimit(double minimum, double maximum) override;
    void forceSetTarget(const image_panels::Jobs& selected) override;

    using AbMappablePanel::update;
    // The using declaration above keeps the base class's other update overloads callable, which
    // this one would otherwise hide.
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // Shape 0, 1, 2.
    cmn::StoppableRadioButton* getShapeButton(int shape) const { return i_rdoShape.value(shape); }
    // Null for an index outside the list, as QList::value then returns a default pointer.
    QLabel* getIllustration(int shape) const { return i_lblShape.value(shape); }
    AbLengthSpinnerExPanel* getSizeSpinner() const { return i_spnSize; }
    AbLengthSpinnerExPanel* getWidthSpinner() const { return i_spnWidth; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    // Reads the first job and the edit state anew on each call, so it must run again after either
    // changes.
    void _setEnabled();
    // Writes the value to every selected job that differs; true when one changed.
    template <class Get, class Set, class V>
    bool _writeAll(Get get, Set set, const V& value);

    IfClImgMediator* i_mdtrImg;
    const ImageEditState& i_staImageEdit;
    // Replaced as a whole by forceSetTarget; may be empty, which disables the controls.
    image_panels::Jobs i_strctEditJob_l;
    cmn::StoppableRadioButton* i_rdoDummy = nullptr;
    // Indexed by shape number, without the dummy.
    QList<cmn::StoppableRadioButton*> i_rdoShape;
    QList<QLabel*> i_lblShape;
    AbLengthSpinnerExPanel* i_spnSize = nullptr;
    AbLengthSpinnerExPanel* i_spnWidth = nullptr;
};

} // namespace rip
