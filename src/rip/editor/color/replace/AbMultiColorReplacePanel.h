#pragma once

#include "cmn/color/Cmyk.h"
#include "rip/editor/color/replace/IfReplaceContent.h"
#include "rip/editor/color/replace/IfReplaceTableOwner.h"
#include "rip/ui/AbTabablePanel.h"

#include <QMap>

#include <memory>
#include <optional>
#include <set>

class QSplitter;

namespace rip {

class AbMultiColorSetupPanel;
class MultiColorInfoPanel;
class ReplaceGroup;
class ReplaceTablePanel;
class ReplaceTabler;
struct ReplacePixel;

// The frame the multi-colour and gradation editors share: the activation check box, the
// information panel and a setup panel over the replace table, and the mediator between them,
// the table's tabler and the working area.
class AbMultiColorReplacePanel : public AbTabablePanel, public IfReplaceContent, public IfReplaceTableOwner {
public:
    static constexpr const char* CHK_VALID = "cb___r101";
    static constexpr const char* PNL_INFO = "pl___w800";
    static constexpr const char* PNL_SETUP = "pl___o044";
    static constexpr const char* PNL_TABLE = "pl______t";
    static constexpr const char* SPL_TABLE = "pp______t";

    AbMultiColorReplacePanel(ReplaceGroup* group, const QString& name, QTabWidget* tabs);
    ~AbMultiColorReplacePanel() override;

    // --- from the working area
    virtual void forceClearDisplay();
    void forceDisp() override;
    virtual void forceDispPixelInfo(const ReplacePixel& pixel);
    virtual void forceListupReplaceProp();
    virtual void forceNotifyJobChanged();
    virtual void forceReplaceDataClear();
    virtual void forceSetCollectionColor(const cmn::Cmyk& cmyk, const std::optional<double>& difference);
    void forceSetProperty(const std::shared_ptr<PropColorReplace>& set) override;
    virtual void forceSetReplaceInfo(const QMap<int, QString>& spotNames, const QMap<int, qint32>& spotValues,
                                     const std::set<qint32>& values);
    virtual void forceSetSelecteReplaceInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy);
    void forceSetTarget(const QList<qint32>& inks) override;

    // --- from the table panel and the setup panel
    void reportCancelSetup(const std::optional<QPoint>& point) override;
    void reportChangeDisplayMode(int view) override;
    bool reportCheckCollectionColor(const QString& name) override;
    void reportCollectionImport(const QStringList& names) override;
    std::optional<cmn::Cmyk> reportGetProfileColor(const std::optional<qint32>& spot,
                                                   const std::optional<qint32>& kcmy) override;
    virtual void reportReplaceDataUpdate(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy,
                                         const std::optional<double>& difference);
    void reportSelecteReplaceInfo() override;
    void reportSelecteReplaceInfoChanged(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy,
                                         bool fromTable) override;

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    MultiColorInfoPanel* getInfoPanel() const { return i_pnlInfo; }
    AbMultiColorSetupPanel* getSetupPanel() const { return i_pnlSetup; }
    ReplaceTablePanel* getTablePanel() const { return i_pnlTable; }
    ReplaceTabler* getTabler() const { return i_tbrRep.get(); }
    std::shared_ptr<PropColorReplace> getProperty() const { return i_propRep; }

protected:
    virtual void _disp();
    virtual void _setEnabled();
    virtual void _startListener();
    virtual void _stopListener();

    // The check box and the information panel, then the setup panel, the table of the target
    // and the split between them.
    void _createParts(AbMultiColorSetupPanel* setup, int target);
    void _layoutComponents() override;
    QSplitter* _splitter() const;
    // The split's divider from and to the editor window settings.
    void _loadSplit(const char* key);
    void _storeSplit(const char* key);

    ReplaceGroup* i_mdtrGrp;
    QList<qint32> i_cdInk_a;
    std::shared_ptr<PropColorReplace> i_propRep;
    std::optional<qint32> i_idxSpot;
    std::optional<qint32> i_vlKcmy;
    MultiColorInfoPanel* i_pnlInfo = nullptr;
    AbMultiColorSetupPanel* i_pnlSetup = nullptr;
    ReplaceTablePanel* i_pnlTable = nullptr;
    std::unique_ptr<ReplaceTabler> i_tbrRep;

private:
    void _updateColorReplaceMode();
};

} // namespace rip
