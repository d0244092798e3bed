/*
 * Builds a row of three buttons and turns their clicks into requests to the job editor. Each
 * button is registered with the panel's component mapper, and update() compares the event's source
 * with the stored pointers to choose the editor call. The panel changes no job data itself.
 */
#include "rip/editor/EditorGeneralPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/ui/ShellLayout.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QPushButton>

namespace rip {

EditorGeneralPanel::EditorGeneralPanel(AbJobEditor* editor) : i_mdtrEditor(editor)
{
    // Called from this constructor because virtual calls made while the base is being constructed
    // would not reach this class's overrides.
    build();
}

void EditorGeneralPanel::_createComponents()
{
    ButtonFactory& buttons = ButtonFactory::getInstance();
    i_btnCondition = buttons.create(QString::fromLatin1(BTN_CONDITION), this);
    i_btnUpdate = buttons.create(QString::fromLatin1(BTN_UPDATE), this);
    i_btnCancel = buttons.create(QString::fromLatin1(BTN_CANCEL), this);
    for (QPushButton* b : {i_btnCondition, i_btnUpdate, i_btnCancel})
        i_mprCmp.addComponent(b);
}

void EditorGeneralPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 2, 0, 2);
    ShellLayout::addCell(grid, i_btnCondition, 0, 0, QMargins(0, 0, 5, 0), Qt::AlignLeft, ShellLayout::NONE);
    // The empty column 1 takes all the spare width, which keeps the condition button left and the
    // other two right.
    grid->setColumnStretch(1, 1);
    ShellLayout::addCell(grid, i_btnUpdate, 0, 2, QMargins(5, 0, 0, 0), Qt::AlignRight, ShellLayout::NONE);
    ShellLayout::addCell(grid, i_btnCancel, 0, 3, QMargins(5, 0, 0, 0), Qt::AlignRight, ShellLayout::NONE);
}

void EditorGeneralPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (event.getType() != cmn::ComponentEvent::ActionPerformed || i_mdtrEditor == nullptr)
        return;
    try {
        if (source == i_btnCondition)
            i_mdtrEditor->reportConditionManager();
        else if (source == i_btnUpdate)
            i_mdtrEditor->reportUpdateParam();
        else if (source == i_btnCancel)
            i_mdtrEditor->reportCancelEdit();
    } catch (...) {
        // Must be called inside the catch block, while the exception is still current; nothing
        // thrown by the editor's report methods passes beyond it.
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
