#pragma once

#include "cmn/color/Cmyk.h"
#include "cmn/math/PtDouble.h"
#include "rip/editor/EditJobLister.h"
#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/replace/IfReplaceColleague.h"
#include "rip/editor/color/replace/IfReplaceGroupReport.h"
#include "rip/ui/AbMappablePanel.h"

#include <QMap>
#include <QMutex>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>
#include <set>

class QSplitter;

namespace cmn {
class StoppableTabbedPane;
}

namespace rip {

class AbDeviceProfileControler;
class BmfIo;
class ColorCollectionPanel;
class DeviceProfile;
class GradationReplacePanel;
class JobDir;
class MonoColorReplacePanel;
class MultiColorReplacePanel;
class PropColorReplace;
class ReplacePanel;
class ReplaceEngine;
class ReplacePreviewPanel;
class ReplaceWorker;
class ScannerControl;
class ScannerPreviewPanel;
class SpecialInksetItem;
struct ReplacePixel;

// The working area of the colour-replacement sub-tab: the three replacement editors beside the
// page preview, the scanner preview and the colour collections, and the mediator between them.
// It reads the replaceable colours of the shown page, tracks the source colour the operator
// picked, keeps the profile colours (how the page's colours print after the job's colour
// conversion) and the colours of the loaded collections, drives the scanner and converts
// measured and collection Lab colours through the RIP engine.
//
// Slow work runs on serial workers: one for every use of the RIP engine (profile colours,
// point measurement, collection conversion: never two at once), one for the page pixel files
// and the scanner, one for the tables' listing. Each keeps the editor disabled with its
// indicator while it runs and restores both however it ends; results reach the widgets by
// queued calls on the GUI thread.
class ReplaceGroup : public AbMappablePanel,
                     public IfReplaceColleague,
                     public IfDeviceProfileRelatedColleague,
                     public IfSpecialColorsetRelatedColleague,
                     public IfReplaceGroupReport {
public:
    static constexpr const char* TAB_REP = "tp_______";
    static constexpr const char* PNL_MULTI = "pl___r100";
    static constexpr const char* PNL_MONO = "pl___r200";
    static constexpr const char* PNL_GRADATION = "pl___r300";
    static constexpr const char* TAB_PREV = "tp______p";
    static constexpr const char* PNL_PREVIEW = "pl___r400";
    static constexpr const char* PNL_SCANNER = "pl___r401";
    static constexpr const char* PNL_COLLECTION = "pl___r500";
    static constexpr const char* SPL_PREV = "pp______p";
    static constexpr const char* BTN_UPDT = "bt509o021";
    static constexpr const char* REPLACE_ICC = "ReplaceIcc";
    static constexpr const char* SCANNER_NAME = "ScannerName";
    static constexpr const char* MSG_SCANNER_INFO = "EN0_EDT401_SCANNER_INFO_ERROR";
    static constexpr const char* MSG_SCANNER_NONE = "EJ0_EDT402_SCANNER_NONE";
    static constexpr const char* MSG_SCANNER = "EN0_EDT403_SCANNER_ERROR";
    static constexpr const char* MSG_SCANNER_SIZE = "EN0_EDT404_SCANNER_SIZE_ERROR";
    static constexpr const char* MSG_SCANNER_IMAGE = "EN0_EDT405_SCANNER_IMAGE_ERROR";
    static constexpr const char* MSG_SCANNER_MEASURE = "EN0_EDT406_SCANNER_POINT_MEASURE_ERROR";

    // The loaded special inks of the printer, in slot order.
    using LoadedInks = std::function<QList<qint32>()>;
    // The folder of an edited job.
    using JobDirSource = std::function<std::shared_ptr<JobDir>(const EditJobLister::Job&)>;

    ReplaceGroup(ReplacePanel* mediator, const QString& name, AbDeviceProfileControler* profiles);
    ~ReplaceGroup() override;

    // --- from the sub-tab
    void forceDeviceProfileChanged() override;
    void forceDisp() override;
    virtual void forceReflectProperty(const std::shared_ptr<PropColorReplace>&) {}
    virtual void forceRenderingModeChanged();
    virtual void forceReplaceDataClear();
    virtual void forceSetEditJob(const EditJobLister::Job& job);
    virtual void forceSetProperty(const std::shared_ptr<PropColorReplace>& set);
    virtual void forceSetSelectedPage(int page);
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceSpecialColorsetChanged() override;

    // --- from the editors
    virtual void reportChangeColorReplaceMode();
    virtual bool reportCheckCollectionColor(const QString& name);
    virtual std::optional<cmn::Cmyk> reportGetProfileColor(const std::optional<qint32>& spot,
                                                           const std::optional<qint32>& kcmy);
    virtual void reportSelecteReplaceInfo() { i_bSetting = true; }
    virtual void reportSelecteReplaceInfoChanged(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy,
                                                 const QString& panelName);

    // --- from the previews and the collections
    void reportApplyColorCollection(const QString& name) override;
    void reportCancelSetup(const std::optional<QPoint>& point) override;
    void reportClearCollection() override;
    void reportCollectionCmyk(const Colors<cmn::Cmyk>& cmyks) override;
    void reportCollectionImport(const QStringList& names) override;
    Colors<cmn::Cmyk> reportConvertLabToCmyk(const Colors<cmn::Lab>& labs) override;
    void reportGetScannerImage() override;
    void reportLabPixelPoint(const std::optional<cmn::PtDouble>& point) override;
    void reportPixelPoint(const std::optional<QPoint>& point) override;
    void reportPressPreviewUpdate() override;
    void reportReplacePixelPoint(const std::optional<QPoint>& point) override;
    void reportScanStart(int scannerIndex) override;

    void loadProperty() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;
    void updateProperty() override;

    // The destination inks of the print parameters' device profile and special ink set: the
    // process inks (light ones only with withLight), then the special inks (clear ones only
    // with withClear; with resolve, a generic special ink at the j-th special position taken
    // becomes the j-th loaded ink).
    static QList<qint32> listInks(const DeviceProfile* profile, const SpecialInksetItem* inkset,
                                  const QList<qint32>& loaded, bool withLight, bool resolve, bool withClear);

    // --- parts and state
    MultiColorReplacePanel* getMultiPanel() const { return i_pnlMulti; }
    GradationReplacePanel* getGradationPanel() const { return i_pnlGradation; }
    MonoColorReplacePanel* getMonoPanel() const { return i_pnlMono; }
    ReplacePreviewPanel* getPreviewPanel() const { return i_pnlPreview; }
    ScannerPreviewPanel* getScannerPanel() const { return i_pnlScanner; }
    ColorCollectionPanel* getCollectionPanel() const { return i_pnlCollection; }
    cmn::StoppableTabbedPane* getEditorTabs() const;
    cmn::StoppableTabbedPane* getPreviewTabs() const;
    ReplaceWorker* getListWorker() const { return i_wrkList.get(); }
    ReplaceWorker* getEngineWorker() const { return i_wrkEngine.get(); }
    ReplaceWorker* getPageWorker() const { return i_wrkPage.get(); }
    std::shared_ptr<PropColorReplace> getProperty() const { return i_propRep; }
    std::optional<qint32> getPickedSpot() const { return i_idxSpot; }
    std::optional<qint32> getPickedKcmy() const { return i_vlKcmy; }
    bool isSetting() const { return i_bSetting; }
    bool hasPageReader() const { return i_ioBmf != nullptr; }
    std::set<qint32> getPageValues() const { return i_vlKcmy_s; }
    std::set<qint32> getPageGradations() const { return i_vlGrad_s; }
    QMap<int, QString> getPageSpotNames() const { return i_sSpot_m; }
    // Tests: another source of loaded inks or job folders.
    void setLoadedInks(LoadedInks inks) { i_fnLoaded = std::move(inks); }
    void setJobDirSource(JobDirSource source) { i_fnJobDir = std::move(source); }

protected:
    virtual void _disp();
    virtual void _getProfileColor();
    void _createComponents() override;
    void _layoutComponents() override;

private:
    QList<qint32> _geSpInks() const;
    QList<qint32> _getInks(bool withLight, bool resolve, bool withClear) const;
    void _setInks();
    void _getPixelInfo(const QPoint& point);
    std::optional<ReplacePixel> _readPixel(const QPoint& point);
    void _getReplaceInfoJob();
    void _getReplaceInfoPage();
    void _readPage(bool newReader);
    void _getScannerInfo();
    void _hover(const std::optional<QPoint>& point, bool changed);
    void _setEnabled();
    void _setReplaceJobImage(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy);
    void _setReplaceTabSelected();
    void _clearPick();
    // The engine conversions of the job shown; none without a job folder.
    std::shared_ptr<ReplaceEngine> _newEngine() const;
    // The conversions the collection build uses from its own thread, kept up to date here.
    void _refreshEngine();
    std::shared_ptr<JobDir> _jobDir() const;
    bool _replaceIcc() const;
    void _warn(const char* key) const;
    QSplitter* _splitter() const;

    ReplacePanel* i_mdtrRep;
    AbDeviceProfileControler* i_ctlrProf;

    QMap<int, QString> i_sSpot_m;
    QMap<int, qint32> i_vlSpot_m;
    std::set<qint32> i_vlKcmy_s;
    std::set<qint32> i_vlGrad_s;
    mutable QMutex i_lockLib;
    QMap<QString, cmn::Cmyk> i_libCmyk_m;
    QMap<QString, double> i_libDiff_m;
    std::shared_ptr<ReplaceEngine> i_engCollection;
    QMap<int, cmn::Cmyk> i_profSpotCmyk_m;
    QMap<qint32, cmn::Cmyk> i_profKcmyCmyk_m;

    std::shared_ptr<XmlEdit> i_prmEdit;
    std::shared_ptr<XmlPrint> i_prmPrint;
    EditJobLister::Job i_strctJob;
    int i_iSelectedPage = 1;
    int i_iLastPage = 1;
    std::shared_ptr<PropColorReplace> i_propRep;
    std::shared_ptr<BmfIo> i_ioBmf;
    std::shared_ptr<JobDir> i_dirBmf;
    std::shared_ptr<ScannerControl> i_ctrlScanner;
    std::optional<QPoint> i_ptPixl;
    std::optional<qint32> i_idxSpot;
    std::optional<qint32> i_vlKcmy;
    bool i_bSetting = false;
    bool i_bGetProfileColor = false;

    MultiColorReplacePanel* i_pnlMulti = nullptr;
    GradationReplacePanel* i_pnlGradation = nullptr;
    MonoColorReplacePanel* i_pnlMono = nullptr;
    ReplacePreviewPanel* i_pnlPreview = nullptr;
    ScannerPreviewPanel* i_pnlScanner = nullptr;
    ColorCollectionPanel* i_pnlCollection = nullptr;

    std::unique_ptr<ReplaceWorker> i_wrkEngine;
    std::unique_ptr<ReplaceWorker> i_wrkPage;
    std::unique_ptr<ReplaceWorker> i_wrkList;
    LoadedInks i_fnLoaded;
    JobDirSource i_fnJobDir;
};

} // namespace rip
