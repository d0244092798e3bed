#pragma once

#include "cmn/math/DimDouble.h"
#include "rip/properties/AbXmlProperty.h"

#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>

#include <optional>

namespace rip {

// The spool information document "SpoolInfo.xml" of a job folder or a print condition: what the
// input analysis found about the job's input file (format, client, titles, resolutions, paper
// and preview sizes, pages, colour content), the base names of the files the engines write, the
// durations of the spooling steps, the spool date and file size and the engine core that spooled
// it. The engines read it through the query callbacks and fill it through the notify callbacks.
//
// "spoolFileSize" is stored as a 64-bit value so that inputs of 2 GiB and more keep their size;
// files written with the older 32-bit value still load.
class XmlSpool final : public AbXmlProperty {
public:
    static constexpr const char* MY_FILE_NAME = "SpoolInfo.xml";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* RIP_LOG_NAME = "{0}_PreRIP.log";

    // Only the class version; every property absent.
    XmlSpool();
    XmlSpool(const XmlSpool& other) = default;

    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }
    // A job document: a file with NaN or an infinity in it is refused like a damaged one.
    bool isFiniteOnly() const override { return true; }

    // --- stored properties
    QString getBmfFileBaseName() const;
    std::optional<qint32> getClientType() const;
    std::optional<bool> getCmykRaster() const;
    std::optional<bool> getCmykVector() const;
    QDateTime getDate() const;
    QString getDscCreater() const;
    QString getDscTitle() const;
    std::optional<double> getFeedDpi() const;
    QString getFormat() const;
    std::optional<bool> getGrayRaster() const;
    std::optional<bool> getGrayVector() const;
    QString getJobMemo() const;
    std::optional<qint32> getOsxAppType() const;
    std::optional<qint32> getPages() const;
    std::optional<QSize> getPaperSize() const;
    QString getPreSeparationFileBaseName() const;
    QString getPreviewFileBaseName() const;
    std::optional<QSize> getPreviewSize() const;
    std::optional<bool> getRgbRaster() const;
    std::optional<bool> getRgbVector() const;
    // Plates of a RIP-separation job: "pages" x 4 (pages taken as 0 while absent).
    qint32 getRipSepPages() const;
    std::optional<double> getScanDpi() const;
    std::optional<qint64> getSpoolFileSize() const;
    std::optional<qint32> getSpooled() const;
    QString getThumbnailFileBaseName() const;
    std::optional<qint64> getTimeAnalyze() const;
    std::optional<qint64> getTimeJpeg() const;
    std::optional<qint64> getTimePreRIP() const;
    QString getTitle() const;

    void setBmfFileBaseName(const QString& v);
    void setClientType(const std::optional<qint32>& v);
    void setCmykRaster(const std::optional<bool>& v);
    void setCmykVector(const std::optional<bool>& v);
    void setDate(const QDateTime& v);
    void setDscCreater(const QString& v);
    void setDscTitle(const QString& v);
    void setFeedDpi(const std::optional<double>& v);
    void setFormat(const QString& v);
    void setGrayRaster(const std::optional<bool>& v);
    void setGrayVector(const std::optional<bool>& v);
    void setJobMemo(const QString& v);
    void setOsxAppType(const std::optional<qint32>& v);
    void setPages(const std::optional<qint32>& v);
    void setPaperSize(const std::optional<QSize>& v);
    void setPreSeparationFileBaseName(const QString& v);
    void setPreviewFileBaseName(const QString& v);
    void setPreviewSize(const std::optional<QSize>& v);
    void setRgbRaster(const std::optional<bool>& v);
    void setRgbVector(const std::optional<bool>& v);
    void setScanDpi(const std::optional<double>& v);
    void setSpoolFileSize(const std::optional<qint64>& v);
    void setSpooled(const std::optional<qint32>& v);
    void setThumbnailFileBaseName(const QString& v);
    void setTimeAnalyze(const std::optional<qint64>& v);
    void setTimeJpeg(const std::optional<qint64>& v);
    void setTimePreRIP(const std::optional<qint64>& v);
    void setTitle(const QString& v);

    // --- engine callbacks that store results
    void notifyBmfFileBase(const QString& base);
    void notifyClientType(qint32 type);
    // Keep the raw bytes only; "dscCreater" and "dscTitle" are not changed.
    void notifyDscCreater(const QByteArray& bytes);
    void notifyDscTitle(const QByteArray& bytes);
    void notifyFormat(const QString& name);
    void notifyPages(qint32 count);
    void notifyPaperSizes(qint32 scan, qint32 feed);
    void notifyPreviewSizes(qint32 scan, qint32 feed);
    void notifyResolutions(double scanDpi, double feedDpi);
    // Stores the title after NormalizeUtil::getNormalizedString.
    void notifyTitle(const QString& title);

