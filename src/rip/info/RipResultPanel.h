#pragma once

#include "rip/info/AbResultPanel.h"

namespace rip {

// The RIP result of a whole job: its ripped pages first (not for RIP separations).
class RipResultPanel final : public AbResultPanel
{
public:
    static constexpr const char* LBL_PAGES = "lb___c416";
    static constexpr const char* TXT_PAGES = "xf____416";
    static constexpr const char* PTN_PAGE = "{0}, ";
    static constexpr const char* KEY_JOBS = "u151";

    RipResultPanel(const QString& name, std::shared_ptr<AbPropModel> model, int method);

    // The ink factor of the job: copies, panels and overprints.
    static double getInkFactor(const XmlEdit* edit, const XmlPrint* print);

protected:
    void _createTitleComponent() override;
    void _dispCmdPrnTime() override;
    void _dispCutTime() override;
    void _dispInkUsed() override;
    void _dispTitle() override;
    void _layoutTitleComponent(QGridLayout& grid, int row) override;

private:
    // A duration of the layout: with other than one job, followed by the job count.
    QString _layoutDuration(const std::optional<qint64>& millis) const;
};

} // namespace rip
