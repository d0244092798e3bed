/*
 * Builds a modal dialog from contents supplied by a derived class and a row of buttons. build()
 * first offers the argument to the derived class, then makes the contents, then the frame around
 * them. Button events arrive at update, while the close box and Escape both go through
 * _windowClosing to the window listeners, so closing is left to the handlers.
 */
#include "rip/ui/AbOkDialog.h"

#include "rip/ui/WindowHooks.h"
#include "rip/ui/AbMappablePanel.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/ScreenPlace.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

namespace rip {

AbOkDialog::AbOkDialog(QWidget* owner, const QString& title, std::any argument)
    : QDialog(owner)
    , i_oArgument(std::move(argument))
{
    setModal(true);
    setWindowTitle(title);
    // On a screen too small for the whole dialog its contents scroll above the button row.
    ScreenPlace::keep(this, [this] { return i_cmpContents; });
}

bool AbOkDialog::build()
{
    // On false no widgets have been created, so the caller must not show the dialog.
    if (!_concreteInitialize(i_oArgument))
        return false;
    // The contents come first because _layoutComponents places them in the grid.
    _buildContents();
    _buildDialog();
    return true;
}

void AbOkDialog::_buildContents()
{
    _createContents();
    _layoutContents();
    i_mprContents.localize();
}

void AbOkDialog::_buildDialog()
{
    setSizeGripEnabled(false);
    _createComponents();
    _addListeners();
    i_mprBtns.localize();
    // Laid out after localising, so the packed size is measured with the final button texts.
    _layoutComponents();
    _loadProperty();
}

QPushButton* AbOkDialog::_addButton(const QString& name)
{
    QPushButton* button = ButtonFactory::getInstance().create(name, this);
    // Push buttons in a QDialog are auto-default, so Enter in a field could otherwise press one.
    button->setAutoDefault(false);
    i_mprBtns.addComponent(button);
    // The order of this list is the order of the buttons from left to right.
    i_btnOpt_l.append(button);
    return button;
}

void AbOkDialog::_createComponents()
{
    _addButton(QString::fromLatin1(BTN_OK));
}

void AbOkDialog::_addListeners()
{
    // Clearing first keeps a repeated call from registering listeners twice; overrides add theirs
    // after calling this method.
    _removeWindowListeners();
    WindowHooks::windowBuilt(this);
}

void AbOkDialog::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Without contents the dialog consists of the button row alone.
    if (i_cmpContents != nullptr)
        grid->addWidget(i_cmpContents, 0, 0);
    grid->setRowStretch(0, 1);

    i_pnlButtons = new QWidget(this);
    auto* buttons = new QGridLayout(i_pnlButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    for (int i = 0; i < i_btnOpt_l.size(); ++i)
        buttons->addWidget(i_btnOpt_l.at(i), 0, i, Qt::AlignRight);

    // The row keeps its preferred size at the right, 3 pixels from every edge of its cell.
    auto* row = new QHBoxLayout();
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(i_pnlButtons, 0, Qt::AlignRight);
    grid->addLayout(row, 1, 0);
    grid->setRowStretch(1, 0);

    // Packed to its preferred size and not resizable.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

void AbOkDialog::_centering()
{
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
}

void AbOkDialog::_loadProperty()
{
    AbMappablePanel::loadPanels(i_mprContents);
}

bool AbOkDialog::updateProperty()
{
    AbMappablePanel::updatePanels(i_mprContents);
    return true;
}

void AbOkDialog::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source != nullptr && source->objectName() == QLatin1String(BTN_OK))
        _processOk();
}

// QDialog's own handler would call reject(), which also informs the listeners; it is not called
// here, so one click on the close box is reported once.
void AbOkDialog::closeEvent(QCloseEvent* event)
{
    // The close box itself closes nothing.
    event->ignore();
    _windowClosing(event);
}

void AbOkDialog::reject()
{
    // QDialog::reject is not called, so Escape alone leaves the dialog open. A listener or
    // _processCancel must not call reject() to close it, since that would lead back here.
    _windowClosing(nullptr);
}

void AbOkDialog::_windowClosing(QEvent* event)
{
    // Looping over a copy lets a listener change the list during the call, and the copied pointers
    // keep the listeners alive until the loop ends.
    const QList<cmn::EventListenerPtr> listeners = i_lsnrWindow_l;
    // Escape brings no close event, so a WindowClosing event is made for it.
    const cmn::ComponentEvent closing = event != nullptr ? cmn::ComponentEvent::fromInput(this, event)
                                                         : cmn::ComponentEvent(cmn::ComponentEvent::WindowClosing, this);
    for (const cmn::EventListenerPtr& listener : listeners)
        listener->handleEvent(closing);
}

} // namespace rip