    // --- engine callbacks that answer values (absent values answer 0, false or null)
    // Always "page", whatever "bmfFileBaseName" holds.
    QString queryBmfFileBase() const;
    qint32 queryClientType() const;
    bool queryCmykRaster() const;
    bool queryCmykVector() const;
    // RIP_LOG_NAME with the engine-core description of the application status.
    QString queryCpsiLogFileName() const;
    QString queryCreater() const;
    double queryFeedResolution() const;
    // The FORM_ code of "format" (exact names "PS" 1 .. "VXL" 8, anything else 0).
    qint32 queryFormat() const;
    bool queryGrayRaster() const;
    bool queryGrayVector() const;
    QString queryJobMemo() const;
    qint32 queryOsxAppType() const;
    qint32 queryPages() const;
    qint32 queryPaperFeed() const;
    double queryPaperFeedMm() const;
    qint32 queryPaperScan() const;
    double queryPaperScanMm() const;
    // The paper size in mm: "previewSize" on the Kiv core ("spooled" 1), else "paperSize", at
    // the two resolutions.
    cmn::DimDouble queryPaperSizeMm() const;
    QString queryPreSeparationFileBase() const;
    QString queryPrevFileBase() const;
    qint32 queryPreviewFeed() const;
    qint32 queryPreviewScan() const;
    bool queryRgbRaster() const;
    bool queryRgbVector() const;
    double queryScanResolution() const;
    // The whole 64-bit size (older versions answered only its low 32 bits).
    qint64 querySpoolFileSize() const;
    QString queryThumbnailFileBase() const;

    // File names for the engines; page counted from 1 (the Kiv core numbers previews and
    // thumbnails from 0).
    QString queryJpegFileName(qint32 page) const;
    QString queryThumbnailFileName(qint32 page) const;
    QString querySeparationJpegFileName(qint32 page) const;
    QString querySeparationThumbnailFileName(qint32 page) const;
    QString queryCmykFileNameC(qint32 page) const;
    QString queryCmykFileNameM(qint32 page) const;
    QString queryCmykFileNameY(qint32 page) const;
    QString queryCmykFileNameK(qint32 page) const;
    QString queryPreCmykFileNameC(qint32 page) const;
    QString queryPreCmykFileNameM(qint32 page) const;
    QString queryPreCmykFileNameY(qint32 page) const;
    QString queryPreCmykFileNameK(qint32 page) const;

    // The raw bytes last given to notifyDscCreater / notifyDscTitle (not stored).
    QByteArray getDscCreaterBytes() const;
    QByteArray getDscTitleBytes() const;

    // Same class and equal properties, the four file base names compared ignoring case.
    bool equals(const AbXmlProperty* other) const override;

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlSpool>& xmlTable();

protected:
    void _setDefaults() override;
    void _versionChange(const QString& oldVersion, const QString& newVersion) override;

private:
    // Raw bytes handed over by the engines: neither stored, copied, cloned nor compared.
    class RawBytes {
    public:
        RawBytes() = default;
        RawBytes(const RawBytes&) {}
        RawBytes& operator=(const RawBytes&) { return *this; }
        QByteArray bytes;
    };

    void _upTo_1_03();
    qint32 _pageNumberOfPreview(qint32 page) const;

    QString i_sFormat;
    std::optional<qint32> i_nClientType;
    std::optional<qint32> i_nOsxAppType;
    QString i_sTitle;
    QString i_sDscTitle;
    QString i_sDscCreater;
    QString i_sJobMemo;
    std::optional<qint64> i_zSpoolFile;
    QDateTime i_dtSpool;
    std::optional<qint32> i_nSpooled;
    std::optional<double> i_dScanDpi;
    std::optional<double> i_dFeedDpi;
    std::optional<QSize> i_dmPaper;
    std::optional<QSize> i_dmPreview;
    std::optional<qint32> i_nPages;
    std::optional<bool> i_bRgbVector;
    std::optional<bool> i_bRgbRaster;
    std::optional<bool> i_bCmykVector;
    std::optional<bool> i_bCmykRaster;
    std::optional<bool> i_bGrayVector;
    std::optional<bool> i_bGrayRaster;
    QString i_sBmfFileBase;
    QString i_sPrevFileBase;
    QString i_sThumbnailFileBase;
    QString i_sPreSepFileBase;
    std::optional<qint64> i_tmAnalyze;
    std::optional<qint64> i_tmPreRip;
    std::optional<qint64> i_tmJpeg;
    RawBytes i_byDscTitle;
    RawBytes i_byDscCreater;
};

} // namespace rip
