#pragma once

#include "rip/editor/image/ClImageEditPanel.h"

namespace rip {

// The layout tab of a flatbed printer for colour jobs.
class FlClImageEditPanel final : public ClImageEditPanel<AbFlatImageEditPanel>
{
public:
    FlClImageEditPanel(AbJobEditor* editor, const QString& name, qint32 editMode);
    FlClImageEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode);
};

} // namespace rip
