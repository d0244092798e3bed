#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QFile;

namespace cmn {
class BOOLEAN;
class INTEGER;
class STRING;
}

namespace rip {

class JobDir;
class PropSpotInput;
class XmlSpool;

// The program's side of the raster-preview inspection of a job, and the reader of its page
// pixel files.
//
// Writing (the inspection library, on one thread): per page openOutputChannel, then
// notifyPreviewData for every run of pixels, then closeOutputChannel. Each page's pixels go
// to "page{0,number,###000}.ppx" (page - 1) of the job folder: width x height pixels of 6 bytes,
// rows from the top, no header; a run is written at its own place, (y x width + x) x 6, so the
// file holds every pixel where the readers look for it whatever order the runs come in. Closing
// a page saves its composite preview (colour and application separation jobs), its thumbnail
// (every max(1, longer side / 160)-th pixel) and, for RIP separation jobs, the four plate
// previews of page 1, and merges the colour spaces seen into the spool document. A RIP
// separation job with RGB content fails with "EJ1_JOB005_SPL_RGB_RIP_SEP".
//
// Everything the library hands over is checked: a page outside 1 to the page count, a run
// outside its row or longer than its data, a size whose pixel file would not fit are refused
// (false) and nothing is written for them.
//
// Reading (the colour-replacement and cut editors): openInputChannel holds a page's whole file
// in memory (width x height x 6 bytes, from the spool document's preview size; a shorter file
// is refused); getPixelInfo, getReplaceInfo and getReplacedImage work on an open page;
// closeInputChannel and closeAllInputChannel release it.
class BmfIo final {
public:
    static constexpr const char* PPX_FILE_NAME = "page{0,number,###000}.ppx";
    static constexpr const char* MSG_RGB_RIP_SEP = "EJ1_JOB005_SPL_RGB_RIP_SEP";
    // The thumbnail's longer side is about this many pixels.
    static constexpr int THUMBNAIL_SIDE = 160;
    static constexpr int PLATE_COUNT = 4;
    // Colour-space flags, in the spool document's order.
    enum Flag { RGB_VECTOR, RGB_RASTER, CMYK_VECTOR, CMYK_RASTER, GRAY_VECTOR, GRAY_RASTER, FLAG_COUNT };

    // Takes the job's spool document, its page count and its spot table; the job must outlive
    // the object.
    explicit BmfIo(JobDir& job);
    ~BmfIo();
    BmfIo(const BmfIo&) = delete;
    BmfIo& operator=(const BmfIo&) = delete;

    bool closeAllInputChannel();
    bool closeInputChannel(int page);
    bool closeOutputChannel(int page);
    // A fresh spot table over the job folder (the file is read, or written empty).
    bool createSpotInfo();
    // One pixel of an open page: vector, colour space (4, 3, 1 or 15), packed KCMY, packed RGB,
    // spot index and the spot colour's name (null for index 0). A page that is not open or a
    // pixel outside the page throws std::out_of_range.
    void getPixelInfo(int page, int x, int y, cmn::BOOLEAN& vector, cmn::INTEGER& colorSpace, cmn::INTEGER& kcmy,
                      cmn::INTEGER& rgb, cmn::INTEGER& spotIndex, cmn::STRING& spotName);
    static QString getPpxFileName(int page);
    // The replaceable colours of an open page, added to the caller's maps and sets: spot index
    // to name and to the first pixel's packed KCMY (vector pixels with a spot), vector colours
    // without spot, gradation codes of raster pixels without spot.
    void getReplaceInfo(int page, QMap<int, QString>& spotNames, QMap<int, qint32>& spotColors,
                        QSet<qint32>& vectorColors, QSet<qint32>& gradations);
    // The page's composite preview repainted with the replacements (packed KCMY values by spot
    // index and by colour or gradation code); a null image when the preview is missing.
    QImage getReplacedImage(int page, const QMap<int, qint32>& spotReplaces, const QMap<qint32, qint32>& colorReplaces);
    // A run of count pixels of row y from column x; the pixel of column x + i lies at 6 x (x + i)
    // in data.
    bool notifyPreviewData(int page, int x, int y, int count, const QByteArray& data);
    void notifySpotData(int index, const QString& name);
    bool openInputChannel(int page);
    bool openOutputChannel(int page, int width, int height);
    bool saveSpotInfo();

    // max(1, max(width, height) / 160).
    static int getThumbnailStep(int width, int height);

private:
    struct OutPage {
        std::unique_ptr<QFile> file;
        int width = 0;
        int height = 0;
        QImage composite;
        std::array<bool, FLAG_COUNT> flags{};
    };
    struct InPage {
        std::unique_ptr<QFile> file;
        QByteArray buffer;
        int width = 0;
        int height = 0;
    };

    bool _isPage(int page) const;
    // The name the job's spot-colour file gives a spot index; empty without one.
    QString _spotName(int index) const;
    QString _path(const QString& fileName) const;
    InPage& _openPage(int page);
    qsizetype _offset(const InPage& in, int x, int y) const;
    bool _savePlatePreviews();
    void _mergeFlags(const OutPage& out);
    bool _isRgbInSpool() const;

    JobDir& i_dirJob;
    std::shared_ptr<XmlSpool> i_infSpool;
    int i_nPages = 0;
    std::vector<OutPage> i_out_a;
    std::vector<InPage> i_in_a;
    QSet<int> i_iPage_s;
    std::shared_ptr<PropSpotInput> i_propSpot;
    QMutex i_lockReplace;
};

} // namespace rip
