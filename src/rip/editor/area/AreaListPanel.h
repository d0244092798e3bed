#pragma once

#include "rip/editor/area/IfPrintAreaColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

namespace cmn {
class StoppableList;
}

namespace rip {

class AbPrintAreaPanel;
class PrintAreaControler;
class XmlAreaF;

// The list of the model's print-area presets in the print-area tab ("pl_______w"): selects the
// preset the layout uses (its name goes into the layout's area document), adds a preset as a
// copy of the values shown and removes one. Changes to the selected preset stay in memory until
// the tab saves it (forcePropertyUpdate); they are dropped when another preset is selected, a
// preset is added, or the editor discards its documents.
class AreaListPanel final : public AbMappablePanel, public IfPrintAreaColleague
{
public:
    static constexpr const char* LBL_AREA = "lb___p501";
    static constexpr const char* LST_AREA = "lt700____";
    static constexpr const char* BTN_DEL = "bt701o007";
    static constexpr const char* TXT_FILE = "xf700____";
    static constexpr const char* BTN_ADD = "bt702o006";
    static constexpr int VISIBLE_ROWS = 6;

    static constexpr const char* MSG_MAX_OVER = "AJ0_PRP005_MAX_OVER";
    static constexpr const char* MSG_CANT_USE = "EJ0_PRP003_CANT_USE";
    static constexpr const char* MSG_EXIST = "IJ1_FLE004_EXIST";
    static constexpr const char* MSG_OVERWRITE = "CJ0_FLE005_OVERWRITE";

    AreaListPanel(AbPrintAreaPanel* mediator, const QString& name);

    void forceDisp() override;
    void forcePropertyDispose();
    void forcePropertyUpdate();
    void forceSetTarget(const std::shared_ptr<AbPropArea>&) override {}
    void forceSetTarget(const std::shared_ptr<XmlAreaF>& area) { i_prmArea = area; }

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using AbMappablePanel::update;

    cmn::StoppableList* getList() const;
    std::shared_ptr<AbPropArea> getSelectedProperty() const { return i_propArea; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _fillList();
    void _selectDocument();
    void _selectionChanged(const QString& name);
    void _add();
    void _remove();
    void _setEnabled();
    // Whether the name is the read-only default's in any letter case.
    bool _isDefaultName(const QString& name) const;

    AbPrintAreaPanel* i_mdtrArea;
    std::shared_ptr<XmlAreaF> i_prmArea;
    PrintAreaControler* i_ctlrArea;
    std::shared_ptr<AbPropArea> i_propArea;
    QString i_sLastProp;
};

} // namespace rip
