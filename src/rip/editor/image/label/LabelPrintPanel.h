#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

#include <QColor>
#include <QList>

class QPlainTextEdit;

namespace cmn {
class StoppableCheckBox;
class StoppableComboBox;
}

namespace rip {

class IfLabelPrintMediator;
class ImageEditState;

// The label printed with the one edited job: whether there is one, its text size, the ten items
// it lists and a free remark.
class LabelPrintPanel final : public AbMappablePanel, public IfImageEditColleague, public IfLabelPrintPanel
{
public:
    static constexpr const char* NAME = "pl___e711";
    static constexpr const char* CHK_LABEL_PRINT = "cb___e700";
    static constexpr const char* LBL_LABEL_SIZE = "lb___c873";
    static constexpr const char* CMB_LABEL_SIZE = "mx________s";
    static constexpr const char* SIZE_LARGE = "e712";
    static constexpr const char* SIZE_MIDDLE = "e713";
    static constexpr const char* SIZE_SMALL = "e714";
    static constexpr const char* CHK_PRINT_DATE = "cb___e701";
    static constexpr const char* CHK_FILE_NAME = "cb___e702";
    static constexpr const char* CHK_IMAGE_EDIT = "cb___e703";
    static constexpr const char* CHK_PRINT_MODE = "cb___e704";
    static constexpr const char* CHK_DEVICE_ADJUST = "cb___e705";
    static constexpr const char* CHK_COLOR_MATCHING = "cb___e706";
    static constexpr const char* CHK_COLOR_ADJUST = "cb___e707";
    static constexpr const char* CHK_COLOR_REPLACE = "cb___e708";
    static constexpr const char* CHK_SPECIAL_COLOR = "cb___e709";
    static constexpr const char* CHK_RECITAL = "cb___e710";
    static constexpr const char* TXT_INF = "xf___inf";
    static inline const QColor BK_COLOR_TEXT_AREA{235, 235, 228};
    // The text size of list entries 0, 1, 2 (mm per line); no entry stores the first.
    static constexpr double SIZES_MM[] = {3.0, 2.0, 1.5};
    // The longest remark kept; a longer one is cut to it.
    static constexpr int REMARK_LIMIT = 64;

    LabelPrintPanel(IfLabelPrintMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    void forceSetTarget(const image_panels::Job& one) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // The label box and the ten items, in the order above (0 the label box).
    cmn::StoppableCheckBox* getCheckBox(int index) const { return i_chkItems.value(index); }
    cmn::StoppableComboBox* getSizeComboBox() const { return i_cmbSize; }
    QPlainTextEdit* getRemarkArea() const { return i_txtRemark; }

    // The list entry of a stored size: only the three exact values have one.
    static int sizeEntry(std::optional<double> sizeMm);
    static double sizeOfEntry(int entry);
    static QString cutRemark(const QString& text);

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setEnabled();
    void _updateRemark();

    IfLabelPrintMediator* i_mdtrLabelPrint;
    const ImageEditState& i_staImageEdit;
    image_panels::Print i_prmPrint;
    image_panels::Job i_strctEditJob;
    QList<cmn::StoppableCheckBox*> i_chkItems;
    cmn::StoppableComboBox* i_cmbSize = nullptr;
    QPlainTextEdit* i_txtRemark = nullptr;
};

} // namespace rip
