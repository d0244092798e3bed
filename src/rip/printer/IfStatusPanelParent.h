#pragma once

namespace rip {

class AbPrnStatControler;
class AbStatusPanel;

// What a status page may ask of the printer's status panel that holds it. Called on the GUI
// thread.
class IfStatusPanelParent {
public:
    virtual ~IfStatusPanelParent() = default;

    // The printer's status controller.
    virtual AbPrnStatControler* getPrnStatControler() = 0;
    // True when the page is the one shown now.
    virtual bool isActivePanel(const AbStatusPanel* page) = 0;
    // The operator changed the ink set choice on the ink page.
    virtual void reportInkSetupChanged() = 0;
    // The operator changed the media width choice or a margin on the media page.
    virtual void reportMediaSetupChanged() = 0;

protected:
    IfStatusPanelParent() = default;
};

} // namespace rip
