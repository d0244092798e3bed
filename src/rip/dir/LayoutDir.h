#pragma once

#include <QMutex>
#include <QString>

#include <memory>

namespace rip {

class AbXmlArea;
class LocationJobs;
class LocationPages;
class LocationPanel;
class LocationSpecials;
class LocationTiles;
class LocationWhites;
class XmlLayout;
class XmlPrint;

// The handle of one layout folder: its path (without a trailing separator) and method, the
// layout's three documents loaded on first use and kept, and the factories of the location
// objects the RIP, print and cut engines are given for a step of this layout.
//
// Always owned by a std::shared_ptr: the locations keep the folder they were made for.
class LayoutDir final : public std::enable_shared_from_this<LayoutDir> {
public:
    static constexpr const char* WRK_DIR = "wrk";

    // Stores the path and the method; touches nothing on disk.
    LayoutDir(const QString& dir, int method);
    ~LayoutDir();
    LayoutDir(const LayoutDir&) = delete;
    LayoutDir& operator=(const LayoutDir&) = delete;

    QString getDir() const { return i_sThisDir; }
    int getMethod() const { return i_idxMethod; }
    // The folder's own name.
    QString getSubDir() const;
    // The layout's work folder handed to the engines.
    QString getWrkDir() const;
    // The printer of the layout's first job; 0 (after the program-wide handler was told) when
    // it cannot be found.
    int getPrinterNo();

    // The documents, loaded on first use ("LayoutParam.xml"; "PrintParam.xml" and
    // "AreaParam.xml" for the layout's printer); null while a file cannot be read.
    std::shared_ptr<XmlLayout> getLayoutParam();
    std::shared_ptr<XmlPrint> getPrintParam();
    std::shared_ptr<AbXmlArea> getAreaParam();
    // Replace the held document; nothing is written.
    void setLayoutParam(std::shared_ptr<XmlLayout> doc);
    void setPrintParam(std::shared_ptr<XmlPrint> doc);
    void setAreaParam(std::shared_ptr<AbXmlArea> doc);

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
    template <class T>
    std::shared_ptr<T> _getParam(std::shared_ptr<T>& held, const QString& fileName, bool forPrinter);
    template <class L, class... A>
    std::shared_ptr<L> _create(A... args);

    QString i_sThisDir;
    int i_idxMethod;
    std::shared_ptr<XmlLayout> i_prmLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<AbXmlArea> i_prmArea;
    // Guards the held documents (never held while one is loaded).
    QMutex i_lock;
};

} // namespace rip
