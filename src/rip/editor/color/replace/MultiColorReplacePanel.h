#pragma once

#include "rip/editor/color/replace/AbMultiColorReplacePanel.h"
#include "rip/properties/PropEditorWindow.h"

namespace rip {

// The multi-colour replacement tab: spot and process colours of the page replaced by ink
// amounts or a Lab target.
class MultiColorReplacePanel final : public AbMultiColorReplacePanel {
public:
    static constexpr const char* SPLIT_KEY = PropEditorWindow::COLOR_REPLACE_SPLIT_TABLE;

    MultiColorReplacePanel(ReplaceGroup* group, const QString& name, QTabWidget* tabs);

    // A measured colour from the scanner.
    void forceSetCmyk(const cmn::Cmyk& cmyk, const std::optional<double>& difference);
    void loadProperty() override;
    void updateProperty() override;

protected:
    void _createComponents() override;
};

// The gradation replacement tab: gradation codes of the page replaced by upper and lower
// amounts.
class GradationReplacePanel final : public AbMultiColorReplacePanel {
public:
    static constexpr const char* SPLIT_KEY = PropEditorWindow::COLOR_REPLACE_SPLIT_GRADATION_TABLE;

    GradationReplacePanel(ReplaceGroup* group, const QString& name, QTabWidget* tabs);

    void loadProperty() override;
    void updateProperty() override;

protected:
    void _createComponents() override;
};

} // namespace rip
