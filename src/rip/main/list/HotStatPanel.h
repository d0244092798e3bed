#pragma once

#include "rip/ui/AbMappablePanel.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace rip {

class AbHotControler;

// The hot-folder monitoring switch of the job list tab: a title and two radio buttons, on and
// off. Choosing the state already in force does nothing; while a change runs the other button
// is disabled.
class HotStatPanel final : public AbMappablePanel
{
public:
    static constexpr const char* LBL_TITLE = "lb___c810";
    static constexpr const char* RDO_START = "rb000o046";
    static constexpr const char* RDO_STOP = "rb001o047";

    explicit HotStatPanel(const QString& name, QWidget* parent = nullptr);

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // Selects the button of the state in force (watching on or off), without reporting it.
    void showState();

    QRadioButton* getStartButton() const { return i_rdoStart; }
    QRadioButton* getStopButton() const { return i_rdoStop; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    AbHotControler* i_ctlrHot = nullptr;
    QLabel* i_lblTitle = nullptr;
    QButtonGroup* i_grpHot = nullptr;
    QRadioButton* i_rdoStart = nullptr;
    QRadioButton* i_rdoStop = nullptr;
};

} // namespace rip
