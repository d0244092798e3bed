/*
 * Declares the panel that decides which adjustment set is being edited. It holds the document, the
 * controller and the loaded set together, and passes each change of selection to
 * DeviceAdjustPanel, which forwards it to the item tabs. The document has to be set through
 * forceSetTarget before forceDisp can show anything.
 */
#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/IfPropertyManagedColleague.h"
#include "rip/editor/print/adjust/IfDeviceAdjustColleague.h"
#include "rip/ui/AbMappablePanel.h"

class QLineEdit;
class QPushButton;

namespace cmn {
class ListPane;
}

namespace rip {

class DeviceAdjustControler;
class DeviceAdjustPanel;

// The list of the model's device-adjustment sets ("lt600____"); adds ("xf606____",
// "bt602o006") and removes ("bt601o007") sets. One set is loaded at a time, the selected one.
class DeviceAdjustListPanel final : public AbMappablePanel,
                                    public IfDeviceAdjustColleague,
                                    public IfDeviceProfileRelatedColleague,
                                    public IfPropertyManagedColleague
{
public:
    static constexpr const char* LST_SETS = "lt600____";
    static constexpr const char* BTN_REMOVE = "bt601o007";
    static constexpr const char* TXT_NAME = "xf606____";
    static constexpr const char* BTN_ADD = "bt602o006";
    static constexpr const char* MSG_MAX_OVER = "AJ0_PRP005_MAX_OVER";
    static constexpr const char* MSG_CANT_USE = "EJ0_PRP003_CANT_USE";
    static constexpr const char* MSG_EXIST = "IJ1_FLE004_EXIST";
    static constexpr const char* MSG_OVERWRITE = "CJ0_FLE005_OVERWRITE";

    DeviceAdjustListPanel(DeviceAdjustPanel* mediator, const QString& name);

    void forceDisp() override;
    // Empty because the selected set starts here: this panel reports it to the mediator and is not
    // told about it.
    void forceSetTarget(const std::shared_ptr<PropDeviceAdjust>&) override {}
    // Only remembers the document; forceDisp then selects and loads the set it names.
    void forceSetTarget(const std::shared_ptr<XmlPrint>& print) override { i_prmPrint = print; }
    void forceDeviceProfileChanged() override {}
    void forcePropertyUpdate() override;
    void forcePropertyDispose() override;
    // Saves the selected set.
    bool forcePropertySave();
    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // Null until a set has been loaded.
    std::shared_ptr<PropDeviceAdjust> getSelectedProperty() const { return i_propAdj; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _initList();
    void _selectDocumentSet();
    void _processSelection(const QString& name);
    void _addProperty();
    void _removeProperty();
    void _setRemoveEnabled();
    bool _isRemovable() const;

    DeviceAdjustPanel* i_mdtrDev;
    std::shared_ptr<XmlPrint> i_prmPrint;
    // Fetched once in the constructor and not owned; it may be null, which the methods that use it
    // check.
    DeviceAdjustControler* i_ctlrAdj;
    // Shared with the item tabs through the mediator, so saving it here writes the same object
    // they were given.
    std::shared_ptr<PropDeviceAdjust> i_propAdj;
    // Name of the set to dispose when another is selected. It is null, not merely empty, before
    // the first selection, and the code tests for that with isNull.
    QString i_sLastProp;
    cmn::ListPane* i_lstSets = nullptr;
    QPushButton* i_btnRemove = nullptr;
    QLineEdit* i_txtName = nullptr;
    QPushButton* i_btnAdd = nullptr;
};

} // namespace rip
