#pragma once

#include "rip/action/ComponentMapper.h"
#include "rip/ui/IfComponentObserver.h"

#include <QDialog>

#include <memory>
#include <utility>

namespace rip {

// The base of the modal dialogs without a button row of their own (the printer management
// window). Built in two phases: construct, then build() (create, localise, lay out, load the
// settings, attach the hard-copy listener); open() builds a dialog and runs it modally, so the
// code after it runs once the operator has closed it. It shows on its screen (ScreenPlace).
class AbMappableDialog : public QDialog, public IfComponentObserver
{
public:
    AbMappableDialog(QWidget* owner, const QString& title);

    using QDialog::update;

    void build();

    // Builds and runs a new dialog of class D modally; returns it once closed.
    template <class D, class... Args>
    static std::unique_ptr<D> open(Args&&... args)
    {
        auto dialog = std::make_unique<D>(std::forward<Args>(args)...);
        dialog->build();
        dialog->exec();
        return dialog;
    }

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    virtual bool updateProperty();

    ComponentMapper& getComponentMapper() { return i_mprCmp; }

protected:
    virtual void _addListeners();
    virtual void _buildDialog();
    virtual void _createComponents() = 0;
    virtual void _layoutComponents() = 0;
    virtual void _loadProperty();
    // What scrolls when the screen is too small to show the whole dialog (none unless a dialog
    // names it).
    virtual QWidget* _screenBody() const { return nullptr; }

    ComponentMapper i_mprCmp;

private:
    bool i_bBuilt = false;
};

} // namespace rip
