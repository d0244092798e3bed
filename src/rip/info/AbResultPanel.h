#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropEditPanel.h"
#include "rip/info/IfPropLayoutPanel.h"
#include "rip/info/IfPropPrintPanel.h"
#include "rip/info/IfPropRipPanel.h"

#include <QMap>

#include <optional>

namespace rip {

// What the RIP recorded of a job or of one tile: pages or tile, ink used per ink, step
// durations, edited size and output data sizes. Shown when the RIP document is set; without it
// every field is empty. The rows are chosen by the job's method and the printer model.
class AbResultPanel : public AbPropertyInfoPanel,
                      public IfPropEditPanel,
                      public IfPropPrintPanel,
                      public IfPropRipPanel,
                      public IfPropLayoutPanel
{
public:
    static constexpr const char* LBL_INK = "lb___u130";
    static constexpr const char* PTN_LBL_INK = "lb____i{0,number,###000}";
    static constexpr const char* PTN_TXT_INK = "xf____i{0,number,###000}";
    static constexpr const char* LBL_INK_TOTAL = "lb___c004";
    static constexpr const char* TXT_INK_TOTAL = "xf____004";
    static constexpr const char* LBL_TIMES = "lb___c411";
    static constexpr const char* LBL_RIP_TIME = "lb___c806";
    static constexpr const char* TXT_RIP_TIME = "xf____806";
    static constexpr const char* LBL_EDIT_TIME = "lb___c845";
    static constexpr const char* TXT_EDIT_TIME = "xf____845";
    static constexpr const char* LBL_PRINT_TIME = "lb___c846";
    static constexpr const char* TXT_PRINT_TIME = "xf____846";
    static constexpr const char* LBL_RIP_PRINT_TIME = "lb___o118";
    static constexpr const char* TXT_RIP_PRINT_TIME = "xf____118";
    static constexpr const char* LBL_CUT_TIME = "lb___o138";
    static constexpr const char* TXT_CUT_TIME = "xf____138";
    static constexpr const char* LBL_SIZES = "lb___c413";
    static constexpr const char* LBL_EDITED_SIZE = "lb___c417";
    static constexpr const char* TXT_EDITED_SIZE = "xf____417";
    static constexpr const char* LBL_DATA_SIZES = "lb___u030";
    static constexpr const char* LBL_CMYK_SIZE = "lb___c418";
    static constexpr const char* TXT_CMYK_SIZE = "xf____418";
    static constexpr const char* LBL_PRINT_SIZE = "lb___c419";
    static constexpr const char* TXT_PRINT_SIZE = "xf____419";
    static constexpr const char* LBL_CUT_SIZE = "lb___c424";
    static constexpr const char* TXT_CUT_SIZE = "xf____424";
    static constexpr const char* PTN_EDITED_SIZE = "{0} x {1} {2}";
    static constexpr const char* KEY_DOTS = "u161";
    // A duration shared by several jobs or tiles: the duration, the count and its unit text.
    static constexpr const char* PTN_SHARED = "{0} ({1}{2})";

    void forceDisp() override;
    void forceSetProperty(std::shared_ptr<XmlEdit> edit) override;
    void forceSetProperty(std::shared_ptr<XmlPrint> print) override;
    void forceSetProperty(std::shared_ptr<XmlRip> rip) override;
    void forceSetProperty(std::shared_ptr<XmlLayout> layout) override;

    // A duration in ms as text; empty when missing or 0.
    static QString getDurationText(const std::optional<qint64>& millis);
    // A byte size as text; empty when missing or 0.
    static QString getSizeText(const std::optional<qint64>& bytes);

protected:
    AbResultPanel(const QString& name, std::shared_ptr<AbPropModel> model, int method);

    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

    // The ink label and field of each ink of the map, registered under their names.
    virtual void _createInkComponents();
    virtual void _createTitleComponent() = 0;
    virtual void _dispCmdPrnTime() = 0;
    virtual void _dispCutTime() = 0;
    virtual void _dispInkUsed() = 0;
    virtual void _dispTitle() = 0;
    virtual QString _getInkLabelDesc(int code) const;
    virtual QString _getInkTextDesc(int code) const;
    // The RIP document records ink used.
    virtual bool _isExistInkUsed() const;
    // The model reports ink used ("F_InkUsed").
    virtual bool _isSupportInkUsed() const;
    virtual void _layoutTitleComponent(QGridLayout& grid, int row) = 0;

    // Shows each ink's amount times the factor (truncated) and their total.
    void _dispInkAmounts(double factor);
    void _setText(const QString& name, const QString& text);
    // Lays out and shows the row of those components.
    void _showRow(QGridLayout& grid, int row, const QString& label, const QString& value, int indent = 0);
    // The edit parameters the ink factor and the print duration read.
    virtual std::shared_ptr<XmlEdit> _getEdit() const { return i_prmEdit; }

    std::shared_ptr<XmlEdit> i_prmEdit;
    QMap<qint32, qint32> i_vlInk_m;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<XmlRip> i_infRip;
    std::shared_ptr<XmlLayout> i_prmLayout;
    int i_idxMethod = 0;

private:
    bool _isCutting() const;
    bool _isCpsiColor() const;
};

} // namespace rip
