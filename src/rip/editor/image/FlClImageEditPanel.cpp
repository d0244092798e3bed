/*
 * Both constructors call init() from their own bodies, when the base and its members already exist
 * and virtual calls reach the ClImageEditPanel overrides.
 */
#include "rip/editor/image/FlClImageEditPanel.h"

namespace rip {

FlClImageEditPanel::FlClImageEditPanel(AbJobEditor* editor, const QString& name, qint32 editMode)
    : ClImageEditPanel(editor, name, editMode)
{
    init();
}

FlClImageEditPanel::FlClImageEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode)
    : ClImageEditPanel(editor, name, pane, editMode)
{
    init();
}

} // namespace rip
