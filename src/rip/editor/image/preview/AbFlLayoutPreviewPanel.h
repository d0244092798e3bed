#pragma once

#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"
#include "rip/editor/image/preview/PainterLedPointer.h"
#include "rip/editor/image/preview/PainterMediaSize.h"

namespace rip {

class AbInfArea;

// The layout preview of a flatbed table: the table, the print area and its origin, the jobs,
// and the LED pointer or the register mark of models with a position-adjustment aid.
class AbFlLayoutPreviewPanel : public AbLayoutPreviewPanel
{
public:
    using AbLayoutPreviewPanel::AbLayoutPreviewPanel;

    void forceGetLed();
    void forceGetRegisterMark();
    void forceSetImageOriginPoint(double scan, double feed);
    void forceSetLedState(int state);
    void forceSetRegisterMarkState(int state);

    PainterLedPointer* getLedPointer() const { return i_painterLedPointer.get(); }
    PainterRegisterMark* getRegisterMark() const { return i_painterRegisterMark.get(); }

protected:
    void _initialize() override;
    AbPreviewPanel* _createPreviewPanel() override;
    void _createPainter() override;
    void _createScalePainter() override;
    QList<AbStrategicViewerPainter*> _createViewerPainterList() override;
    cmn::DimDouble _getViewerDispRange() override;
    void _setupJobPainter() override;
    void _setupPainter() override;
    void _setupScalePainter() override;

    cmn::DimDouble _tableSize() const;
    double _rightRest() const;
    double _bottomRest() const;

    std::shared_ptr<AbInfArea> i_infArea;
    std::unique_ptr<PainterTableArea> i_painterTableArea;
    std::unique_ptr<PainterPrintArea> i_painterPrintArea;
    std::unique_ptr<PainterOrigin> i_painterOrigin;
    std::unique_ptr<PainterLedPointer> i_painterLedPointer;
    std::unique_ptr<PainterRegisterMark> i_painterRegisterMark;
};

// The editable flatbed preview (the per-model flatbed previews are these): every selected job
// moves along both axes.
class AbFlLayPrevPanel : public AbFlLayoutPreviewPanel
{
public:
    explicit AbFlLayPrevPanel(const QString& name);
    AbFlLayPrevPanel(IfLayoutMediator* mediator, const QString& name);

    void changeOffset(const QPoint& p, StrategicViewer* viewer) override;
    void reportKeyPressed(const QString& keyText) override;
};

} // namespace rip
