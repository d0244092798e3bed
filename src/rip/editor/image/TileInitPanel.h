#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <memory>

class QPushButton;

namespace rip {

class EditJobStructure;
class IfTileMediator;

// "pl____ini": starts the division of the job afresh (every tile property back to its
// default, the job tiled).
class TileInitPanel : public AbMappablePanel
{
public:
    static constexpr const char* BTN_INIT = "bt___o011";

    TileInitPanel(IfTileMediator* mediator, const QString& name);
    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) { i_strctEditJob = job; }

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    IfTileMediator* i_mdtrTile;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    QPushButton* i_btnInit = nullptr;
};

} // namespace rip
