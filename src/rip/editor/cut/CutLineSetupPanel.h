#pragma once

#include "rip/editor/cut/CutLineRules.h"
#include "rip/ui/AbMappablePanel.h"

namespace rip {

class CutLineGroup;
class PropCut;

// The setup box of the cut-line page: whether the selected colour is cut and with which tool,
// speed, pressure and offset. Its controls store nothing; the set button writes the entry into
// the cut set, the delete button drops it.
class CutLineSetupPanel final : public AbMappablePanel
{
public:
    static constexpr const char* LBL_CUT = "lb___p702";
    static constexpr const char* CMB_CUT = "mx____cut";
    static constexpr const char* LBL_TOOL = "lb___p703";
    static constexpr const char* CMB_TOOL = "mx____tol";
    static constexpr const char* CHK_SPEED = "cb___u170";
    static constexpr const char* SPI_SPEED = "sn____spd";
    static constexpr const char* LBL_SPEED_UNIT = "lb___u172";
    static constexpr const char* CHK_PRESS = "cb___u180";
    static constexpr const char* SPI_PRESS = "sn____prs";
    static constexpr const char* LBL_PRESS_UNIT = "lb___u181";
    static constexpr const char* CHK_OFFSET = "cb___c825";
    static constexpr const char* SPI_OFFSET = "sn____ofs";
    static constexpr const char* LBL_OFFSET_UNIT = "lb___u011";
    static constexpr const char* BTN_SETUP = "bt___o044";
    static constexpr const char* BTN_DEL = "bt___o007";
    // The plain key "c816" of the shared bundle names the scale box's output size.
    static constexpr const char* BORDER_SETUP = "c816cut";
    static constexpr const char* MSG_COUNT_OVER = "EJ0_CUT003_CUT_COUNT_OVER";
    // A colour name the set cannot hold (the field separator in it).
    static constexpr const char* MSG_BAD_NAME = "EJ1_CUT004_CUT_NAME_SEPARATOR";

    CutLineSetupPanel(CutLineGroup* mediator, const QString& name);

    void forceSetCutLineInfo(const CutLineRules::Names& names);
    void forceSetProperty(const std::shared_ptr<PropCut>& set);
    void forceDispSetupInfo(std::optional<qint32> spot);
    void forceCutLineDataClear();

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    bool _isActive() const;
    QString _name() const;
    void _disp();
    void _clear();
    void _setEnabled();
    void _setListening(bool on);
    void _setup();
    void _delete();

    CutLineGroup* i_mdtrCut;
    CutLineRules::Names i_sSpot_m;
    bool i_bNames = false;
    std::shared_ptr<PropCut> i_propCut;
    std::optional<qint32> i_idxSpot;
};

} // namespace rip
