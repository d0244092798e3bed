/*
 * Keeps one record per page for writing and one for reading, both indexed by page - 1. Each run
 * handed over for writing is painted into an in-memory composite, has its colour spaces noted and
 * goes to the page file; closing the page turns the composite into image files and passes the
 * notes to the spool document. Reading loads a page file whole and answers pixel queries from that
 * buffer. Opening, writing and closing return false on failure, while the pixel queries let
 * std::out_of_range reach the caller.
 */
#include "rip/bmf/BmfIo.h"

#include "cmn/color/ColorUtil.h"
#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/INTEGER.h"
#include "cmn/lang/Installed.h"
#include "cmn/lang/STRING.h"
#include "cmn/util/MessageFormat.h"
#include "rip/bmf/BmfUtil.h"
#include "rip/dir/DirMessages.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/image/ImageUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/bmf/IfBmfSpots.h"
#include "rip/properties/XmlSpool.h"
#include "rip/dir/StoreSupport.h"

#include <QFile>

#include <limits>
#include <stdexcept>

namespace rip {

using store::fail;
using store::handler;

namespace {

constexpr int PIXEL = BmfUtil::BMF_PIXEL_BYTES;
// Beyond this a page (and its composite image of 4 bytes a pixel) cannot be held in memory.
constexpr qint64 MAX_PIXELS = std::numeric_limits<int>::max() / 4;

// Called from catch blocks, while the exception is still current. The callers ignore the result
// and report failure through their own return value.
bool handle()
{
    return SimpleExceptionHandler::getInstance().handleCurrentException();
}

// Gives the index shared by OutPage::flags and SPOOL_FLAGS, or -1 for a pixel in none of the three
// device spaces, which the caller must test before indexing.
int flagOf(int colorSpace, bool vector)
{
    switch (colorSpace) {
    case BmfUtil::DEVICE_CMYK:
        return vector ? BmfIo::CMYK_VECTOR : BmfIo::CMYK_RASTER;
    case BmfUtil::DEVICE_RGB:
        return vector ? BmfIo::RGB_VECTOR : BmfIo::RGB_RASTER;
    case BmfUtil::DEVICE_GRAY:
        return vector ? BmfIo::GRAY_VECTOR : BmfIo::GRAY_RASTER;
    default:
        return -1;
    }
}

QRgb opaque(qint32 rgb)
{
    // The mask drops whatever the packed value holds in its top byte, so that byte is 0xFF, as
    // Format_RGB32 expects.
    return 0xFF000000u | quint32(rgb & 0xFFFFFF);
}

// The spool document's six flags, in the order of BmfIo::Flag.
struct SpoolFlag {
    std::optional<bool> (XmlSpool::*get)() const;
    void (XmlSpool::*set)(const std::optional<bool>&);
};
// The position in this table is the flag's number: _mergeFlags uses one index for both the page's
// flags and this table, so a change to the enum's order must be made here too.
constexpr SpoolFlag SPOOL_FLAGS[BmfIo::FLAG_COUNT] = {
    {&XmlSpool::getRgbVector, &XmlSpool::setRgbVector},   {&XmlSpool::getRgbRaster, &XmlSpool::setRgbRaster},
    {&XmlSpool::getCmykVector, &XmlSpool::setCmykVector}, {&XmlSpool::getCmykRaster, &XmlSpool::setCmykRaster},
    {&XmlSpool::getGrayVector, &XmlSpool::setGrayVector}, {&XmlSpool::getGrayRaster, &XmlSpool::setGrayRaster},
};

} // namespace

BmfIo::BmfIo(JobDir& job)
    : i_dirJob(job)
    , i_infSpool(job.getSpoolInfo())
{
    // Without a spool document the count is 0, so _isPage refuses every page number and the page
    // vectors stay empty. The vectors are not resized after this, which keeps references to their
    // elements valid.
    i_nPages = i_infSpool ? std::max(0, i_infSpool->getPages().value_or(0)) : 0;
    i_out_a.resize(size_t(i_nPages));
    i_in_a.resize(size_t(i_nPages));
    i_propSpot = job.getSpotInfo();
}

// Defined here because the header only forward-declares QFile, and destroying the unique_ptr
// members needs the complete type.
BmfIo::~BmfIo() = default;

QString BmfIo::getPpxFileName(int page)
{
    // Pages count from 1 but file names from 0, so page 1 is formatted with 0.
    return cmn::MessageFormat::format(QString::fromLatin1(PPX_FILE_NAME), page - 1);
}

int BmfIo::getThumbnailStep(int width, int height)
{
    // Integer division rounds down: 1000 x 800 gives 1000 / 160 = 6. A 100 x 50 page would give 0,
    // which the outer max raises to 1 so that a step is never zero.
    return std::max(1, std::max(width, height) / THUMBNAIL_SIDE);
}

bool BmfIo::_isPage(int page) const
{
    return page >= 1 && page <= i_nPages;
}

QString BmfIo::_path(const QString& fileName) const
{
    return FileOperation::child(i_dirJob.getDir(), fileName);
}

// ----- spots -----

bool BmfIo::createSpotInfo()
{
    try {
        // If this throws, the assignment does not happen and the previous spot table stays in use.
        i_propSpot = i_dirJob.createSpotInfo();
        return i_propSpot != nullptr;
    } catch (...) {
        handle();
        return false;
    }
}

void BmfIo::notifySpotData(int index, const QString& name)
{
    // The name is dropped silently when there is no spot table or no installed IfBmfSpots.
    const std::shared_ptr<IfBmfSpots> spots = cmn::Installed<IfBmfSpots>::get();
    if (i_propSpot && spots)
        spots->setSpot(*i_propSpot, index, name);
}

QString BmfIo::_spotName(int index) const
{
    const std::shared_ptr<IfBmfSpots> spots = cmn::Installed<IfBmfSpots>::get();
    return i_propSpot && spots ? spots->getSpot(*i_propSpot, index) : QString();
}

bool BmfIo::saveSpotInfo()
{
    try {
        return i_dirJob.saveSpotInfo();
    } catch (...) {
        handle();
        return false;
    }
}

// ----- writing -----

bool BmfIo::openOutputChannel(int page, int width, int height)
{
    try {
        // Widening to qint64 comes before the multiplication, since 65536 x 65536 would overflow
        // an int and could slip past the limit.
        if (!_isPage(page) || width <= 0 || height <= 0 || qint64(width) * height > MAX_PIXELS || !i_infSpool)
            fail(QStringLiteral("page %1 of %2 x %3 pixels refused").arg(page).arg(width).arg(height));
        OutPage& out = i_out_a[size_t(page - 1)];
        // Starting from an empty record drops the file, composite and colour flags of an earlier
        // pass over the same page.
        out = OutPage();
        out.width = width;
        out.height = height;
        // A file that cannot be opened is only remembered here and reported at the end, so the
        // preview size, the composite and the flag reset are still done. With out.file left null,
        // notifyPreviewData refuses the page.
        bool ok = true;
        auto file = std::make_unique<QFile>(_path(getPpxFileName(page)));
        if (file->open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.file = std::move(file);
        else
            ok = false;
        // The size is not stored per page: openInputChannel later asks the spool document for it
        // without naming a page.
        i_infSpool->setPreviewSize(QSize(width, height));
        out.composite = QImage(width, height, QImage::Format_RGB32);
        if (out.composite.isNull())
            fail(QStringLiteral("no memory for the preview of page %1").arg(page));
        // A new QImage has undefined contents, so pixels that no run covers would otherwise show
        // garbage.
        out.composite.fill(Qt::white);
        // Page 1 starts a new count of the job's colour spaces. Later pages only add to the flags,
        // so opening page 1 after others have been closed wipes what they merged.
        if (page == 1) {
            for (const SpoolFlag& flag : SPOOL_FLAGS)
                (i_infSpool.get()->*flag.set)(false);
        }
        if (!ok)
            fail(QStringLiteral("%1 cannot be written").arg(_path(getPpxFileName(page))));
        return true;
    } catch (...) {
        handle();
        return false;
    }
}

bool BmfIo::notifyPreviewData(int page, int x, int y, int count, const QByteArray& data)
{
    try {
        if (!_isPage(page))
            fail(QStringLiteral("page %1 refused").arg(page));
        OutPage& out = i_out_a[size_t(page - 1)];
        if (!out.file || out.composite.isNull())
            fail(QStringLiteral("page %1 is not open for writing").arg(page));
        // The data is addressed from column 0 of the row, not from the start of the run, so x = 10
        // with count = 5 needs (10 + 5) x 6 = 90 bytes. The sum is taken in 64 bits so that a
        // large count cannot wrap around. A count of 0 passes and writes nothing.
        if (x < 0 || y < 0 || y >= out.height || count < 0 || qint64(x) + count > out.width
            || qint64(data.size()) < (qint64(x) + count) * PIXEL)
            fail(QStringLiteral("run (%1, %2) of %3 pixels in %4 bytes refused on page %5")
                     .arg(x)
                     .arg(y)
                     .arg(count)
                     .arg(data.size())
                     .arg(page));
        QRgb* line = reinterpret_cast<QRgb*>(out.composite.scanLine(y));
        const QByteArrayView view(data);
        for (int i = 0; i < count; ++i) {
            const qsizetype pos = qsizetype(x + i) * PIXEL;
            line[x + i] = opaque(BmfUtil::BmfToRgb(view, pos));
            const int flag = flagOf(BmfUtil::getColorSpace(view, pos), BmfUtil::isVector(view, pos));
            if (flag >= 0)
                out.flags[size_t(flag)] = true;
        }
        // On a page 100 pixels wide, a run at x = 10, y = 2 starts at (2 x 100 + 10) x 6 = 1260.
        // Seeking past the current end is allowed; the write then extends the file.
        const qint64 at = (qint64(y) * out.width + x) * PIXEL;
        const qint64 length = qint64(count) * PIXEL;
        if (!out.file->seek(at) || out.file->write(data.constData() + qsizetype(x) * PIXEL, length) != length)
            fail(QStringLiteral("%1 cannot be written").arg(out.file->fileName()));
        return true;
    } catch (...) {
        handle();
        return false;
    }
}

// Works in two separate try blocks so that a page file that failed to write does not stop the
// previews from being saved. The variable ok gathers the failures of both.
bool BmfIo::closeOutputChannel(int page)
{
    if (!_isPage(page))
        return false;
    OutPage& out = i_out_a[size_t(page - 1)];
    bool ok = true;
    try {
        if (!out.file)
            fail(QStringLiteral("page %1 is not open for writing").arg(page));
        // QFile buffers writes and its close does not report a failed flush, so flushing first is
        // what reveals bytes that never reached the disk.
        const bool flushed = out.file->flush();
        out.file->close();
        const bool written = flushed && out.file->error() == QFileDevice::NoError;
        out.file.reset();
        if (!written)
            fail(QStringLiteral("%1 not written completely").arg(_path(getPpxFileName(page))));
    } catch (...) {
        handle();
        ok = false;
    }
    try {
        if (out.composite.isNull() || !i_infSpool)
            fail(QStringLiteral("page %1 has no preview").arg(page));
        const int method = i_dirJob.getMethod();
        // The save stands before "&& ok" so that it runs even after an earlier failure; swapping
        // the operands would skip it.
        if (method == MethodLiteral::IDX_COLOR || method == MethodLiteral::IDX_APP_SEP)
            ok = ImageUtil::saveImage(_path(i_infSpool->queryJpegFileName(page)), out.composite) && ok;
        ok = ImageUtil::saveSubsamplingImage(_path(i_infSpool->queryThumbnailFileName(page)),
                                             getThumbnailStep(out.width, out.height), out.composite)
            && ok;
        // This reads page 1 back from disk, so it has to come after the page file has been flushed
        // and closed above.
        if (method == MethodLiteral::IDX_RIP_SEP)
            ok = _savePlatePreviews() && ok;
        // Frees the memory and also marks the page as finished: with a null composite, further
        // runs are refused until the page is opened again.
        out.composite = QImage();
        // Merging must precede the RGB test, which looks at the spool document and not at this
        // page. A page without RGB therefore also fails if an earlier one brought RGB in.
        _mergeFlags(out);
        if (method == MethodLiteral::IDX_RIP_SEP && _isRgbInSpool()) {
            dirmessages::warning(MSG_RGB_RIP_SEP, i_dirJob.getInputFileName());
            ok = false;
        }
    } catch (...) {
        handle();
        ok = false;
    }
    return ok;
}

// Only ever turns flags on; one already set by another page is left alone, and an unset spool flag
// counts as false.
void BmfIo::_mergeFlags(const OutPage& out)
{
    for (int f = 0; f < FLAG_COUNT; ++f) {
        const SpoolFlag& flag = SPOOL_FLAGS[f];
        if (out.flags[size_t(f)] && !(i_infSpool.get()->*flag.get)().value_or(false))
            (i_infSpool.get()->*flag.set)(true);
    }
}

bool BmfIo::_isRgbInSpool() const
{
    return i_infSpool->getRgbRaster().value_or(false) || i_infSpool->getRgbVector().value_or(false);
}

// Splits page 1 into one grey image per ink. It uses the normal reading channel, so page 1 is
// closed for reading afterwards even if it was open before.
bool BmfIo::_savePlatePreviews()
{
    if (!openInputChannel(1))
        return false;
    const InPage& in = i_in_a[0];
    std::array<QImage, PLATE_COUNT> plates;
    for (QImage& plate : plates) {
        plate = QImage(in.width, in.height, QImage::Format_RGB32);
        if (plate.isNull()) {
            closeInputChannel(1);
            return false;
        }
    }
    // Cyan, magenta, yellow, black: the plate's byte of the packed KCMY value.
    constexpr int SHIFT[PLATE_COUNT] = {16, 8, 0, 24};
    const QByteArrayView view(in.buffer);
    for (int y = 0; y < in.height; ++y) {
        std::array<QRgb*, PLATE_COUNT> lines;
        for (int p = 0; p < PLATE_COUNT; ++p)
            lines[size_t(p)] = reinterpret_cast<QRgb*>(plates[size_t(p)].scanLine(y));
        for (int x = 0; x < in.width; ++x) {
            const quint32 kcmy = quint32(BmfUtil::BmfToKcmy(view, _offset(in, x, y)));
            for (int p = 0; p < PLATE_COUNT; ++p) {
                // The ink amount is moved into the black byte, so each plate shows as grey: cyan
                // 255 becomes 0xFF000000 and paints black, cyan 0 paints white. The shift is done
                // unsigned because values from 128 up would reach the sign bit.
                const qint32 value = qint32((kcmy >> SHIFT[p]) & 0xFFu);
                lines[size_t(p)][x] = opaque(BmfUtil::KcmyToRgb(qint32(quint32(value) << 24)));
            }
        }
    }
    // Releases the pixel buffer before the images are saved. The record keeps its width and height
    // after closing, which the thumbnail step below still needs.
    const bool closed = closeInputChannel(1);
    bool ok = closed;
    for (int p = 0; p < PLATE_COUNT && ok; ++p) {
        // Plates are numbered from 1 in the file names. The loop stops at the first one that
        // cannot be saved.
        const int plate = p + 1;
        ok = ImageUtil::saveImage(_path(i_infSpool->querySeparationJpegFileName(plate)), plates[size_t(p)])
            && ImageUtil::saveSubsamplingImage(_path(i_infSpool->querySeparationThumbnailFileName(plate)),
                                               getThumbnailStep(in.width, in.height), plates[size_t(p)]);
    }
    return ok;
}

// ----- reading -----

bool BmfIo::openInputChannel(int page)
{
    try {
        if (!_isPage(page) || !i_infSpool)
            fail(QStringLiteral("page %1 refused").arg(page));
        // Drops a buffer left from an earlier opening, so reopening a page rereads its file.
        closeInputChannel(page);
        const int width = i_infSpool->queryPreviewScan();
        const int height = i_infSpool->queryPreviewFeed();
        if (width <= 0 || height <= 0 || qint64(width) * height > MAX_PIXELS)
            fail(QStringLiteral("page %1 has no usable preview size").arg(page));
        const qint64 expected = qint64(width) * height * PIXEL;
        auto file = std::make_unique<QFile>(_path(getPpxFileName(page)));
        if (!file->open(QIODevice::ReadOnly))
            fail(QStringLiteral("%1 cannot be read").arg(file->fileName()));
        InPage& in = i_in_a[size_t(page - 1)];
        // Zero filling is skipped because the loop below either fills the whole buffer or the
        // buffer is thrown away.
        in.buffer = QByteArray(qsizetype(expected), Qt::Uninitialized);
        qint64 done = 0;
        // A single read may deliver less than asked for, so it repeats until the buffer is full or
        // the file ends or fails.
        while (done < expected) {
            const qint64 n = file->read(in.buffer.data() + done, expected - done);
            if (n <= 0)
                break;
            done += n;
        }
        // A short file gives false without going through the handler. Bytes beyond the expected
        // size are not read and cause no refusal.
        if (done < expected) {
            in.buffer = QByteArray();
            file->close();
            return false;
        }
        in.width = width;
        in.height = height;
        in.file = std::move(file);
        // Membership in this set is what makes a page count as open, so it is added only once
        // buffer, size and file are all in place.
        i_iPage_s.insert(page);
        return true;
    } catch (...) {
        handle();
        return false;
    }
}

bool BmfIo::closeInputChannel(int page)
{
    // Also guards the index below, as only valid page numbers enter the set. Closing a page that
    // is not open returns false without a message.
    if (!i_iPage_s.contains(page))
        return false;
    InPage& in = i_in_a[size_t(page - 1)];
    in.buffer = QByteArray();
    in.file->close();
    const bool closed = in.file->error() == QFileDevice::NoError;
    if (!closed) {
        // Thrown and caught on the spot so that the failure reaches the handler the same way as
        // the others.
        try {
            fail(QStringLiteral("%1 not closed").arg(in.file->fileName()));
        } catch (...) {
            handle();
        }
        return false;
    }
    in.file.reset();
    i_iPage_s.remove(page);
    return true;
}

bool BmfIo::closeAllInputChannel()
{
    // Works on a copy, since closeInputChannel removes pages from the set during the loop. The
    // first failure ends it and leaves the remaining pages open.
    const QList<int> pages = i_iPage_s.values();
    for (int page : pages) {
        if (!closeInputChannel(page))
            return false;
    }
    return true;
}

BmfIo::InPage& BmfIo::_openPage(int page)
{
    if (!i_iPage_s.contains(page))
        throw std::out_of_range("page " + std::to_string(page) + " is not open for reading");
    return i_in_a[size_t(page - 1)];
}

qsizetype BmfIo::_offset(const InPage& in, int x, int y) const
{
    if (x < 0 || y < 0 || x >= in.width || y >= in.height)
        throw std::out_of_range("pixel outside the page");
    return (qsizetype(y) * in.width + x) * PIXEL;
}

void BmfIo::getPixelInfo(int page, int x, int y, cmn::BOOLEAN& vector, cmn::INTEGER& colorSpace, cmn::INTEGER& kcmy,
                         cmn::INTEGER& rgb, cmn::INTEGER& spotIndex, cmn::STRING& spotName)
{
    const InPage& in = _openPage(page);
    const QByteArrayView view(in.buffer);
    // Both checks, open page and pixel inside it, come before the first output is set, so when
    // either throws the caller's objects are unchanged.
    const qsizetype pos = _offset(in, x, y);
    vector.setboolean(BmfUtil::isVector(view, pos));
    colorSpace.setint(BmfUtil::getColorSpace(view, pos));
    kcmy.setint(BmfUtil::BmfToKcmy(view, pos));
    rgb.setint(BmfUtil::BmfToRgb(view, pos));
    const int spot = BmfUtil::getSpotIndex(view, pos);
    spotIndex.setint(spot);
    spotName.setString(spot > 0 ? _spotName(spot) : QString());
}

void BmfIo::getReplaceInfo(int page, QMap<int, QString>& spotNames, QMap<int, qint32>& spotColors,
                           QSet<qint32>& vectorColors, QSet<qint32>& gradations)
{
    // Calls to this method run one at a time; the other methods do not take this lock, so it does
    // not protect against the page being closed meanwhile.
    QMutexLocker lock(&i_lockReplace);
    const InPage& in = _openPage(page);
    const QByteArrayView view(in.buffer);
    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) {
            const qsizetype pos = _offset(in, x, y);
            const bool vector = BmfUtil::isVector(view, pos);
            const qint32 kcmy = BmfUtil::BmfToKcmy(view, pos);
            const int spot = BmfUtil::getSpotIndex(view, pos);
            if (!cmn::ColorUtil::isReplaceable(vector, BmfUtil::getColorSpace(view, pos), kcmy, spot))
                continue;
            if (vector && spot > 0) {
                // The first pixel met, going row by row from the top, decides the colour recorded
                // for a spot. Entries already in the caller's map are kept too.
                if (!spotNames.contains(spot)) {
                    spotNames.insert(spot, _spotName(spot));
                    spotColors.insert(spot, kcmy);
                }
            } else if (vector) {
                vectorColors.insert(kcmy);
            } else if (spot <= 0) {
                const qint32 gradation = cmn::ColorUtil::getGradationKcmy(kcmy);
                if (gradation != cmn::ColorUtil::GRADATION_NONE)
                    gradations.insert(gradation);
            }
        }
    }
}

