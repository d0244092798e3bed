#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <QList>

#include <memory>

class QButtonGroup;
class QGridLayout;

namespace rip {

class MonoColorReplacePanel;
class PropColorReplace;

// The mono replacement setting: the source channel (radio buttons) and the destination inks
// (one check box per ink), with pictures of the source and of what it becomes.
class MonoColorSetupPanel final : public AbMappablePanel {
public:
    static constexpr const char* LBL_INPUT = "lb___c815";
    static constexpr const char* LBL_INPUT_IMG = "lb______i";
    static constexpr const char* PNL_SOURCE = "pl___r202";
    static constexpr const char* BORDER_SOURCE = "r202";
    static constexpr const char* RDO_SOURCE_C = "rb___i001";
    static constexpr const char* RDO_SOURCE_M = "rb___i002";
    static constexpr const char* RDO_SOURCE_Y = "rb___i003";
    static constexpr const char* RDO_SOURCE_K = "rb___i004";
    static constexpr const char* RDO_DUMMY = "rb_______";
    static constexpr const char* LBL_ARROW_IMG = "lb_____ai";
    static constexpr const char* LBL_OUTPUT = "lb___r204";
    static constexpr const char* LBL_OUTPUT_CMYK_IMG = "lb______o";
    static constexpr const char* LBL_OUTPUT_C_IMG = "lb_____oc";
    static constexpr const char* LBL_OUTPUT_M_IMG = "lb_____om";
    static constexpr const char* LBL_OUTPUT_Y_IMG = "lb_____oy";
    static constexpr const char* LBL_OUTPUT_K_IMG = "lb_____ok";
    static constexpr const char* PNL_AFTER = "pl___r203";
    static constexpr const char* BORDER_AFTER = "r203";
    static constexpr const char* CHK_AFTER = "cb___";
    static constexpr const char* IMG_CMYK = "ColorCMYKImage.png";
    static constexpr const char* IMG_GRAY_C = "GrayCImage.png";
    static constexpr const char* IMG_GRAY_M = "GrayMImage.png";
    static constexpr const char* IMG_GRAY_Y = "GrayYImage.png";
    static constexpr const char* IMG_GRAY_K = "GrayKImage.png";
    static constexpr const char* IMG_ARROW = "RightArrow.png";

    MonoColorSetupPanel(MonoColorReplacePanel* owner, const QString& name);

    void forceDisp();
    // The inks named on the check boxes (generic special inks resolved to the loaded ones);
    // rebuilds the boxes.
    void forceSetInkName(const QList<qint32>& inks);
    void forceSetProperty(const std::shared_ptr<PropColorReplace>& set) { i_propRep = set; }
    // The inks as stored.
    void forceSetTarget(const QList<qint32>& inks) { i_cdInk_a = inks; }
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    // "cb___i0010": the prefix, the ink code with at least three digits and the position.
    static QString _getAfterInkName(qint32 code, int index);

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setEnabled();
    void _setImgLabelVisible();
    void _setupInks(const QList<qint32>& oldNames);
    void _startListener();
    void _stopListener();
    void _updateAfterInk();
    void _updateReplaceSource(qint32 source);
    QList<QWidget*> _sourceButtons() const;
    QList<QWidget*> _inkBoxes() const;

    MonoColorReplacePanel* i_mdtrRep;
    QList<qint32> i_cdInk_a;
    QList<qint32> i_cdInkName_a;
    std::shared_ptr<PropColorReplace> i_propRep;
    QButtonGroup* i_grpSource = nullptr;
    QWidget* i_pnlAfter = nullptr;
    QGridLayout* i_layAfter = nullptr;
};

} // namespace rip
