#pragma once

#include "cmn/color/Cmyk.h"
#include "rip/editor/color/replace/AbMultiColorSetupPanel.h"

class QGridLayout;

namespace cmn {
class NumberTextField;
}

namespace rip {

// The multi-colour setting of one source colour: an amount per destination ink (percent
// spinners), or the stored Lab target, with the allowed colour difference that goes with the
// amounts. Spot colours of the page are keyed by their page name, the others by KCMY.
class MultiColorSetupPanel final : public AbMultiColorSetupPanel {
public:
    static constexpr int MODE_INK = 0;
    static constexpr int MODE_LAB = 1;
    static constexpr const char* PNL_SETUP = "pl____set";
    static constexpr const char* LBL_INK = "lb__o";
    static constexpr const char* SPI_INK_VALUE = "sn_____ov";
    static constexpr const char* LBL_INK_UNIT = "lb___u111o";
    static constexpr const char* PNL_LAB = "pl____lab";
    static constexpr const char* LBL_LAB_L = "lb___c185";
    static constexpr const char* LBL_LAB_A = "lb___c186";
    static constexpr const char* LBL_LAB_B = "lb___c187";
    static constexpr const char* TXT_LAB_L = "xf___c185";
    static constexpr const char* TXT_LAB_A = "xf___c186";
    static constexpr const char* TXT_LAB_B = "xf___c187";

    MultiColorSetupPanel(AbMultiColorReplacePanel* owner, const QString& name);

    void forceClearDisplay() override;
    // A colour measured by the scanner or taken from a collection: its channels on the process
    // inks, not stored until the store button.
    void forceSetCmyk(const cmn::Cmyk& cmyk, const std::optional<double>& difference);
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    int getSetupMode() const { return i_iSetupMode; }
    std::optional<double> getDifference() const { return i_dDiff; }
    cmn::NumberSpinner* getSpinner(int index) const;

    static QString _getInkLabelName(qint32 code, int index);
    static QString _getInkSpinnerName(int index);
    static QString _getUnitLabelName(int index);

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _disp(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy) override;
    void _processReplaceDataDelete() override;
    void _processReplaceDataUpdate() override;
    void _setEnabled() override;
    void _setupOutputPanel(const QList<qint32>& oldInks) override;

private:
    void _dispPanel();
    void _startListener();
    void _stopListener();
    QList<qint32> _amounts() const;
    QList<cmn::NumberTextField*> _labFields() const;
    void _setLab(const std::optional<QList<float>>& lab);

    int i_iSetupMode = MODE_INK;
    std::optional<double> i_dDiff;
    QGridLayout* i_layOutput = nullptr;
};

} // namespace rip
