#pragma once

#include "rip/editor/color/adjust/CurveEditCore.h"
#include "rip/editor/color/adjust/IfColorCurveData.h"
#include "rip/editor/color/adjust/IfCurveControl.h"
#include "rip/ui/AbTabablePanel.h"

#include <memory>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QPushButton;

namespace cmn {
class StoppableCheckBox;
class StoppableList;
class StoppableRadioButton;
}

namespace rip {

class ColorAdjustCurvePainter;
class CurveBaseViewerPainter;
class CurveFocusAdapter;
class CurveKeyAdapter;
class CurveMotionPainter;
class CurveMouseAdapter;
class FramePainter;
class NumberSpinnerEx;
class StrategicViewer;

// The curve editor of the tone-curve and ink-limit panels: a square viewer with one curve per
// ink edited through control points (mouse and keys), the input and output fields of the active
// point with add and update, the choice of spline or straight lines, display of the previous
// curve, default and undo. The rules live in the editing core, over whatever set the panel
// edits; the panel holds the widgets and painters.
class AbCurveEditorPanel : public AbTabablePanel,
                           public IfCurveControl,
                           public IfColorCurveData {
public:
    static constexpr int CURVE_SIZE = 256;
    static constexpr int CURVE_FRAME = 1;
    static constexpr int CURVE_FOCUS_FRAME = 1;
    static constexpr int PT_SPAN = CurveEditCore::PT_SPAN;

    static constexpr const char* VWR_CRV = "pl______c";
    static constexpr const char* LBL_IN = "lb___c815";
    static constexpr const char* SPI_IN = "sn500___i";
    static constexpr const char* LBL_OUT = "lb___c816";
    static constexpr const char* SPI_OUT = "sn501___o";
    static constexpr const char* BTN_ADD = "bt504o006";
    static constexpr const char* BTN_UPDT = "bt503o021";
    static constexpr const char* LBL_SUPP = "lb___p114";
    static constexpr const char* RDO_SPLI = "rb503p115";
    static constexpr const char* RDO_LINE = "rb504p116";
    static constexpr const char* CHK_DPRV = "cb508p135";
    static constexpr const char* CHK_DSP = "cb507p134";
    static constexpr const char* BTN_DFLT = "bt505o008";
    static constexpr const char* BTN_UNDO = "bt506o003";
    // Shown when a factory curve cannot be read.
    static constexpr const char* MSG_NO_DEFAULT = "EJ0_EDT020_NO_DEFAULT_CURVE";

    AbCurveEditorPanel(const QString& name, QTabWidget* pane);
    ~AbCurveEditorPanel() override;

    // The set was saved: it becomes the undo point; repainted later (may come on the editor's
    // update worker thread).
    virtual void forcePropertyUpdate();

    // --- curve commands
    void changeActiveControlPointToLeft() override;
    void changeActiveControlPointToRight() override;
    void deleteActiveControlPoint() override;
    void gainedCurveFocus() override;
    void lostCurveFocus() override;
    void moveDownControlPoint() override { _moveActiveControlPoint(0, -1); }
    void moveLeftControlPoint() override { _moveActiveControlPoint(-1, 0); }
    void moveRightControlPoint() override { _moveActiveControlPoint(1, 0); }
    void moveUpControlPoint() override { _moveActiveControlPoint(0, 1); }
    void movingControlPoint(const QPoint& point) override;
    void releaseControlPoint() override;
    void setControlPoint(const QPoint& point) override;

    // --- painter data
    std::optional<QPoint> getActiveCtrl(qint32 ink) const override { return i_core.getActiveCtrl(ink); }
    std::optional<AbPropCurve::Controls> getControls(qint32 ink) const override { return i_core.getControls(ink); }
    std::optional<AbPropCurve::Curve> getCurveData(qint32 ink, bool previous) const override
    {
        return i_core.getCurveData(ink, previous);
    }

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    CurveEditCore& getCore() { return i_core; }
    StrategicViewer* _getViewer() const;
    FramePainter* getFramePainter() const { return i_paintFrame.get(); }
    CurveMotionPainter* getMotionPainter() const { return i_motionPaint.get(); }

protected:
    // Takes the set to edit (none: everything disabled): the core, the inks, the painters, the
    // viewer's and fields' ranges from the set's coordinates, then the defaults of the controls.
    void _setCurveTarget(std::unique_ptr<CurveSetAccess> set);
    // The factory curve of an ink, none when it cannot be read.
    virtual std::optional<AbPropCurve::Curve> _getDefaultCurve(qint32 ink) = 0;
    // Fills the core's inks from the set (none without a set).
    virtual void _initInkMap() = 0;
    virtual void _clearCurvePainter();
    virtual void _initCurvePainter();
    virtual void _moveActiveControlPoint(int dx, int dy);
    // Type 2 selects the spline button, 1 the straight-line one (their handlers run when the
    // selection changes); another type keeps the buttons. The targets are recomputed.
    virtual void _selectInterpolationBtn(qint32 type);
    virtual void _setDefault();
    virtual void _setEnabled(bool enabled);
    virtual void clearActiveCtrlAll();
    virtual void displayControlPoint(const std::optional<QPoint>& point);
    virtual void enableControlEdit(bool enabled);

    void _createComponents() override;

    // The ink of the panel with the keys of its family.
    void _putInk(QMap<qint32, CurveEditCore::Ink>& inks, qint32 code, const QString& name, const QString& curveKey,
                 const QString& ctrlKey, const QString& suppKey) const;
    // The grid of the curve panels: the viewer in column 0 over rows first..first+2, the ink
    // group (when given) across columns 1 and 2 of row first, the point and interpolation
    // groups in the next row, display previous below them, default and undo under the viewer.
    QGridLayout* _layoutCurveGroups(QWidget* inkGroup, int first);
    // The fields shown from the core, the viewer repainted.
    void _refresh();
    void _repaintLater();

    CurveEditCore i_core;
    std::shared_ptr<CurveMouseAdapter> i_lsnrMouse;
    std::shared_ptr<CurveKeyAdapter> i_lsnrKey;
    CurveFocusAdapter* i_lsnrFocus = nullptr;
    std::vector<std::unique_ptr<ColorAdjustCurvePainter>> i_paintCurve;
    std::vector<std::unique_ptr<ColorAdjustCurvePainter>> i_paintPreCurve;
    std::unique_ptr<FramePainter> i_paintFrame;
    std::unique_ptr<CurveBaseViewerPainter> i_paintCurveBase;
    std::unique_ptr<CurveMotionPainter> i_motionPaint;
    QButtonGroup* i_grpSupp = nullptr;

    // --- the ink list of the panels that have one ("lt501____")
    static constexpr const char* LBL_INKS = "lb___p136";
    static constexpr const char* LST_INKS = "lt501____";
    // The list pane with multiple selection and the empty-selection listener, the label and
    // the display-all check box.
    void _createInkList(int rows);
    cmn::StoppableList* _inkList() const;
    bool _isInkList(QObject* source) const;
    // The ink names in ascending code, nothing selected.
    void _fillInkList();
    // Empties the list; its notification stays stopped until the next fill.
    void _emptyInkList();
    // The selected names become the targets, all with the stored kind of the first.
    void _selectInksFromList();
    void _displayAllInksChanged(cmn::StoppableCheckBox* box);
    // The events of the ink list and the display-all box; false for any other source.
    bool _updateInkList(QObject* source);
    // A new target shows every ink.
    void _setInkListDefault();
    void _setInkListEnabled(bool enabled);
    // The ink group: label, list and display-all check box.
    QWidget* _inkGroup() const;

    NumberSpinnerEx* _spinner(const char* name) const;
    cmn::StoppableRadioButton* _radio(const char* name) const;
    cmn::StoppableCheckBox* _check(const char* name) const;
    QPushButton* _button(const char* name) const;

private:
    void _processControlAddActionPerformed();
    void _processControlUpdateActionPerformed();
    void _processDefaultActionPerformed();
    void _processUndoActionPerformed();
    void _processDisplayPreviousChanged(cmn::StoppableCheckBox* box);
    void _processLineSupplementSelected();
    void _processSplineSupplementSelected();
};

} // namespace rip
