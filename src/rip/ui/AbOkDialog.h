#pragma once

#include "cmn/widgets/IfEventListener.h"
#include "rip/action/ComponentMapper.h"
#include "rip/ui/IfComponentObserver.h"

#include <QDialog>
#include <QList>

#include <any>
#include <memory>
#include <utility>

class QPushButton;

namespace rip {

// The base of the modal dialogs with a button row (OK, or OK and Cancel, right-aligned below
// the contents with a 3-pixel margin around the row).
//
// Two phases: construct (owner, title, argument), then build(): the subclass decides from the
// argument whether the dialog opens at all (_concreteInitialize); only then are the contents
// created and laid out (_createContents, _layoutContents, which sets i_cmpContents) and
// localised, the buttons created, the listeners attached, the buttons localised, everything laid
// out and the contents' settings loaded. open() builds a dialog and, when it opens, runs it
// modally; it shows on its screen (ScreenPlace). The window's close box (and Escape) does nothing by itself: it is passed to the
// window listeners (OkCancel: the same as Cancel). Subclasses close the dialog themselves
// (accept() or done()) from _processOk / _processCancel.
class AbOkDialog : public QDialog, public IfComponentObserver
{
public:
    static constexpr const char* BTN_OK = "bt___o000";

    AbOkDialog(QWidget* owner, const QString& title, std::any argument = {});

    using QDialog::update;

    // False when the dialog refused to open (nothing is built or shown).
    bool build();

    // Builds a new dialog of class D and runs it modally when it opens; returns it once closed.
    template <class D, class... Args>
    static std::unique_ptr<D> open(Args&&... args)
    {
        auto dialog = std::make_unique<D>(std::forward<Args>(args)...);
        if (dialog->build())
            dialog->exec();
        return dialog;
    }

    // The OK button calls _processOk; everything else is ignored.
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // Writes the content panels back into their documents; true.
    virtual bool updateProperty();

    // The close box, as the window listeners see it.
    void reject() override;

    ComponentMapper& getButtonMapper() { return i_mprBtns; }
    ComponentMapper& getContentsMapper() { return i_mprContents; }
    const QList<QPushButton*>& getButtons() const { return i_btnOpt_l; }
    QWidget* getButtonPanel() const { return i_pnlButtons; }

protected:
    virtual void _addListeners();
    virtual void _buildContents();
    virtual void _buildDialog();
    // Places the dialog in the middle of the screen at its current size (call after packing).
    virtual void _centering();
    virtual bool _concreteInitialize(const std::any& argument) = 0;
    virtual void _createComponents();
    virtual void _createContents() = 0;
    virtual void _layoutComponents();
    virtual void _layoutContents() = 0;
    virtual void _loadProperty();
    virtual void _processOk() = 0;

    void _addWindowListener(const cmn::EventListenerPtr& listener) { i_lsnrWindow_l.append(listener); }
    void _removeWindowListeners() { i_lsnrWindow_l.clear(); }
    // Appends a button of the row made by the button factory with this dialog as observer.
    QPushButton* _addButton(const QString& name);

    void closeEvent(QCloseEvent* event) override;

    ComponentMapper i_mprBtns;
    ComponentMapper i_mprContents;
    QList<QPushButton*> i_btnOpt_l;
    QWidget* i_cmpContents = nullptr;

private:
    void _windowClosing(QEvent* event);

    std::any i_oArgument;
    QList<cmn::EventListenerPtr> i_lsnrWindow_l;
    QWidget* i_pnlButtons = nullptr;
};

} // namespace rip
