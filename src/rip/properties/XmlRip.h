#pragma once

#include "rip/properties/AbXmlProperty.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace rip {

// The RIP result document of a job ("RipInfo.xml") or of one tile of a tiled job
// ("TileInfo_xx_yy.xml"): the pages the RIP works on, the base names and sizes of the output
// files (CMYK raster data, printer data, cut data), the edited image size and the expand offset
// the engine reports, the amount used of each ink, the ink plates each page prints, and how long
// each step took. Not bound to a printer.
//
// The engine reports through the notify callbacks and asks for its output file names through
// the query callbacks. Arrays, points, sizes and maps are held by reference: a getter hands out
// the document's own object, copy() shares them with the target. The three base names are
// joined to the job folder as file names, so a stored one that is not a plain name is refused.
//
// Every accessor and callback holds the document's lock; copy, clone, equals and isNeedReRip
// take none of their own.
class XmlRip final : public AbXmlProperty {
public:
    using Pages = std::shared_ptr<QList<qint32>>;
    using PointRef = std::shared_ptr<QPoint>;
    using SizeRef = std::shared_ptr<QSize>;
    using InkMap = QMap<qint32, qint32>;
    using InkMapRef = std::shared_ptr<InkMap>;
    using PlateMap = QMap<qint32, bool>;
    using PlateMapRef = std::shared_ptr<PlateMap>;
    using PageMap = QMap<qint32, PlateMapRef>;
    using PageMapRef = std::shared_ptr<PageMap>;
    using OptLong = std::optional<qint64>;

    static constexpr const char* MY_FILE_NAME = "RipInfo.xml";
    static constexpr const char* MY_TILE_NAME = "TileInfo_{0,number,##00}_{1,number,##00}.xml";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* TILE_INFO_PREFIX = "TileInfo";
    static constexpr const char* TILE_PREFIX = "Tile";
    static constexpr const char* BIN_EXTENSION = "bin";
    static constexpr const char* CMYK_EXTENSION = "cmyk";
    static constexpr const char* RIP_LOG_NAME = "{0}_RIP.log";
    // Output file names: of a page, of a tile, of a tile's cut data.
    static constexpr const char* PAGE_FILE_NAME = "{0}_{1,number,###000}.{2}";
    static constexpr const char* TILE_FILE_NAME = "{0}_{1,number,##00}_{2,number,##00}.{3}";
    static constexpr const char* TILE_CUT_FILE_NAME = "{0}_{1}_{2,number,##00}_{3,number,##00}.{4}";
    static constexpr const char* DEFAULT_RIP_BASE = "Rip";
    static constexpr const char* DEFAULT_CUT_BASE = "Cut";

    // Only the class version; every property absent.
    XmlRip();
    XmlRip(const XmlRip& other) = default;

    static QString getFileName();
    // A job document: a file with NaN or an infinity in it is refused like a damaged one.
    bool isFiniteOnly() const override { return true; }
    // The tile document's file name of tile (column, row).
    static QString getFileName(qint32 column, qint32 row);
    static QString getTileName(qint32 column, qint32 row);
    static QString getTileInfoPrefix();
    static QString getTilePrefix();
    static QString getBinExtension();
    static QString getCmykExtension();

    // --- stored properties
    Pages getPages() const;
    void setPages(const Pages& v);
    PointRef getTileNumber() const;
    void setTileNumber(const PointRef& v);
    OptLong getTimeRIP() const;
    void setTimeRIP(const OptLong& v);
    OptLong getTimeEdtSep() const;
    void setTimeEdtSep(const OptLong& v);
    OptLong getTimeCmdPrn() const;
    void setTimeCmdPrn(const OptLong& v);
    OptLong getTimeRIPnPrn() const;
    void setTimeRIPnPrn(const OptLong& v);
    OptLong getTimeCut() const;
    void setTimeCut(const OptLong& v);
    QDateTime getDate() const;
    void setDate(const QDateTime& v);
    QString getCmykFileBaseName() const;
    void setCmykFileBaseName(const QString& v);
    OptLong getCmykFileSize() const;
    void setCmykFileSize(const OptLong& v);
    QString getBinaryFileBaseName() const;
    void setBinaryFileBaseName(const QString& v);
    OptLong getBinaryFileSize() const;
    void setBinaryFileSize(const OptLong& v);
    QString getCutFileBaseName() const;
    void setCutFileBaseName(const QString& v);
    OptLong getCutFileSize() const;
    void setCutFileSize(const OptLong& v);
    SizeRef getEditedSize() const;
    void setEditedSize(const SizeRef& v);
    SizeRef getExpandOffsetSize() const;
    void setExpandOffsetSize(const SizeRef& v);
    InkMapRef getInkUsed() const;
    void setInkUsed(const InkMapRef& v);
    PageMapRef getPrintPlate() const;
    void setPrintPlate(const PageMapRef& v);