QImage BmfIo::getReplacedImage(int page, const QMap<int, qint32>& spotReplaces, const QMap<qint32, qint32>& colorReplaces)
{
    const InPage& in = _openPage(page);
    QImage image = ImageUtil::getImage(_path(i_infSpool->queryJpegFileName(page)));
    if (image.isNull())
        return QImage();
    // The loop below writes 32-bit pixels straight into the scan lines, which a loaded image of
    // another depth would not have room for.
    image = image.convertToFormat(QImage::Format_RGB32);
    const QByteArrayView view(in.buffer);
    // Preview and pixel file may differ in size; only the common area is visited, as _offset
    // throws outside the page.
    const int width = std::min(in.width, image.width());
    const int height = std::min(in.height, image.height());
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const qsizetype pos = _offset(in, x, y);
            const int space = BmfUtil::getColorSpace(view, pos);
            // RGB pixels and those without a device colour space keep the preview's colour.
            if (space == BmfUtil::DEVICE_RGB || space == BmfUtil::DEVICE_SPACE)
                continue;
            const bool vector = BmfUtil::isVector(view, pos);
            const int spot = BmfUtil::getSpotIndex(view, pos);
            const qint32 kcmy = BmfUtil::BmfToKcmy(view, pos);
            // An optional is needed because 0 is a valid replacement, meaning no ink and so white.
            std::optional<qint32> value;
            if (vector && spot > 0) {
                if (spotReplaces.contains(spot))
                    value = spotReplaces.value(spot);
            } else if (vector) {
                // Vector colours and gradation codes are looked up in the same map. The branches
                // mirror getReplaceInfo, so the keys it collects are the ones found here.
                if (colorReplaces.contains(kcmy))
                    value = colorReplaces.value(kcmy);
            } else if (spot <= 0) {
                const qint32 gradation = cmn::ColorUtil::getGradationKcmy(kcmy);
                if (gradation != cmn::ColorUtil::GRADATION_NONE && colorReplaces.contains(gradation))
                    value = colorReplaces.value(gradation);
            }
            if (value)
                line[x] = opaque(BmfUtil::KcmyToRgb(*value));
        }
    }
    return image;
}

} // namespace rip
