#pragma once

#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/IfPrinterProperty.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace cmn { class AbExceptionHandler; }

namespace rip {

// The application environment document "AppEnv.xml" in the installation's Env folder: the
// workstation-wide settings and the folder layout of the installation and of the job tree.
// One process-wide object (getInstance), loaded at start-up by initialize().
//
// Folder operations come in three forms: absolute without a trailing separator
// (queryEnvDir), absolute with one (queryEnvDir_), relative to the install folder
// (queryEnvDirPrefix).
//
// The install folder comes from the registry value "InstallDir"; tests point the document at a
// temporary installation with setInstallDirSource.
class XmlEnv final : public AbXmlProperty, public IfPrinterProperty {
public:
    static constexpr const char* MY_FILE_NAME = "AppEnv.xml";
    static constexpr const char* MY_VERSION = "2.01";
    static constexpr const char* NO_INSTALL_DIR = "No registory(InstallDir).";

    // Folder names (the platform file separator between parts).
    static constexpr const char* SUB_FOLDER_BIN = "Bin";
    static constexpr const char* SUB_FOLDER_DRIVER = "Driver";
    static constexpr const char* SUB_FOLDER_PPD = "PPD";
    static constexpr const char* SUB_FOLDER_CONDITION = "Condition";
    static constexpr const char* SUB_FOLDER_PROFILE = "Profile";
    static constexpr const char* SUB_FOLDER_PROFILE_CACHE = "Profile/Cache";
    static constexpr const char* SUB_FOLDER_INPUT_PROFILE = "Profile/Input";
    static constexpr const char* SUB_FOLDER_DEV_PROFILE = "Profile/Device";
    static constexpr const char* SUB_FOLDER_ADJ = "Adjust";
    static constexpr const char* SUB_FOLDER_ADJ_COLOR = "Adjust/Color";
    static constexpr const char* SUB_FOLDER_ADJ_SEP = "Adjust/Separation";
    static constexpr const char* SUB_FOLDER_ADJ_DEVICE = "Adjust/Device";
    static constexpr const char* SUB_FOLDER_ADJ_AREA = "Adjust/Area";
    static constexpr const char* SUB_FOLDER_ADJ_REPLACE = "Adjust/Replace";
    static constexpr const char* SUB_FOLDER_ADJ_SP_COLOR = "Adjust/SpecialColor";
    static constexpr const char* SUB_FOLDER_ADJ_CUT = "Adjust/Cut";
    static constexpr const char* SUB_FOLDER_ENV = "Env";
    static constexpr const char* SUB_FOLDER_APP_LOG = "Log";
    static constexpr const char* SUB_FOLDER_LOCALIZE = "Localize";
    static constexpr const char* SUB_FOLDER_SOUND = "Wav";
    static constexpr const char* SUB_FOLDER_IMAGE = "Image";
    static constexpr const char* SUB_FOLDER_HOT = "Hot";
    static constexpr const char* SUB_FOLDER_KIV = "Kiv";
    static constexpr const char* SUB_FOLDER_BAK = "Backup";
    static constexpr const char* SUB_FOLDER_TMP = "Tmp";
    static constexpr const char* SUB_FOLDER_PRN = "Printer";
    static constexpr const char* SUB_FOLDER_COLLECTION = "Collection";
    static constexpr const char* SUB_FOLDER_VXL = "VXL";
    static constexpr const char* JOB_FOLDER_ROOT = "Jobs";
    static constexpr const char* SUB_FOLDER_ORG = "Org";
    static constexpr const char* SUB_FOLDER_LAY = "Layout";
    static constexpr const char* SUB_FOLDER_HST = "History";
    static constexpr const char* SUB_FOLDER_ERR = "Err";

    // Property values.
    static constexpr int IDX_JOB_THRD_LV0 = 0;
    static constexpr int IDX_JOB_THRD_LV1 = 1;
    static constexpr int IDX_JOB_THRD_LV2 = 2;
    static constexpr int FLG_JOB_DEL_NONE = 0;
    static constexpr int FLG_JOB_DEL_ALL = 1;
    static constexpr int FLG_JOB_DEL_SPL = 2;
    static constexpr int FLG_JOB_DEL_CMYK = 4;
    static constexpr int FLG_JOB_DEL_BIN = 8;
    static constexpr int IDX_UNIT_LEN_MM = 0;
    static constexpr int IDX_UNIT_LEN_INCH = 1;
    static constexpr int IDX_UNIT_TMPR_C = 0;
    static constexpr int IDX_UNIT_TMPR_K = 1;