    // The ink-code map of the page; null when there is no plate map or no entry for the page.
    PlateMapRef getPagePrintPlate(qint32 page) const;

    // The three sizes 0, edited size and expand offset new 0 by 0 sizes, no ink amounts and no
    // plates; pages, base names, tile number, times and date stay.
    void clearRippedInfo();
    // The five step times 0 and no date.
    void clearTimeInfo();
    // clearRippedInfo() then clearTimeInfo().
    void resetForPrinterChange();
    // Whether the pages differ from other's (length or any element at the same place); true
    // when either document has no pages.
    bool isNeedReRip(const XmlRip& other) const;

    // --- engine callbacks that store results
    void notifyCmykFileSize(qint64 size);
    void notifyBinaryFileSize(qint64 size);
    void notifyCutFileSize(qint64 size);
    void notifyEditedScanSize(qint32 dots);
    void notifyEditedFeedSize(qint32 dots);
    void notifyExpandOffsetScanSize(qint32 dots);
    void notifyExpandOffsetFeedSize(qint32 dots);
    // A repeated ink code replaces its amount.
    void notifyInkUsed(qint32 inkCode, qint32 amount);
    // A repeated (page, ink code) replaces its flag.
    void notifyPrintPlate(qint32 page, qint32 inkCode, bool printed);

    // --- engine callbacks that answer (an absent value answers 0 or a null list; an absent base
    // name its default)
    Pages queryPages() const;
    QString queryCmykFileName(qint32 page) const;
    QString queryBinaryFileName(qint32 page) const;
    QString queryCutFileName(qint32 page) const;
    QString queryTileCmykFileName() const;
    QString queryTileBinaryFileName() const;
    QString queryTileCutFileName() const;
    // RIP_LOG_NAME with the engine core's description of the application status.
    QString queryCpsiLogFileName() const;
    qint64 queryCmykFileSize() const;
    qint64 queryBinaryFileSize() const;
    qint64 queryCutFileSize() const;
    qint32 queryEditedScanSize() const;
    qint32 queryEditedFeedSize() const;
    qint32 queryExpandOffsetScanSize() const;
    qint32 queryExpandOffsetFeedSize() const;
    qint32 queryTileScanNumber() const;
    qint32 queryTileFeedNumber() const;

    // Every property compared (the three base names ignoring case); the stored version is not.
    bool equals(const AbXmlProperty* other) const override;

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlRip>& xmlTable();

protected:
    void _setDefaults() override;

private:
    QString _tileFileName(const QString& extension) const;
    // A base name, or its default while it is absent (a stored one that was refused).
    QString _baseName(const QString& member, const char* name) const;
    // The size, created at 0 by 0 when absent.
    QSize& _size(SizeRef& size);

    Pages i_nPages_a;
    PointRef i_ptTileNumber;
    OptLong i_tmRip;
    OptLong i_tmEdtSep;
    OptLong i_tmCmdPrn;
    OptLong i_tmRipPrn;
    OptLong i_tmCut;
    QDateTime i_dtRip;
    QString i_sCmykFileBase;
    OptLong i_zCmykFile;
    QString i_sBinaryFileBase;
    OptLong i_zBinaryFile;
    QString i_sCutFileBase;
    OptLong i_zCutFile;
    SizeRef i_dmEdited;
    SizeRef i_dmExpandOffset;
    InkMapRef i_nInkUsed_m;
    PageMapRef i_bPrintPlate_m;
};

} // namespace rip
