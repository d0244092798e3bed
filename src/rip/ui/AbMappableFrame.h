#pragma once

#include "rip/action/ComponentMapper.h"
#include "rip/ui/IfComponentObserver.h"

#include <QMainWindow>

namespace rip {

// The base of the top-level frames (main window, job editor, condition window). Built in two
// phases: construct, then build(): the widgets are created and registered in the component map
// (_createComponents), the map is localised, the widgets laid out (_layoutComponents), the
// mapped panels load their settings (_loadProperty), the window listeners are attached
// (_addListeners: the screen hard copy) and the frame is shown. Whatever bounds it was given, it
// shows on its screen (ScreenPlace).
class AbMappableFrame : public QMainWindow, public IfComponentObserver
{
public:
    explicit AbMappableFrame(QWidget* parent = nullptr);

    using QMainWindow::update;

    // The second phase of construction; runs once.
    void build();

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // Writes every mapped panel back into its document; true.
    virtual bool updateProperty();

    ComponentMapper& getComponentMapper() { return i_mprCmp; }

protected:
    virtual void _addListeners();
    virtual void _buildFrame();
    virtual void _createComponents() = 0;
    virtual void _layoutComponents() = 0;
    virtual void _loadProperty();
    // What scrolls when the screen is too small to show the whole window: its central widget.
    virtual QWidget* _screenBody() const;

    ComponentMapper i_mprCmp;

private:
    bool i_bBuilt = false;
};

} // namespace rip