    // Port monitor and printer description file of the RIP engine.
    static constexpr const char* KIV_MONITOR_NAME = "ZVK QNP Port";
    static constexpr const char* KIV_MONITOR_DLL = "QnpMon.dll";
    static constexpr const char* KIV_MONITOR_UI_DLL = "QnpMonUi.dll";
    static constexpr const char* KIV_PPD_BASE_NAME = "ZVQN3{0}.PPD";

    using WordSet = std::set<QString>;

    // Answers of printer management for the model queries of the engines (installed at
    // start-up; without one the queries give false / 0).
    class ModelSource {
    public:
        virtual ~ModelSource() = default;
        virtual bool getBoolean(bool plotter, const QString& code, const QString& subCode,
                                const QString& key) = 0;
        virtual qint32 getInteger(bool plotter, const QString& code, const QString& subCode,
                                  const QString& key) = 0;
        virtual float getFloat(bool plotter, const QString& code, const QString& subCode,
                               const QString& key) = 0;
        virtual double getDouble(bool plotter, const QString& code, const QString& subCode,
                                 const QString& key) = 0;
        virtual bool getHighSpeedImageProcrssing(const QString& code, const QString& subCode,
                                                 const QString& innerCode) = 0;
        virtual qint32 getMaxHeadsetCount(const QString& code, const QString& subCode,
                                          const QString& innerCode) = 0;
    };

    // Constructor without arguments: the first object made while there is no singleton reads the
    // install folder (cmn::InternalError NO_INSTALL_DIR when it is missing or empty), sets its
    // path and version and becomes the singleton; any later one stays bare.
    XmlEnv();
    // A copy (clone) never becomes the singleton.
    XmlEnv(const XmlEnv& other) = default;
    ~XmlEnv() override;

    // --- singleton
    static XmlEnv* getInstance();
    static std::shared_ptr<XmlEnv> getSharedInstance();
    static void disposeInstance();

    // Start-up: load "AppEnv.xml" (with its backup, or the copy in Backup), else create one with
    // defaults and save it; then create Log and Tmp. False when a new document cannot be saved or
    // the install folder is unknown.
    static bool initialize(cmn::AbExceptionHandler& handler);

    // Where the install folder comes from: by default the registry value "InstallDir" under the
    // installation's root key. Tests give a temporary installation; an empty function restores
    // the registry.
    static void setInstallDirSource(std::function<QString()> source);
    // Where the Windows folder comes from (default: the native file binding; an empty answer
    // leaves the Windows folders unknown).
    static void setWindowsDirSource(std::function<QString()> source);
    static void setModelSource(std::shared_ptr<ModelSource> source);
    // The registry root key answered by queryRegRootKey (default: RegistryLiteral::getRootKey).
    static void setRegRootKey(const QString& key);

    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }
    static QString getXmlSubPath();

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlEnv>& xmlTable();

    // A copy whose ignore-word set is a fresh sorted copy.
    std::shared_ptr<AbXmlProperty> clone() const override;
    // Version, path, install folder and every stored property (the ignore-word set shared).
    void copy(cmn::Copiable* target) const override;

