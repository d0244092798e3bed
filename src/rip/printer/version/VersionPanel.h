#pragma once

#include "rip/printer/AbStatusPanel.h"

namespace rip {

// The version page, the last tab of every printer's status panel: the printer's model, engine
// firmware version, command language and its version, and for administrators also the maker
// and the status interface version. Every field is emptied while the record is not ready.
class VersionPanel final : public AbStatusPanel {
public:
    static constexpr const char* LBL_MAKER = "lb___c300";
    static constexpr const char* TXT_MAKER = "xf____300";
    static constexpr const char* LBL_MODEL = "lb___c301";
    static constexpr const char* TXT_MODEL = "xf____301";
    static constexpr const char* LBL_EGVER = "lb___c302";
    static constexpr const char* TXT_EGVER = "xf____302";
    static constexpr const char* LBL_CMD = "lb___c303";
    static constexpr const char* TXT_CMD = "xf____303";
    static constexpr const char* LBL_CMVER = "lb___c304";
    static constexpr const char* TXT_CMVER = "xf____304";
    static constexpr const char* LBL_STVER = "lb___c305";
    static constexpr const char* TXT_STVER = "xf____305";

    VersionPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent, AbPrnStat* status,
                 AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port);

    void versionStatusChanged(const PrnStatEvent&) override { _statusEvent(); }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispStatus(const AbPrnStat* status) override;
};

} // namespace rip
