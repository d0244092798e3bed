#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/stat/IfMediaStatusChanged.h"
#include "rip/ui/AbMappablePanel.h"

class QPushButton;

namespace cmn {
class TextField;
}

namespace rip {

// The media the editor's printer reports (roll models): its width and length in the length
// unit ("c326" for a length the printer does not know), and a button that asks the printer
// again. The answer comes back as a media-status change, which the job editor's status
// listener hands to the GUI thread; the panel then only redisplays.
class AbMediaInfoPanel : public AbMappablePanel, public IfImageEditColleague, public IfMediaStatusChanged
{
public:
    static constexpr const char* LBL_MEDIA = "lb___c203";
    static constexpr const char* LBL_WIDTH = "lb___c817";
    static constexpr const char* TXT_WIDTH = "xf____817";
    static constexpr const char* LBL_HEIGHT = "lb___c818";
    static constexpr const char* TXT_HEIGHT = "xf____818";
    static constexpr const char* BTN_GET_MEDIA_SIZE = "bt446o050";
    static constexpr int TEXT_COLUMNS = 10;

    explicit AbMediaInfoPanel(const QString& name);

    void forceDisp() override;
    void mediaStatusChanged() override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    cmn::TextField* getWidthField() const { return i_txtWidth; }
    cmn::TextField* getHeightField() const { return i_txtHeight; }
    QPushButton* getMediaSizeButton() const { return i_btnGetMediaSize; }

protected:
    void _createComponents() override;
    // Caption, width row, length row and the button under the fields.
    void _layoutComponents() override;

    cmn::TextField* i_txtWidth = nullptr;
    cmn::TextField* i_txtHeight = nullptr;
    QPushButton* i_btnGetMediaSize = nullptr;
};

} // namespace rip
