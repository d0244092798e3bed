/*
 * Runs build() from its own constructor, once the base is complete.
 */
#include "tovra/main/list/JobListPanel.h"

namespace tovra {

JobListPanel::JobListPanel(rip::AbMainWindow* root, const QString& name, QTabWidget* tab)
    : AbJobListPanel(root, name, tab)
{
    build();
}

} // namespace tovra
