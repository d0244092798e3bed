#pragma once

#include "cmn/widgets/IfTableOwner.h"
#include "rip/ui/AbMappablePanel.h"

#include <QColor>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <set>

namespace cmn {
class TablePane;
}

namespace rip {

class IfReplaceTableOwner;
class PropColorReplace;
class ReplaceTableModel;

// The lower half of the multi-colour and gradation replacement editors: the replace table with
// its two views (radio buttons), and for the multi-colour editor (target 1) the swatches of the
// profile and replacement colour of the selected row and the two collection buttons. It turns
// the operator's row selection, Escape, title clicks and button presses into reports to its
// owner and selects the row of a source colour handed in from outside (a pick on the preview).
// The owner makes a ReplaceTabler on getTable() afterwards; the tabler sets the models.
class ReplaceTablePanel final : public AbMappablePanel, public cmn::IfTableOwner
{
public:
    static constexpr const char* TBL_REP = "tl_______";
    static constexpr const char* RDO_IMAGE_USED = "rb___r107";
    static constexpr const char* RDO_IMAGE_NOT_USED = "rb___r108";
    static constexpr const char* BTN_ALL_SELECT = "bt___o053";
    static constexpr const char* BTN_GET_VALUE = "bt___o054";
    static constexpr const char* LBL_PROFILE_COLOR = "lb___r110";
    static constexpr const char* LBL_REPLACE_COLOR = "lb___r111";
    static constexpr const char* PNL_PROFILE_COLOR = "pl____prf";
    static constexpr const char* PNL_REPLACE_COLOR = "pl____rep";
    static constexpr const char* BORDER_COLOR = "c184";
    static constexpr int DSP_IMAGE_USED = 1;
    static constexpr int DSP_IMAGE_NOT_USED = 2;
    static constexpr int SWATCH_WIDTH = 35;
    static constexpr int SWATCH_HEIGHT = 20;

    // target 1 (multi colour) or 2 (gradation); the owners name it "pl______t". Built at once.
    ReplaceTablePanel(IfReplaceTableOwner* owner, const QString& name, int target, QWidget* parent = nullptr);

    void forceDisp();
    void forceReplaceDataClear();
    void forceSetProperty(const std::shared_ptr<PropColorReplace>& set);
    void forceSetReplaceInfo(const QMap<int, QString>& spotNames, const QMap<int, qint32>& spotValues,
                             const std::set<qint32>& values);
    void forceSetSelecteReplaceInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy);
    QTableView* getTable() override;

    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // --- state (tests)
    int getTarget() const { return i_iTarget; }
    int getDisplayMode() const { return i_iDisp; }
    std::optional<qint32> getSelectedSpot() const { return i_idxSpot; }
    std::optional<qint32> getSelectedKcmy() const { return i_vlKcmy; }
    // The swatches' colours (white when nothing is shown).
    QColor getProfileSwatch() const;
    QColor getReplaceSwatch() const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _applyColorCollection();
    void _changeDisplayMode(int view);
    void _dispColorImage();
    QTableView* _getTable() const;
    ReplaceTableModel* _getModel() const;
    void _processTableHeaderClicked(int column);
    void _processTableSelectionChanged();
    void _selectAllCollectionColor();
    void _selectRow();
    void _setEnabled();
    void _setSwatch(const char* name, const QColor& color);
    // The page's name of a row's spot; null without one.
    QString _spotName(const std::optional<qint32>& spot) const;
    QList<int> _selectedRows() const;

    IfReplaceTableOwner* i_mdtrRep;
    int i_iTarget;
    int i_iDisp = DSP_IMAGE_USED;
    QMap<int, QString> i_sSpot_m;
    QMap<int, qint32> i_vlSpot_m;
    std::set<qint32> i_vlKcmy_s;
    std::shared_ptr<PropColorReplace> i_propRep;
    std::optional<qint32> i_idxSpot;
    std::optional<qint32> i_vlKcmy;
    // The pair last reported from the table (a handed-in colour is not yet reported).
    bool i_bReported = false;
};

} // namespace rip
