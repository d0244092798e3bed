#pragma once

#include "rip/editor/color/replace/IfReplaceContent.h"
#include "rip/ui/AbTabablePanel.h"

namespace rip {

class MonoColorSetupPanel;
class ReplaceGroup;

// The mono replacement tab: one process channel of the whole job printed by chosen inks. Its
// check box shows and switches the set's replacement kind to mono; it is left only by
// switching the multi-colour tabs on.
class MonoColorReplacePanel final : public AbTabablePanel, public IfReplaceContent {
public:
    static constexpr const char* CHK_VALID = "cb___r201";
    static constexpr const char* PNL_SETUP = "pl______s";

    MonoColorReplacePanel(ReplaceGroup* group, const QString& name, QTabWidget* tabs);

    void forceDisp() override;
    void forceSetInkName(const QList<qint32>& inks);
    void forceSetProperty(const std::shared_ptr<PropColorReplace>& set) override;
    void forceSetTarget(const QList<qint32>& inks) override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    MonoColorSetupPanel* getSetupPanel() const { return i_pnlSetup; }

protected:
    virtual void _disp();
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setEnabled();
    void _updateColorReplaceMode();

    ReplaceGroup* i_mdtrGrp;
    std::shared_ptr<PropColorReplace> i_propRep;
    MonoColorSetupPanel* i_pnlSetup = nullptr;
};

} // namespace rip
