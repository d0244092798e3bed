#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <QList>
#include <QMap>

#include <memory>
#include <optional>
#include <set>

class QGridLayout;
class QGroupBox;

namespace cmn {
class NumberSpinner;
}

namespace rip {

class AbMultiColorReplacePanel;
class PropColorReplace;

// The common part of the multi-colour and gradation setup panels: the page's colours, the
// destination inks, the held set, the source colour being set up, the store and delete buttons.
class AbMultiColorSetupPanel : public AbMappablePanel {
public:
    static constexpr const char* BORDER_OUTPUT = "c816";
    static constexpr const char* PNL_OUTPUT = "pl___c816";
    static constexpr const char* BTN_SETUP = "bt___o044";
    static constexpr const char* BTN_DEL = "bt___o007";
    // A set holds at most this many entries of all kinds together.
    static constexpr qint32 MAX_ENTRY_COUNT = 5000;
    static constexpr const char* MSG_COUNT_OVER = "EJ0_EDT400_REPLACE_COUNT_OVER";

    AbMultiColorSetupPanel(AbMultiColorReplacePanel* owner, const QString& name);

    // Empties the amounts shown; the source colour and the enabling stay.
    virtual void forceClearDisplay() = 0;
    // The colour under the pointer: shown, not taken as the source colour.
    virtual void forceDispPixelInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy);
    // The selected colour: taken as the source colour and shown.
    virtual void forceDispSetupInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy);
    virtual void forceReplaceDataClear();
    virtual void forceSetProperty(const std::shared_ptr<PropColorReplace>& set) { i_propRep = set; }
    virtual void forceSetReplaceInfo(const QMap<int, QString>& spotNames, const QMap<int, qint32>& spotValues,
                                     const std::set<qint32>& values);
    // The destination inks; the amount rows are built again.
    virtual void forceSetTarget(const QList<qint32>& inks);
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    std::optional<qint32> getSpot() const { return i_idxSpot; }
    std::optional<qint32> getKcmy() const { return i_vlKcmy; }

protected:
    virtual void _disp(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy) = 0;
    virtual void _processReplaceDataDelete() = 0;
    virtual void _processReplaceDataUpdate() = 0;
    virtual void _setEnabled() = 0;
    virtual void _setupOutputPanel(const QList<qint32>& oldInks) = 0;

    void _createComponents() override;

    // The page's name of a spot; null without spot or name.
    QString _spotName(const std::optional<qint32>& spot) const;
    // The source colour is recorded, the set is held in multi-colour mode and the colour is one
    // of the page's: what may be edited.
    bool _isEditable() const;
    // The new key would be one entry too many: the warning is shown.
    bool _isCountOver(bool exists) const;
    // A number spinner for a percentage 0..100 made, registered and named.
    cmn::NumberSpinner* _newPercentSpinner(const QString& name);
    void _removeComponent(const QString& name);
    // One amount row of ink code at position i in row of the grid: the ink's label (the name
    // made of labelPrefix, the code and i), a percent spinner and the unit label.
    void _addInkRow(QGridLayout* grid, int row, const char* labelPrefix, const char* spinnerPrefix,
                    const char* unitPrefix, qint32 code, int i);
    void _removeInkRow(const char* labelPrefix, const char* spinnerPrefix, const char* unitPrefix, qint32 code, int i);
    static void _setSpinner(cmn::NumberSpinner* spinner, std::optional<qint32> percent);
    static qint32 _percentOf(const cmn::NumberSpinner* spinner);

    QMap<int, QString> i_sSpot_m;
    QMap<int, qint32> i_vlSpot_m;
    std::optional<std::set<qint32>> i_vlKcmy_s;
    AbMultiColorReplacePanel* i_mdtrRep;
    QList<qint32> i_cdInk_a;
    std::shared_ptr<PropColorReplace> i_propRep;
    std::optional<qint32> i_idxSpot;
    std::optional<qint32> i_vlKcmy;
    QGroupBox* i_pnlOutput = nullptr;
};

} // namespace rip