    // --- stored properties
    QString getModelCode() const override;
    void setModelCode(const QString& v) override;
    QString getModelSubCode() const override;
    void setModelSubCode(const QString& v) override;
    QString getModelInnerCode() const override;
    void setModelInnerCode(const QString& v) override;
    QString getModelName() const override;
    void setModelName(const QString& v) override;
    QString getModelInnerName() const override;
    void setModelInnerName(const QString& v) override;
    std::optional<qint32> getOutputPort() const override;
    void setOutputPort(std::optional<qint32> v) override;
    QString getJobRootDirectory() const;
    void setJobRootDirectory(const QString& v);
    std::optional<qint32> getDiskKeepGb() const;
    void setDiskKeepGb(std::optional<qint32> v);
    std::optional<qint32> getLongEdgePreviewSize() const;
    void setLongEdgePreviewSize(std::optional<qint32> v);
    std::optional<qint32> getCpsiMemoryLevel() const;
    void setCpsiMemoryLevel(std::optional<qint32> v);
    std::optional<qint32> getCpsiMemoryUnit() const;
    void setCpsiMemoryUnit(std::optional<qint32> v);
    std::optional<qint32> getJobThreading() const;
    void setJobThreading(std::optional<qint32> v);
    std::optional<qint32> getJobMaxPreRipParallel() const;
    void setJobMaxPreRipParallel(std::optional<qint32> v);
    std::optional<qint32> getJobMaxRipParallel() const;
    void setJobMaxRipParallel(std::optional<qint32> v);
    std::optional<qint32> getJobMaxPrintParallel() const;
    void setJobMaxPrintParallel(std::optional<qint32> v);
    std::optional<bool> getCheckPrintOnline() const;
    void setCheckPrintOnline(std::optional<bool> v);
    std::optional<qint32> getJobDeleteFlags() const;
    void setJobDeleteFlags(std::optional<qint32> v);
    std::optional<bool> getRipPrintCreateCmyk() const;
    void setRipPrintCreateCmyk(std::optional<bool> v);
    std::optional<bool> getRipPrintCreateBinary() const;
    void setRipPrintCreateBinary(std::optional<bool> v);
    std::optional<bool> getCalculateInkConsumption() const;
    void setCalculateInkConsumption(std::optional<bool> v);
    std::optional<qint32> getLengthUnit() const;
    void setLengthUnit(std::optional<qint32> v);
    std::optional<qint32> getTemperatureUnit() const;
    void setTemperatureUnit(std::optional<qint32> v);
    std::optional<qint32> getPrinterStatusInterval() const;
    void setPrinterStatusInterval(std::optional<qint32> v);
    std::optional<bool> getShowToolTip() const;
    void setShowToolTip(std::optional<bool> v);
    std::optional<qint32> getPrinterSendErrorRetryCounts() const;
    void setPrinterSendErrorRetryCounts(std::optional<qint32> v);
    std::optional<qint32> getPrinterSendErrorRetryInterval() const;
    void setPrinterSendErrorRetryInterval(std::optional<qint32> v);
    std::optional<qint32> getConditionPrintFontSize() const;
    void setConditionPrintFontSize(std::optional<qint32> v);
    // The set object itself (shared, not a copy); null while absent.
    std::shared_ptr<WordSet> getIgnoreHotDetectionWords() const;
    void setIgnoreHotDetectionWords(std::shared_ptr<WordSet> v);
    std::optional<qint32> getPrinterPowerOffTimer() const;
    void setPrinterPowerOffTimer(std::optional<qint32> v);
    std::optional<qint32> getRipNotifySleep() const;
    void setRipNotifySleep(std::optional<qint32> v);

    // --- printer
    // Copies the model code, sub code, inner code, model name and inner name of a printer.
    template <class Printer>
    void changeModel(const Printer& printer)
    {
        changeModel(printer.getCode(), printer.getSubCode(), printer.getInnerCode(), printer.getModel(),
                    printer.getInnerModel());
    }
    void changeModel(const QString& code, const QString& subCode, const QString& innerCode,
                     const QString& model, const QString& innerModel);
    bool savePrinterProperty() override;

    // --- install folder and job tree
    QString getRootDir() const { return i_sRootDir; }
    QString getDefaultJobRootDir() const;
    QString getJobRootPrefix() const;
    QString getJobRootDirectory_() const;
    QString getJobDrive() const;

