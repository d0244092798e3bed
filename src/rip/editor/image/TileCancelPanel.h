#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <memory>

class QPushButton;

namespace rip {

class EditJobStructure;
class IfTileMediator;

// "pl____cnl": ends tile mode (the job is no longer tiled; the division stays for a later
// return).
class TileCancelPanel : public AbMappablePanel
{
public:
    static constexpr const char* BTN_CANCEL = "bt___o025";

    TileCancelPanel(IfTileMediator* mediator, const QString& name);
    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) { i_strctEditJob = job; }

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    IfTileMediator* i_mdtrTile;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    QPushButton* i_btnCancel = nullptr;
};

} // namespace rip
