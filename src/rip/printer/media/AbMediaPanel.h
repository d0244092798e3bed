#pragma once

#include "rip/printer/AbStatusPanel.h"

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class AbLengthSpinnerExPanel;
class MediaImagePanel;

// The media page of a roll-fed printer's status panel: the operator chooses between the media
// width the printer detects and a width typed in, sets the right and left margins, and sees the
// media length and a picture of the roll (two rolls on a twin-roll model carrying two). The
// choices are stored in the printer's setup ("AutoMediaWidth", "UserMediaWidth",
// "MarginRight", "MarginLeft"), and each change is reported to the panel.
//
// When the media in use becomes narrower than the width the margins were last fitted to (at a
// redisplay or a correction), the stored margins are corrected at the next media event (also
// while another page is shown): the left margin loses the difference (0 at least) and a right
// margin wider than the media becomes the media width. Each narrowing is corrected once.
class AbMediaPanel : public AbStatusPanel {
public:
    static constexpr const char* CLASS_PREFIX = "Media";
    static constexpr const char* LBL_MEDIA = "lb___c323";
    static constexpr const char* LBL_WIDTH = "lb___c817";
    static constexpr const char* RDO_AUTO = "rb100v025";
    static constexpr const char* RDO_SPECIFY = "rb101v030";
    static constexpr const char* TXT_W_SPECIFY = "xf101_030";
    static constexpr const char* LBL_HEIGHT = "lb___c818";
    static constexpr const char* TXT_HEIGHT = "xf104_818";
    static constexpr const char* LBL_RIGHT = "lb___c324";
    static constexpr const char* TXT_RIGHT = "xf102_324";
    static constexpr const char* LBL_LEFT = "lb___c325";
    static constexpr const char* TXT_LEFT = "xf103_325";
    static constexpr const char* PNL_MEDIA_IMAGE = "xf100__mi";
    static constexpr const char* LBL_THICK = "lb___c327";
    static constexpr const char* TXT_THICK = "xf____327";
    static constexpr const char* LBL_RSDL = "lb___c328";
    static constexpr const char* TXT_RSDL = "xf____328";
    // The spinners: one decimal, six columns.
    static constexpr int SPIN_DECIMALS = 1;
    static constexpr int SPIN_COLUMNS = 6;

    AbMediaPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent, AbPrnStat* status,
                 AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port);

    void mediaStatusChanged(const PrnStatEvent&) override { _statusEvent(); }
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // The spinners' steps from the status window's settings, and back.
    void loadProperty() override;
    void updateProperty() override;

    // The media width that the margins were last fitted to.
    double getMediaScan() const { return i_dMediaScan; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispStatus(const AbPrnStat* status) override;
    // A media event: the margin correction first, then the redisplay when the page is shown.
    void _processStatusEvent(const std::shared_ptr<const AbPrnStat>& status) override;

    // The redisplay from a copy of the record.
    virtual void _disp(const AbPrnStat* status);
    // The margin correction against the media width of the record.
    virtual void _crctMargin(const AbPrnStat* status);
    // The media width in use: the detected width with "AutoMediaWidth" on, else "UserMediaWidth".
    virtual double _getMediaScan(const AbPrnStat* status) const;

    bool _isAutoMediaWidth() const;
    double _getSetup(const char* key) const;
    void _setSetup(const char* key, double value);
    void _setAutoMediaWidth(bool on);
    // The redisplay and the margin correction from a copy taken now.
    void _redisplay();
    void _crctMarginNow();
    void _reportChanged();

    // The grid of the page; the per-model classes add their rows to it.
    QGridLayout* i_grid = nullptr;
    double i_dMediaScan = 0;
    cmn::StoppableRadioButton* i_rdoAuto = nullptr;
    cmn::StoppableRadioButton* i_rdoSpecify = nullptr;
    AbLengthSpinnerExPanel* i_spnWidth = nullptr;
    AbLengthSpinnerExPanel* i_spnRight = nullptr;
    AbLengthSpinnerExPanel* i_spnLeft = nullptr;
    QLineEdit* i_txtHeight = nullptr;
    MediaImagePanel* i_pnlImage = nullptr;
};

} // namespace rip