    QString queryInstallDir() const;
    QString queryInstallDir_() const;
    QString queryBinDir() const;
    QString queryBinDir_() const;
    QString queryDriverDir() const;
    QString queryDriverDir_() const;
    QString queryPpdDir() const;
    QString queryPpdDir_() const;
    QString queryPpdDesc() const;
    QString queryConditionTopDir() const;
    QString queryConditionTopDir_() const;
    QString queryConditionTopDirPrefix() const;
    QString queryProfileDir() const;
    QString queryProfileDir_() const;
    QString queryProfileDirPrefix() const;
    QString queryProfileCacheDir() const;
    QString queryProfileCacheDir_() const;
    QString queryProfileCacheDirPrefix() const;
    QString queryInputProfileDir() const;
    QString queryInputProfileDir_() const;
    QString queryInputProfileDirPrefix() const;
    QString queryDeviceProfileDir() const;
    QString queryDeviceProfileDir_() const;
    QString queryDeviceProfileDirPrefix() const;
    QString queryAdjustRootDir() const;
    QString queryAdjustRootDir_() const;
    QString queryAdjustRootDirPrefix() const;
    QString queryColorAdjustDir() const;
    QString queryColorAdjustDir_() const;
    QString queryColorAdjustDirPrefix() const;
    QString querySeparationAdjustDir() const;
    QString querySeparationAdjustDir_() const;
    QString qeurySeparationAdjustDirPrefix() const;
    QString queryDeviceAdjustDir() const;
    QString queryDeviceAdjustDir_() const;
    QString queryDeviceAdjustDirPrefix() const;
    QString queryPrintAreaDir() const;
    QString queryPrintAreaDir_() const;
    QString queryPrintAreaDirPrefix() const;
    QString queryColorReplaceDir() const;
    QString queryColorReplaceDir_() const;
    QString queryColorReplaceDirPrefix() const;
    QString querySpecialColorAdjustDir() const;
    QString querySpecialColorAdjustDir_() const;
    QString querySpecialColorAdjustDirPrefix() const;
    QString queryCutDir() const;
    QString queryCutDir_() const;
    QString queryCutDirPrefix() const;
    QString queryEnvDir() const;
    QString queryEnvDir_() const;
    QString queryEnvDirPrefix() const;
    QString queryAppLogDir() const;
    QString queryAppLogDir_() const;
    QString queryAppLogDirPrefix() const;
    QString queryLocalizeDir() const;
    QString queryLocalizeDir_() const;
    QString queryLocalizeDirPrefix() const;
    QString querySoundDir() const;
    QString querySoundDir_() const;
    QString querySoundDirPrefix() const;
    QString queryImageDir() const;
    QString queryImageDir_() const;
    QString queryImageDirPrefix() const;
    QString queryHotRootDir() const;
    QString queryHotRootDir_() const;
    QString queryHotRootDirPrefix() const;
    QString queryKivRootDir() const;
    QString queryKivRootDir_() const;
    QString queryKivRootDirPrefix() const;
    QString queryBackupDir() const;
    QString queryBackupDir_() const;
    QString queryBackupDirPrefix() const;
    QString queryTmpDir() const;
    QString queryTmpDir_() const;
    QString queryTmpDirPrefix() const;
    QString queryPrinterRootDir() const;
    QString queryPrinterRootDir_() const;
    QString queryCollectionDir() const;
    QString queryCollectionDir_() const;
    QString getVxlHotDir() const;
    QString getVxlDescription() const;

    QString queryPrinterDir(int printerNo) const;
    QString queryPrinterDir_(int printerNo) const;
    QString queryPrinterEnvDir(int printerNo) const;
    QString queryPrinterEnvDir_(int printerNo) const;
    QString queryConditionRootDir(int printerNo) const;
    QString queryConditionRootDir_(int printerNo) const;
    QString queryConditionDir(int printerNo, int method) const;
    QString queryConditionDir_(int printerNo, int method) const;
    QString queryConditionRootDirPrefix(int printerNo) const;
    QString queryConditionPrefix(int printerNo, int method) const;

    QString getOrgRootDir() const;
    QString getOrgRootDir_() const;
    QString getOrgDir(int method) const;
    QString getOrgDir_(int method) const;
    QString getLayoutRootDir() const;
    QString getLayoutRootDir_() const;
    QString getLayoutDir(int method) const;
    QString getLayoutDir_(int method) const;
    QString getHistoryRootDir() const;
    QString getHistoryRootDir_() const;
    QString getErrRootDir() const;
    QString getErrRootDir_() const;
    QString getErrDir(int method) const;
    QString getErrDir_(int method) const;
    QString getOrgRootDirPrefix() const;
    QString getOrgDirPrefix() const;                 // "Org"
    QString getOrgDirPrefix(int method) const;
    QString getLayoutRootDirPrefix() const;
    QString getLayoutDirPrefix() const;              // "Layout"
    QString getLayoutDirPrefix(int method) const;
    QString getHistoryRootDirPrefix() const;
    QString getErrRootDirPrefix() const;
    QString getErrDirPrefix(int method) const;

    // Windows folders (none when the Windows folder is unknown).
    QString getWindowsDirectory();
    QString getWindowsDirectory_();
    QString getSystem32Directory();
    QString getSystem32Directory_();
    QString getDriversDirectory();
    QString getDriversDirectory_();
    QString getSpoolDriverDirectory();
    QString getSpoolDriverDirectory_();
    QString getMediaDirectory();
    QString getMediaDirectory_();

