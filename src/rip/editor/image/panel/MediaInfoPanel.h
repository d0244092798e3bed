#pragma once

#include "rip/editor/image/panel/AbMediaInfoPanel.h"

namespace rip {

class ImageEditState;

// The media info of the roll layout tab.
class MediaInfoPanel final : public AbMediaInfoPanel
{
public:
    static constexpr const char* NAME = "pl_____mi";

    MediaInfoPanel(QObject* hub, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

private:
    QObject* i_mdtrImage;
};

} // namespace rip
