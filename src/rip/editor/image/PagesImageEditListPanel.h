#pragma once

#include "rip/editor/image/AbImageEditListPanel.h"

#include <memory>

namespace rip {

class XmlPrint;

// The pages of the one edited job; a crossed page is not printed. A click crosses or uncrosses a
// page, but the last printed page stays printed.
class PagesImageEditListPanel final : public AbImageEditListPanel
{
public:
    PagesImageEditListPanel(IfImageEditListMediator* mediator, const ImageEditState& state);

    using AbThumbnailListPanel::forceSetTarget;
    void forceSetTarget(const EditJobLister::Jobs& jobs) override;
    void forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print);
    void forceDisp() override;

protected:
    void _changeSelect(QMouseEvent* event) override;

private:
    std::shared_ptr<XmlPrint> i_prmPrint;
};

// The cyan, magenta, yellow and black plates of a job the RIP separates; a crossed plate is not
// printed, and the last printed plate stays printed.
class RpImageEditListPanel final : public AbImageEditListPanel
{
public:
    static constexpr int PLATES = 4;

    RpImageEditListPanel(IfImageEditListMediator* mediator, const ImageEditState& state);

    using AbThumbnailListPanel::forceSetTarget;
    void forceSetTarget(const EditJobLister::Jobs& jobs) override;
    void forceSetTarget(const EditJobLister::Jobs& jobs, const std::shared_ptr<XmlPrint>& print);
    void forceDisp() override;

protected:
    void _changeSelect(QMouseEvent* event) override;

private:
    QList<bool> _printed() const;

    std::shared_ptr<XmlPrint> i_prmPrint;
};

} // namespace rip