    // --- engine queries
    QString queryRegRootKey() const;
    QString queryModelCode() const;
    QString queryModelSubCode() const;
    QString queryModelInnerCode() const;
    QString queryModelCodes() const;
    qint32 queryOutputPort() const;
    qint32 queryLongEdgePreviewSize() const;
    qint32 queryDiskKeepGb() const;
    qint64 queryDiskKeepByte() const;
    qint32 queryCalculateInkConsumption() const;
    qint32 queryRipAndPrintCmykFileCreate() const;
    qint32 queryRipAndPrintBinaryFileCreate() const;
    qint32 queryConditionPrintFontSize() const;
    qint32 queryPrinterSendErrorRetryCounts() const;
    qint32 queryPrinterSendErrorRetryInterval() const;
    QString queryPortMonitorName() const;
    QString getPortMonitorName() const;
    QString queryPortMonitorFileName() const;
    QString getPortMonitorFileName() const;
    QString queryPortMonitorUiFileName() const;
    QString getPortMonitorUiFileName() const;
    QString queryPpdFileName() const;
    QString getPpdFileName() const;
    qint32 queryMaxHeadsetCount() const;
    bool queryBooleanModelAttribute(const QString& key) const;
    qint32 queryIntegerModelAttribute(const QString& key) const;
    float queryFloatModelAttribute(const QString& key) const;
    double queryDoubleModelAttribute(const QString& key) const;
    bool queryBooleanPlotterModelAttribute(const QString& key) const;
    qint32 queryIntegerPlotterModelAttribute(const QString& key) const;
    float queryFloatPlotterModelAttribute(const QString& key) const;
    double queryDoublePlotterModelAttribute(const QString& key) const;
    bool queryHighSpeedImageProcrssing() const;

    // The method's folder name: "Cl", "Ap", "Rp", "Vx" (empty for others).
    static QString methodDesc(int method);

protected:
    void _setDefaults() override;
    void _versionChange(const QString& oldVersion, const QString& newVersion) override;

private:
    static std::shared_ptr<XmlEnv> _create();
    static QString _readInstallDir();

    void _upTo_1_09();
    void _upTo_1_10();
    void _setWindowsDirectory();

    QString _root(const char* sub) const;
    QString _rootCodes(const char* sub) const;
    QString _prefixCodes(const char* sub) const;
    QString _jobSub(const char* sub) const;

    // stored
    QString i_sCdModel;
    QString i_sSubCdModel;
    QString i_sInnerCdModel;
    QString i_sModelName;
    QString i_sInnerModelName;
    std::optional<qint32> i_nOutputPort;
    QString i_sJobRootDirectory;
    std::optional<qint32> i_nDiskKeepGb;
    std::optional<qint32> i_nLongEdgePreviewSize;
    std::optional<qint32> i_nCpsiMemoryLevel;
    std::optional<qint32> i_nCpsiMemoryUnit;
    std::optional<qint32> i_nJobThreading;
    std::optional<qint32> i_nJobMaxPreRipParallel;
    std::optional<qint32> i_nJobMaxRipParallel;
    std::optional<qint32> i_nJobMaxPrintParallel;
    std::optional<bool> i_bCheckPrintOnline;
    std::optional<qint32> i_nJobDeleteFlags;
    std::optional<bool> i_bRipPrintCreateCmyk;
    std::optional<bool> i_bRipPrintCreateBinary;
    std::optional<bool> i_bCalculateInkConsumption;
    std::optional<qint32> i_nLengthUnit;
    std::optional<qint32> i_nTemperatureUnit;
    std::optional<qint32> i_nPrinterStatusInterval;
    std::optional<bool> i_bShowToolTip;
    std::optional<qint32> i_nPrinterSendErrorRetryCounts;
    std::optional<qint32> i_nPrinterSendErrorRetryInterval;
    std::optional<qint32> i_nConditionPrintFontSize;
    std::shared_ptr<WordSet> i_setIgnoreHotDetectionWords;
    std::optional<qint32> i_nPrinterPowerOffTimer;
    std::optional<qint32> i_nRipNotifySleep;

    // runtime
    QString i_sRootDir;
    bool i_bWindowsResolved = false;
    QString i_sDirWindows;
    QString i_sDirSystem32;
    QString i_sDirDrivers;
    QString i_sDirSpoolDriver;
    QString i_sDirMedia;
};

} // namespace rip
