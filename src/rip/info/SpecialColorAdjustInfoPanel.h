#pragma once

#include "rip/info/AbPropertyInfoPanel.h"
#include "rip/info/IfPropEditPanel.h"
#include "rip/info/IfPropPrintPanel.h"

#include <QList>
#include <QSet>

namespace rip {

class XmlEdit;
class XmlPrint;

// The special-colour settings of a job or a print condition: special-ink emphasis, special-colour
// and clear-ink composition, overprint, one row per ink of the chosen special-colour ink set
// and the special-colour adjustment file. Generic special inks are named by the colour the
// printer has loaded in their place, where the printer's status tells it.
class SpecialColorAdjustInfoPanel final : public AbPropertyInfoPanel, public IfPropPrintPanel, public IfPropEditPanel
{
public:
    // Ink colour codes of the ink sets.
    static constexpr qint32 SPECIAL = 131;
    static constexpr qint32 SPECIAL2 = 133;
    static constexpr qint32 SPECIAL3 = 134;
    static constexpr qint32 CLEAR = 136;
    static constexpr qint32 CLEAR2 = 137;
    // Loaded colours that may stand for a generic special ink.
    static constexpr qint32 MIN_LOADED_SPECIAL = 9;
    static constexpr qint32 MAX_LOADED_SPECIAL = 128;

    static constexpr const char* PNL_MAX_DENSITY = "pl____mik";
    static constexpr const char* PNL_OVERPRINT = "pl____opc";
    static constexpr const char* PNL_DENSITY = "pl____ink";
    static constexpr const char* PNL_CLEAR_DENSITY = "pl____inkc";

    SpecialColorAdjustInfoPanel(const QString& name, int printer, std::shared_ptr<AbPropModel> model);

    // Keeps the print parameters and rebuilds the ink rows for their ink set.
    void forceSetProperty(std::shared_ptr<XmlPrint> document) override;
    void forceSetProperty(std::shared_ptr<XmlEdit> document) override { i_prmEdit = std::move(document); }
    void forceDisp() override { _dispOrClear(i_prmPrint != nullptr); }

    // The colour codes of the ink rows, in ink-set order.
    QList<qint32> getInkCodes() const { return i_cdInk_a; }

    // A stored density or point (0 to 255) as a percentage, halves rounded up.
    static qint32 _ValueToPer(qint32 value);

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _dispProperty() override;

private:
    static bool _isClear(qint32 code) { return code == CLEAR || code == CLEAR2; }
    bool _IsContainClear() const;
    bool _IsOnlyClear() const;
    // The special colours loaded in the printer, in slot order; none without a status.
    std::optional<QList<qint32>> _geSpInks() const;
    QList<qint32> _getInks() const;
    static QString _getInkLabelName(const char* prefix, qint32 code, int i);
    static QString _getInkSpinnerName(const char* prefix, int i);
    static QString _getInkTextName(const char* prefix, int i);
    static QString _getUnitLabelName(const char* prefix, int i);
    void _setupInkPanel();
    void _removeInkRows();
    void _addInkRow(const char* panel, const QString& label, QWidget* value, const QString& unit);
    // Shows or hides the components of rows the layout placed.
    void _show(std::initializer_list<const char*> names, bool visible);

    int i_nmPrn;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<XmlEdit> i_prmEdit;
    QList<qint32> i_cdInk_a;
    QSet<QString> i_sPlaced;
};

} // namespace rip
