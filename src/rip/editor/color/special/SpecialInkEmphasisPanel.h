#pragma once

#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/special/IfSpecialColorAdjustColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>

class QGridLayout;

namespace rip {

class NumberSpinnerEx;
class SpecialColorAdjustPanel;

// The emphasis tab of the special colours: the switch, a maximum density per special ink of the
// set (clear inks have none), and the CMYK and RGB points, all in the shown job's edit
// parameters and written at once.
class SpecialInkEmphasisPanel final : public AbTabablePanel,
                                      public IfSpecialColorAdjustColleague,
                                      public IfSpecialColorsetRelatedColleague {
public:
    static constexpr const char* CHK_EMPHASIS = "cb___p601";
    static constexpr const char* LBL_DENSITY = "lb___p602";
    static constexpr const char* PNL_INK = "pl____ink";
    static constexpr const char* LBL_POINT = "lb___p603";
    static constexpr const char* LBL_CMYK = "lb___p604";
    static constexpr const char* LBL_CMYK_LIMIT = "lb___p606";
    static constexpr const char* SPI_CMYK_LIMIT = "sn_____cl";
    static constexpr const char* LBL_CMYK_LIMIT_UNIT = "lb___u111c";
    static constexpr const char* LBL_RGB = "lb___p605";
    static constexpr const char* LBL_RGB_LIMIT = "lb___p607";
    static constexpr const char* SPI_RGB_LIMIT = "sn_____rl";

    SpecialInkEmphasisPanel(SpecialColorAdjustPanel* mediator, const QString& name, QTabWidget* pane);

    void forceDisp() override;
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceSpecialColorsetChanged() override {}
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    QList<qint32> getShownInks() const { return i_cdInk_a; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setupInkPanel();
    void _setEnabled();
    void _stopListener();
    void _startListener();
    // The density index of a position: the non-clear positions before it.
    int _densityIndex(int position) const;
    int _densityCount() const;
    NumberSpinnerEx* _spinner(const QString& name) const;

    SpecialColorAdjustPanel* i_mdtrAdj;
    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    QList<qint32> i_cdInk_a;
    // The set's own codes at the positions of i_cdInk_a.
    QList<qint32> i_cdSet_a;
    QGridLayout* i_layInk = nullptr;
};

} // namespace rip
