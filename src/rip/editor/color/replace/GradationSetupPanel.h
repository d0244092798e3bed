/*
 * Declares the editor for how strongly each destination ink prints at the two ends of one
 * gradation code. The shared setup panel it derives from supplies the frame, and the protected
 * overrides fill in building, display, storing, deleting and enabling. Widget events come in
 * through update, and spinners are reached by index because the set of inks can change.
 */
#pragma once

#include "rip/editor/color/replace/AbMultiColorSetupPanel.h"

class QGridLayout;

namespace rip {

// The gradation setting of one gradation code of the page: an upper and a lower amount per
// destination ink, the lower never above the upper. Every press of the store button stores.
class GradationSetupPanel final : public AbMultiColorSetupPanel {
public:
    static constexpr const char* PNL_UPPER = "pl___c857";
    static constexpr const char* LBL_UPPER = "lb___c857";
    static constexpr const char* PNL_LOWER = "pl___c858";
    static constexpr const char* LBL_LOWER = "lb___c858";
    static constexpr const char* LBL_UPPER_INK = "lb__u";
    static constexpr const char* SPI_UPPER_INK_VALUE = "sn_____uv";
    static constexpr const char* LBL_UPPER_INK_UNIT = "lb___u111u";
    static constexpr const char* LBL_LOWER_INK = "lb__l";
    static constexpr const char* SPI_LOWER_INK_VALUE = "sn_____lv";
    static constexpr const char* LBL_LOWER_INK_UNIT = "lb___u111l";

    GradationSetupPanel(AbMultiColorReplacePanel* owner, const QString& name);

    void forceClearDisplay() override;
    // A two-argument update would hide QWidget's repaint overloads of the same name; the using
    // line below keeps them callable.
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    cmn::NumberSpinner* getUpperSpinner(int index) const;
    cmn::NumberSpinner* getLowerSpinner(int index) const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _disp(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy) override;
    void _processReplaceDataDelete() override;
    void _processReplaceDataUpdate() override;
    void _setEnabled() override;
    void _setupOutputPanel(const QList<qint32>& oldInks) override;

private:
    void _updateUpperInkValue(const QString& name);
    void _updateLowerInkValue(const QString& name);
    void _setAll(std::optional<qint32> percent);

    // Both grids are null after construction, so nothing may be added to them before they are
    // assigned.
    QGridLayout* i_layUpper = nullptr;
    QGridLayout* i_layLower = nullptr;
};

} // namespace rip
