#pragma once

#include "rip/db/DbRecords.h"
#include "rip/printer/AbStatusPanel.h"

#include <QList>

class QVBoxLayout;

namespace rip {

class DbRecord;
class InkComponent;

// The ink page, the one page every printer's status panel has: one line per ink slot (slot
// label, colour name, a bar of the remaining ink in the ink's colour and the percentage) and the
// ink set in use. The four families differ in how they arrange the slots; those with one ink
// set show its name in a read-only field and reread its colour table whenever the printer
// reports another ink set.
//
// The lines paint the copy of their slot that the last redisplay handed them (taken from a copy
// of the whole record), never the live record. Once the printer has reported its ink slots, the
// page shows those only: a slot of the model that the printer does not have stays hidden.
class AbInkPanel : public AbStatusPanel {
public:
    static constexpr const char* CLASS_PREFIX = "Ink";
    static constexpr const char* FRMT_INKSET = "{0} {1}";
    static constexpr const char* INK_INF_ = "cp____ink";
    static constexpr const char* INK_NONE = "v000";
    static constexpr const char* PNL_INK_INFO = "pl____ink";
    static constexpr const char* SPN_INK = "sp____ink";
    // The ink set name of the families with one ink set.
    static constexpr const char* LBL_INK_STAT = "lb___c343";
    static constexpr const char* TXT_INK_STAT = "xf_______";
    static constexpr const char* COL_INK_TYPE_NAME = "InkTypeName";
    static constexpr const char* COL_COLORSET_NAME = "ColorsetName";
    static constexpr const char* COL_INK_TYPE_CODE = "InkTypeCode";
    static constexpr const char* COL_COLORSET_CODE = "ColorsetCode";

    AbInkPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent, AbPrnStat* status,
               AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port);
    ~AbInkPanel() override;

    void inkStatusChanged(const PrnStatEvent&) override { _statusEvent(); }

    // The lines in the order made.
    QList<InkComponent*> getInkLines() const;
    // The line of a slot (counting from 1); null for none.
    InkComponent* getInkLine(int slot) const;
    // The ink set name shown (families with one ink set).
    QString getInksetName() const { return i_sInksetName; }

protected:
    // Empties the colour table of the index and has the controller fill it for that ink set.
    bool _getInkColorTbl(qint32 inktype, qint32 colorset, int index);
    // The name of the first known ink set of these codes; null for none.
    QString _getInksetName(qint32 inktype, qint32 colorset) const;
    static QString _getInksetName(const DbRecord& record);
    QString _noneText() const;

    // Makes one line of a slot (counting from 1) with its colour from table `table` at `colorIndex`.
    InkComponent* _addInkLine(const QString& name, const QString& label, int slot, int table, int colorIndex);
    // Hands every line its slot from the copy of the record and repaints it; shows the lines of
    // the slots the printer reported (all of them while it has reported none).
    void _dispInkLines(const AbPrnStat* status);

    // --- the families with one ink set (index 0 of the record)
    // Reads colour table 0 and the name of the reported ink set, and remembers its codes.
    void _initInkInfo(const AbPrnStat* status);
    bool _isInkSetCodeChanged(const AbPrnStat* status) const;
    // The redisplay: the ink set step when it changed, its name, the lines.
    void _dispSingleInkset(const AbPrnStat* status);
    void _dispStatus(const AbPrnStat* status) override;
    // The page: the scroll pane filling it, in it the ink set row and, under it, the columns of
    // lines (each under its caption when one is given).
    void _layoutSingleInkset(const QList<QList<InkComponent*>>& columns, const QList<const char*>& captions = {});
    void _createInksetField();
    // The scroll pane around the panel "pl____ink" and that panel's grid.
    QGridLayout* _createInkInfoPanel();
    // A bevelled panel holding the lines one under the other, each in its own raised frame.
    QWidget* _createLinePanel(const QList<InkComponent*>& lines, QWidget* caption = nullptr);

    int i_nSlots = 0;
    int i_nHeadsetInks = 0;
    int i_nHeadsets = 0;
    int i_nInksets = 0;
    DbRecords i_rcrdsInkset;
    QList<std::shared_ptr<DbRecords>> i_rcrdsColor_a;
    struct Line {
        InkComponent* line;
        int slot;
        QWidget* holder = nullptr; // the frame around the line, shown and hidden with it
    };
    QList<Line> i_inkLines;

    qint32 i_cdInktypeBak = -1;
    qint32 i_cdColorsetBak = -1;
    QString i_sInksetName;
};

} // namespace rip
