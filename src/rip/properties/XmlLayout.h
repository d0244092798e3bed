#pragma once

#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/PositionJob.h"

#include <QHash>
#include <QList>
#include <QListIterator>
#include <QString>

#include <optional>

namespace rip {

// The layout parameter document "LayoutParam.xml" of a layout folder: the layout's jobs with
// their placements, the kind of group, the duplex side and the print area in mm that the RIP
// command copied from the print-area document. Not bound to a printer.
//
// Group kind: 0 a single job, 1 several jobs placed together, 2 composited jobs. addJob,
// removeJob and clearJobs keep it at 0 or 1; the composite command sets 2 afterwards.
class XmlLayout final : public AbXmlProperty {
public:
    static constexpr const char* MY_FILE_NAME = "LayoutParam.xml";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr qint32 AREA_LEN_ROLL = -1;
    static constexpr qint32 IDX_DUPLEX_PRINT_OFF = 0;
    static constexpr qint32 IDX_DUPLEX_PRINT_RECTO = 1;
    static constexpr qint32 IDX_DUPLEX_PRINT_VERSO = 2;

    // Only the class version; every property absent.
    XmlLayout();
    XmlLayout(const XmlLayout& other) = default;

    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }
    // A job document: a file with NaN or an infinity in it is refused like a damaged one.
    bool isFiniteOnly() const override { return true; }

    // Appends a placement; with more than one job the group kind becomes 1. Without a z-order
    // the job goes one above the highest (taken as 0 for an empty list or all below 0).
    void addJob(const QString& subDir, const cmn::PtDouble& offsetMm, qint32 zOrder);
    void addJob(const QString& subDir, const cmn::PtDouble& offsetMm);
    void addJob(const QString& subDir);
    // Empties the list; group kind 0.
    void clearJobs();
    std::optional<qint32> getDuplexPrint() const;
    // Sub-directory of the first job; std::out_of_range on an empty list.
    QString getFirstJobDir() const;
    std::optional<qint32> getGroupKind() const;
    // Sub-directory of the job at the index; std::out_of_range when there is none.
    QString getJobDir(int index) const;
    // Index of the job with that name (exact, case matters), -1 when none.
    int getJobIndex(const QString& subDir) const;
    // The placement at the index / of the named job; std::out_of_range when there is none.
    // References into the list, valid until the list changes.
    PositionJob& getPosition(int index);
    PositionJob& getPosition(const QString& subDir);
    const PositionJob& getPosition(int index) const;
    // The list itself (an absent list becomes an empty one; the const form reads it as empty).
    QList<PositionJob>& getPositions();
    const QList<PositionJob>& getPositions() const;
    std::optional<cmn::RectDouble> getPrintArea() const;
    // Duplex off and a print area (0, 0, 0, 0): the layout's jobs moved to another printer.
    void initForPrinterChange();
    // Removes the named job (std::out_of_range, list unchanged, when it is not there); with one
    // job or none left the group kind becomes 0.
    void removeJob(const QString& subDir);
    void setDuplexPrint(const std::optional<qint32>& duplex);
    void setGroupKind(const std::optional<qint32>& kind);
    void setPositions(const std::optional<QList<PositionJob>>& positions);
    void setPrintArea(const std::optional<cmn::RectDouble>& areaMm);

    // Whether the ripped data must go when other (the stored layout) is replaced by this one:
    // the duplex settings differ, or both are recto and the print areas differ.
    bool shouldRemoveRippedFile(const XmlLayout& other) const;

    // --- engine callbacks (each under the document's lock)
    qint32 queryAreaX(qint32 dpi) const;
    qint32 queryAreaY(qint32 dpi) const;
    qint32 queryAreaScan(qint32 dpi) const;
    // -1 (AREA_LEN_ROLL) when the print area height is exactly -1.0, else whole dots.
    qint32 queryAreaFeed(qint32 dpi) const;
    qint32 queryDuplexPrint() const;
    qint32 queryGroupKind() const;
    qint32 queryJobCounts() const;
    // An iterator over the jobs in list order (a snapshot of the list as it is now).
    QListIterator<PositionJob> queryJobIterator() const;

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlLayout>& xmlTable();

protected:
    void _setDefaults() override;
    void _versionChange(const QString& oldVersion, const QString& newVersion) override;

private:
    int _getJobIndex(const QString& subDir) const;
    qint32 _getMaxZOrder() const;
    void _upTo_1_02();

    std::optional<qint32> i_groupKind;
    std::optional<QList<PositionJob>> i_posJob_v;
    // Index of each job folder at its last look-up, under the lock.
    mutable QHash<QString, int> i_jobIndexHint;
    std::optional<qint32> i_duplexPrint;
    std::optional<cmn::RectDouble> i_rctPrintAreaMm;
};

} // namespace rip
