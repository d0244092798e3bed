#pragma once

#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"
#include "rip/editor/image/preview/PainterMediaSize.h"
#include "rip/editor/stat/IfMediaStatusChanged.h"

namespace rip {

// The layout preview of roll-fed media: the range shown (the arrangement united with the
// loaded media), the media or twin-roll painter, the rulers and the zoom anchor. A media change
// of the printer redisplays it.
class AbVrLayoutPreviewPanel : public AbLayoutPreviewPanel, public IfMediaStatusChanged
{
public:
    using AbLayoutPreviewPanel::AbLayoutPreviewPanel;

    // The printer's media changed.
    void mediaStatusChanged() override { _disp(); }

    // The band duplex printing reserves for a first job of output height h: the count of
    // 100 mm steps and the last pitch.
    struct DuplexLine
    {
        int count = 0;
        double pitch = 0.0;
    };
    static DuplexLine duplexLineOf(double h);

protected:
    AbPreviewPanel* _createPreviewPanel() override;
    void _createPainter() override;
    void _createScalePainter() override;
    QList<AbStrategicViewerPainter*> _createViewerPainterList() override;
    cmn::DimDouble _getViewerDispRange() override;
    void _setupJobPainter() override;
    void _setupPainter() override;
    void _setupScalePainter() override;
    double _getCenteringOffset();
    // Without media (a valid scan width of 0 or less) the printer's media view, and only the
    // first time in a row: the advice, no painters, no selection.
    void _disp() override;

    bool _isDuplex() const;
    bool _isScanCentering() const;
    bool _isTwoRolls() const;
    // The duplex print area while printing duplex, else the print area.
    cmn::RectDouble _printArea() const;
    cmn::PtDouble _origin() const;

    std::unique_ptr<PainterMediaSize> i_painterMediaSize;
    std::unique_ptr<PainterTwinRoll> i_painterTwinRoll;
    bool i_bMadiaSizeError = false;
};

// The editable roll-media preview (the per-model roll previews are these): selection,
// dragging, arrow keys and the popup menu, with the duplex band and the seal reference line.
// A scan-centred area or a seal job does not move across the media, the back side of a
// duplex layout not along it.
class AbVrLayPrevPanel : public AbVrLayoutPreviewPanel
{
public:
    explicit AbVrLayPrevPanel(const QString& name);
    AbVrLayPrevPanel(IfLayoutMediator* mediator, const QString& name);

    void changeOffset(const QPoint& p, StrategicViewer* viewer) override;
    void reportKeyPressed(const QString& keyText) override;

protected:
    void _createPainter() override;
    QList<AbStrategicViewerPainter*> _createViewerPainterList() override;
    void _setupPainter() override;

    std::unique_ptr<PainterDuplexPrintLine> i_painterDuplexPrintLine;
    std::unique_ptr<PainterReferenceLine> i_painterReferenceLine;

private:
    bool _isSeal(const EditJobStructure& job) const;
    bool _hasReferenceLine() const;
};

} // namespace rip
