#pragma once

#include "cmn/math/PtDouble.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QRecursiveMutex>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace rip {

class AbXmlArea;
class LayoutDir;
class XmlAreaV;
class XmlEdit;
class XmlLayout;
class XmlPrint;
class XmlRip;

// What the RIP, print and cut engines are told of where the pieces of one layout lie on the
// media, in printer dots at the resolutions they pass with each call (scan resolution for x and
// widths, feed resolution for y and heights). Made by the layout folder for one step and given
// to the native operation that runs it; the engine calls the query callbacks (and, on the page
// and tile locations, the notify callbacks that store RIP results) while it works.
//
// The location reads the layout folder's live print, print-area and layout documents. Its bound
// (everything it places) is computed once, at the resolutions of the first bound query; the
// composition flags are computed at construction and again at every flag query.
//
// Coordinates start at the origin of the print-area document's coordinates. A piece is placed
// by the area's placement policies: its near edge (corner), middle (centre) or far edge
// (terminal) at the area's origin plus its own offset; with the feed-distance correction on,
// only the piece's own feed offset is scaled.
class AbLocation {
public:
    static constexpr qint32 OFF = 0;
    static constexpr qint32 ON = 1;
    // A verso duplex bound is centred in the stretch from this far across the media to the
    // duplex area's width.
    static constexpr double DUPLEX_CENTERING_START_MM = 70.0;

    // Ink code to whether its plate is printed (one page of a RIP result).
    using PlateRecord = QMap<qint32, bool>;

    virtual ~AbLocation();
    AbLocation(const AbLocation&) = delete;
    AbLocation& operator=(const AbLocation&) = delete;

    // --- engine callbacks
    virtual qint32 queryBoundFeed(qint32 scanDpi, qint32 feedDpi);
    virtual qint32 queryBoundScan(qint32 scanDpi, qint32 feedDpi);
    virtual qint32 queryBoundX(qint32 scanDpi, qint32 feedDpi);
    virtual qint32 queryBoundY(qint32 scanDpi, qint32 feedDpi);
    // Runs the composition check, then 1 when a clear-ink layer is printed.
    virtual qint32 queryClearPrint();
    // The print area's length, corrected; an open roll (-1) stays -1.
    virtual qint32 queryClipFeed(qint32 feedDpi);
    // The duplex area's width in a duplex layout, else the print area's.
    virtual qint32 queryClipScan(qint32 scanDpi);
    // The duplex area's x in a duplex layout, else the print area's.
    virtual qint32 queryClipX(qint32 scanDpi);
    // The print area's y, corrected.
    virtual qint32 queryClipY(qint32 feedDpi);
    virtual QString queryLayoutWorkDir();
    // Runs the composition check, then 1 when special colours are printed over the image.
    virtual qint32 queryOverPrint();

    LayoutDir& getLayoutDir() const { return *i_dirLayout; }

protected:
    // Keeps the folder and takes its print, area and layout documents (in that order); throws
    // cmn::AbnormalReturnException when one of them cannot be read. Both flags off, no bound.
    explicit AbLocation(std::shared_ptr<LayoutDir> dir);

    // Centring across the media, only with origin x -1 and the centre scan policy: in the print
    // area; in the duplex stretch from 70 mm to the duplex width.
    virtual void _centeringDuplexScanBound(QRect& rect, qint32 scanDpi);
    virtual void _centeringScanBound(QRect& rect, qint32 scanDpi);
    // Sets both flags from the documents (run at the end of construction and at each flag query).
    virtual void _checkSpecialColorComposition() = 0;
    // Places one piece: offset in mm, size in dots; the rectangle has the size.
    virtual QRect _getAbsoluteJobRect(qint32 scanDpi, qint32 feedDpi, const cmn::PtDouble& offset, const QSize& size);
    // Sets i_rctBound.
    virtual void _initBound(qint32 scanDpi, qint32 feedDpi) = 0;

    // --- for the subclasses
    // A layout whose "duplexPrint" is not off.
    bool _isDuplex() const;
    // The across-the-media step after a bound is computed: a verso duplex layout is centred in
    // the duplex stretch, a recto one starts at x 0, any other is centred in the print area.
    void _centeringBound(QRect& rect, qint32 scanDpi);
    // A feed-direction length scaled by the feed-distance correction (truncated toward zero).
    qint32 _correctFeed(qint32 length) const;
    // A feed-direction ratio multiplied by the correction ratio (not truncated).
    double _correctFeedRatio(double ratio) const;
    // The smallest rectangle holding all pieces (an empty one for none), and each piece's
    // position relative to it.
    static QRect _unite(const QList<QRect>& pieces, QList<QPoint>& relative);

    // The composition check's common steps: both flags off; false when the printer's model
    // composes no special colours (the flags stay off), else the special inks of the print
    // document's special ink set and over print from its "specialColorOverPrint".
    bool _beginCompositionCheck(QList<qint32>& specialInks);
    // The model and special-ink steps alone (the flags untouched).
    bool _getCompositionInks(QList<qint32>& specialInks) const;
    // Over print from "specialColorComposition", clear print from "clearComposition".
    void _addEditFlags(const XmlEdit* edit);
    bool _isBothFlags() const { return i_bOverPrint && i_bClearPrint; }
    // A printed plate of a clear ink (CLEAR, CLEAR2) among the special inks.
    static bool _isClearPlatePrinted(const std::optional<PlateRecord>& record, const QList<qint32>& specialInks);
    // The clear-plate check of one plate record: false on a model without composition.
    bool _checkClearPlateRecord(const std::optional<PlateRecord>& record) const;

    // Counts of rows and columns: a count a document sets to 0 or less still makes one.
    static qint64 _atLeastOne(qint32 count) { return count > 0 ? count : 1; }
    // a / b rounded up, for a >= 0 and b > 0.
    static qint64 _ceilDiv(qint64 a, qint64 b) { return (a + b - 1) / b; }
    // A size in dots: never negative, saturated at the 32-bit range.
    static qint32 _sizeDots(qint64 v);

    // RIP result access shared by the subclasses.
    static QList<qint32> _getPages(const XmlRip& rip);
    static std::optional<PlateRecord> _getPagePlate(const XmlRip& rip, qint32 page);
    static QList<PlateRecord> _getPlates(const XmlRip& rip);
    static QSize _getEditedSize(const XmlRip& rip);
    // "{0}{1}{2}" of a job folder, the path separator and a file name.
    static QString _filePath(const QString& folder, const QString& fileName);

    // The bound, computed on first use.
    QRect _bound(qint32 scanDpi, qint32 feedDpi);

    std::shared_ptr<LayoutDir> i_dirLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<XmlLayout> i_prmLayout;
    std::optional<QRect> i_rctBound;
    bool i_bOverPrint = false;
    bool i_bClearPrint = false;
    // The location's own lock: the bound, the flags and the callbacks that serialise.
    mutable QRecursiveMutex i_lock;

private:
    // The duplex area document; null when the layout's area is not a roll-media one.
    XmlAreaV* _duplexArea() const;
    qint32 _areaX(qint32 scanDpi) const;
    bool _isScanCentering(qint32 scanDpi) const;
};

} // namespace rip
