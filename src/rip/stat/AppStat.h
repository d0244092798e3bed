#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

namespace rip {

// The process-wide record of how the program was started and of the flags that gate work
// everywhere (finalizing, out of memory, hot-folder settings being changed, job restoring).
// The start-up values are written once by the entry on the main thread; the run-time flags
// are read and written under the instance lock.
class AppStat final
{
public:
    static AppStat& getInstance();
    static void disposeInstance();

    // Start-up values (plain accessors).
    qint32 getWorkingMode() const { return i_mdApp; }
    void setWorkingMode(qint32 mode) { i_mdApp = mode; }
    const QString& getRegRootKey() const { return i_sRegRoot; }
    void setRegRootKey(const QString& key) { i_sRegRoot = key; }
    const QString& getVendor() const { return i_sVendor; }
    void setVendor(const QString& vendor) { i_sVendor = vendor; }
    // 0 when the package description is "qnp2", else 1 (0 before it is set).
    qint32 getPackage() const { return i_idxPackage; }
    const QString& getPackageDesc() const { return i_sPackage; }
    void setPackageDesc(const QString& desc);
    // 1 when the core description is "Kiv", else 0 (0 before it is set).
    qint32 getCore() const { return i_idxCore; }
    const QString& getCoreDesc() const { return i_sCore; }
    void setCoreDesc(const QString& desc);
    bool isDispHeapStatus() const { return i_bDispStatHeap; }
    void setDispHeapStatus(bool b) { i_bDispStatHeap = b; }
    bool isDispPhysicalMemoryStatus() const { return i_bDispStatPhysical; }
    void setDispPhysicalMemoryStatus(bool b) { i_bDispStatPhysical = b; }
    bool isDispVirtualMemoryStatus() const { return i_bDispStatVirtual; }
    void setDispVirtualMemoryStatus(bool b) { i_bDispStatVirtual = b; }
    bool isDispCpuStatus() const { return i_bDispStatCpu; }
    void setDispCpuStatus(bool b) { i_bDispStatCpu = b; }
    bool isAdmin() const { return i_bAdmin; }
    void setAdmin(bool b) { i_bAdmin = b; }
    bool isVorelaExist() const { return i_bVorelaExist; }
    void setVorelaExist(bool b) { i_bVorelaExist = b; }

    // The maximum number of registered printers: 1 unless the package index is 1, then the
    // debug setting "MaxPrinter".
    qint32 getMaxPrinter() const;

    void addTargetCode(const QString& code);
    // The target model codes, or none when no code was given.
    std::optional<QStringList> getTargetModelIterator() const { return i_sTargetModeCode_l; }

    // Run-time flags (synchronised).
    QString getSubTitle() const;
    void setSubTitle(const QString& subTitle);
    bool isDocumentMode() const;
    void setDocumentMode(bool b);
    bool isLocalizeSupport() const;
    void setLocalizeSupport(bool b);
    bool isInitializing() const;
    void setInitializing(bool b);
    bool isFinalizing() const;
    void setFinalizing(bool b);
    bool isFontDownloading() const;
    void setFontDownloading(bool b);
    // Hot-folder settings are being changed (conditions, hot folders, printers). Every change
    // counts itself in with true and out with false, so that the first of two overlapping
    // changes to end does not clear the state under the second; a false without a change
    // counted in does nothing.
    bool isHotFolderChanging() const;
    void setHotFolderChanging(bool b);

    // One change of hot-folder settings for its lifetime: counted in when made, out once when
    // ended or destroyed (whichever comes first). Movable, so that a worker can carry it.
    class HotFolderChange final
    {
    public:
        HotFolderChange();
        ~HotFolderChange() { end(); }
        HotFolderChange(HotFolderChange&& other) noexcept : i_bActive(other.i_bActive) { other.i_bActive = false; }
        HotFolderChange& operator=(HotFolderChange&& other) noexcept;
        HotFolderChange(const HotFolderChange&) = delete;
        HotFolderChange& operator=(const HotFolderChange&) = delete;
        void end();
        bool isActive() const { return i_bActive; }

    private:
        bool i_bActive = true;
    };
    bool isJobRestoring() const;
    void setJobRestoring(bool b);
    bool isOutOfMemory() const;
    void setOutOfMemory(bool b);

    // True unless initialising or hot-folder settings are being changed.
    bool isExitable() const;

private:
    AppStat() { _setDefaults(); }
    void _setDefaults();

    mutable QMutex i_lock;
    qint32 i_mdApp = 0;
    std::optional<QStringList> i_sTargetModeCode_l;
    QString i_sRegRoot;
    QString i_sPackage;
    qint32 i_idxPackage = 0;
    QString i_sCore;
    qint32 i_idxCore = 0;
    QString i_sVendor;
    QString i_sSubTitle;
    bool i_bDispStatHeap = false;
    bool i_bDispStatPhysical = false;
    bool i_bDispStatVirtual = false;
    bool i_bDispStatCpu = false;
    bool i_bAdmin = false;
    bool i_bVorelaExist = false;
    bool i_bInitializing = false;
    bool i_bFinalizing = false;
    bool i_bFontDownloading = false;
    qint32 i_nHotChanging = 0;
    bool i_bJobRestoring = false;
    bool i_bOutOfMemory = false;
    bool i_bLocalizeSupport = false;
    bool i_bDocumentMode = false;
};

} // namespace rip
