#pragma once

#include "rip/ui/AbMappablePanel.h"

class QPushButton;

namespace rip {

class AbJobEditor;

// The button row of the job editor: the print-condition window at the left, update and cancel
// at the right.
class EditorGeneralPanel final : public AbMappablePanel
{
public:
    static constexpr const char* BTN_CONDITION = "bt300w201";
    static constexpr const char* BTN_UPDATE = "bt301o000";
    static constexpr const char* BTN_CANCEL = "bt302o001";

    explicit EditorGeneralPanel(AbJobEditor* editor);

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    QPushButton* getConditionButton() const { return i_btnCondition; }
    QPushButton* getUpdateButton() const { return i_btnUpdate; }
    QPushButton* getCancelButton() const { return i_btnCancel; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    AbJobEditor* i_mdtrEditor;
    QPushButton* i_btnCondition = nullptr;
    QPushButton* i_btnUpdate = nullptr;
    QPushButton* i_btnCancel = nullptr;
};

} // namespace rip
