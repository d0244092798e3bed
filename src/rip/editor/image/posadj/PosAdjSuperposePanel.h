/*
 * Declares the panel that offers the two line-up buttons and keeps the target they act on.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

class QPushButton;

namespace rip {

class IfPosAdjSuperposeMediator;
class ImageEditState;

// Lines every selected job up with the first one of a composite job, at the right-bottom
// corners or at the centres.
class PosAdjSuperposePanel final : public AbMappablePanel, public IfImageEditColleague, public IfPosAdjSuperposePanel
{
public:
    // These strings serve as object names, and update picks the action by them, so each button
    // needs its own.
    static constexpr const char* NAME = "pl___e210pas";
    static constexpr const char* BTN_RB = "bt___o042";
    static constexpr const char* BTN_CENTER = "bt___o043";

    PosAdjSuperposePanel(IfPosAdjSuperposeMediator* mediator, const ImageEditState& state,
                         const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    void forceSetTarget(const image_panels::Print& print, const image_panels::Area& area,
                        const image_panels::Jobs& selected) override;

    using AbMappablePanel::update;
    // Declaring this overload would hide the base class's other update methods without the using
    // line above.
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    QPushButton* getRightBottomButton() const { return i_btnRb; }
    QPushButton* getCenterButton() const { return i_btnCenter; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    // May be null, in which case changes are not reported.
    IfPosAdjSuperposeMediator* i_mdtrSuperpose;
    // Held by reference, so the state must outlive the panel.
    const ImageEditState& i_staImageEdit;
    image_panels::Print i_prmPrint;
    image_panels::Area i_prmArea;
    // Order matters: the first entry is the reference the others are moved to.
    image_panels::Jobs i_strctEditJob_l;
    // Both buttons stay null until _createComponents has run.
    QPushButton* i_btnRb = nullptr;
    QPushButton* i_btnCenter = nullptr;
};

} // namespace rip
