#pragma once

#include <QMutex>
#include <QString>

#include <memory>

namespace rip {

class AbXmlArea;
class CutLogger;
class LocationJobs;
class LocationPages;
class LocationPanel;
class LocationSpecials;
class LocationTiles;
class LocationWhites;
class PrintLogger;
class XmlLayout;
class XmlPrint;

// The handle of one layout folder: a group of jobs printed together. The folder (named by a
// time stamp like the job folders, under the method's layout root) holds
//   LayoutParam.xml   the layout document: the group's jobs in order, group kind, duplex, area
//   PrintParam.xml    the print settings the jobs share
//   AreaParam.xml     the print-area document
//   Print.log, Cut.log, and the engines' work folder "wrk".
// The handle loads the three documents on first use, saves them on request, opens the two logs
// and makes the geometry objects the engines are given. It does no folder management: the
// editable job store creates, copies and removes layout folders and keeps the handles. The
// held documents may be asked for from several threads; every document locks its own
// accessors.
//
// Always held by a shared pointer (the geometry objects keep the layout).
class LayoutDir final : public std::enable_shared_from_this<LayoutDir> {
public:
    // Written to the application log when a location cannot be made: {0} the reason.
    static constexpr const char* LOG_NO_LOCATION = "The jobs of a layout cannot be put together for the engines: {0}";
    static constexpr const char* WRK_DIR = "wrk";

    // Touches nothing on disk.
    LayoutDir(const QString& dir, int method);
    ~LayoutDir();
    LayoutDir(const LayoutDir&) = delete;
    LayoutDir& operator=(const LayoutDir&) = delete;

    QString getDir() const { return i_sThisDir; }
    int getMethod() const { return i_idxMethod; }
    // The folder's own name, its key.
    QString getSubDir() const;
    QString getWrkDir() const;
    // The printer recorded in the folder of the layout's first job; 0 when that cannot be
    // read (the failure is logged).
    int getPrinterNo();
    int _getPrinterNo() { return getPrinterNo(); }

    // The held document, else loaded (the print and area documents for the layout's printer)
    // and held; null when nothing can be read (the next get tries again).
    std::shared_ptr<XmlLayout> getLayoutParam();
    std::shared_ptr<XmlLayout> _getLayoutParam() { return getLayoutParam(); }
    std::shared_ptr<XmlPrint> getPrintParam();
    std::shared_ptr<AbXmlArea> getAreaParam();

    // New default documents, held, not written.
    std::shared_ptr<XmlLayout> createLayoutParam();
    std::shared_ptr<XmlPrint> createPrintParam();

    void setLayoutParam(std::shared_ptr<XmlLayout> doc);
    void setPrintParam(std::shared_ptr<XmlPrint> doc);
    void setAreaParam(std::shared_ptr<AbXmlArea> doc);

    // Write the held document into the folder (false when none is held or the save fails);
    // the forms with a document hold it first.
    bool saveLayoutParam();
    bool savePrintParam();
    bool _savePrintParam() { return savePrintParam(); }
    bool saveAreaParam();
    bool saveLayoutParam(std::shared_ptr<XmlLayout> doc);
    bool savePrintParam(std::shared_ptr<XmlPrint> doc);
    bool saveAreaParam(std::shared_ptr<AbXmlArea> doc);

    // The file exists or was restored from its backup copy; false when the check fails.
    bool isExistLayoutParam() const;
    bool isExistPrintParam() const;
    bool isExistAreaParam() const;

    // Forget the held document; the next get loads it again.
    void disposeLayoutParam();
    void disposePrintParam();
    void disposeAreaParam();

    // The folder's print and cut logs, made on first use.
    std::shared_ptr<PrintLogger> getPrintLogger();
    std::shared_ptr<CutLogger> getCutLogger();
    void disposePrintLogger();
    void disposeCutLogger();

    // Print logger, cut logger, print, area and layout documents, in this order.
    void disposeAll();

    // The location objects of this layout. Null (after the program-wide handler was told) when
    // a document they need cannot be read or names no job.
    std::shared_ptr<LocationJobs> createLocationJobs();
    // A RIP-separation layout gets its plate pages whatever the index; any other the pages of
    // the job at that index.
    std::shared_ptr<LocationPages> createLocationPages(int page);
    std::shared_ptr<LocationPages> createLocationPages();
    std::shared_ptr<LocationPanel> createLocationPanel();
    std::shared_ptr<LocationSpecials> createLocationSpecials();
    std::shared_ptr<LocationTiles> createLocationTiles();
    std::shared_ptr<LocationWhites> createLocationWhites();

private:
    QString _path(const QString& fileName) const;
    // The held document, else loaded without the lock (a load may ask the operator, and the
    // window thread asks for documents too) and held unless another thread was quicker.
    template <class T>
    std::shared_ptr<T> _getParam(std::shared_ptr<T>& held, const QString& fileName, bool forPrinter);
    template <class T>
    std::shared_ptr<T> _held(const std::shared_ptr<T>& held);
    template <class T>
    void _hold(std::shared_ptr<T>& held, std::shared_ptr<T> doc);
    template <class L, class... A>
    std::shared_ptr<L> _create(A... args);
    bool _isExist(const QString& fileName) const;

    QString i_sThisDir;
    int i_idxMethod;
    std::shared_ptr<XmlLayout> i_prmLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<AbXmlArea> i_prmArea;
    // Guards the held documents (never held while one is loaded or saved).
    mutable QMutex i_lock;
    QMutex i_lockLogger;
    std::shared_ptr<PrintLogger> i_lgrPrint;
    std::shared_ptr<CutLogger> i_lgrCut;
};

} // namespace rip
