/*
 * Holds what the editor needs of one job: its folder, its spool, RIP and edit documents, and its
 * preview images. The constructor either clones the documents and loads the images or shares the
 * folder's documents and loads none. The position is not stored here but looked up in the layout
 * each time. Page counts, print pages and image loading all depend on the controller's current
 * method, asked anew at each call.
 */
#include "rip/editor/EditJobStructure.h"

#include "rip/dir/JobDir.h"
#include "rip/editor/EditorControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/image/ImageUtil.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"

#include <QDir>

#include <stdexcept>

namespace rip {

namespace {

// The separation plates a RIP-separation job shows and prints: cyan, magenta, yellow, black.
constexpr int SEPARATION_PLATES = 4;

// Null stays null, so an absent document needs no check by the caller.
template <class T>
std::shared_ptr<T> cloneOf(const std::shared_ptr<T>& doc)
{
    return doc ? std::dynamic_pointer_cast<T>(doc->clone()) : nullptr;
}

} // namespace

EditJobStructure::EditJobStructure(const XmlPrint& print, XmlLayout& layout, const std::shared_ptr<JobDir>& job)
    : EditJobStructure(print, layout, job, true)
{
}

// With copies, edits to the documents stay apart from those the job folder holds; without, both
// work on the same objects. The layout is kept as a plain pointer and must outlive this record.
EditJobStructure::EditJobStructure(const XmlPrint&, XmlLayout& layout, const std::shared_ptr<JobDir>& job,
                                   bool copies)
    : i_prmLayout(&layout)
{
    if (!job)
        throw std::invalid_argument("an edited job needs its job folder");
    i_sJobDir = job->getDir();
    i_sJobSubDir = job->getSubDir();
    // Checked up front because getPositionJob later looks the job up by this sub folder.
    if (layout.getJobIndex(i_sJobSubDir) < 0)
        throw std::invalid_argument("the layout does not hold the job");
    i_sInputFileName = job->getInputFileName();
    const std::shared_ptr<XmlRip> rip = job->isExistRipInfo() ? job->getRipInfo() : nullptr;
    if (copies) {
        i_infSpool = cloneOf(job->getSpoolInfo());
        i_infRip = cloneOf(rip);
        i_prmEdit = cloneOf(job->getEditParam());
        _loadImages();
    } else {
        i_infSpool = job->getSpoolInfo();
        i_infRip = rip;
        i_prmEdit = job->getEditParam();
    }
}

qint32 EditJobStructure::_getMethod()
{
    return EditorControler::getInstance().getMethod();
}

PositionJob& EditJobStructure::getPositionJob() const
{
    return i_prmLayout->getPosition(i_sJobSubDir);
}

void EditJobStructure::_loadImages()
{
    // Created before the spool check, so a job without spool data has empty lists, while null
    // lists mean that images were not loaded.
    i_imgJob_a = std::make_shared<QList<QImage>>();
    i_imgThmb_a = std::make_shared<QList<QImage>>();
    if (!i_infSpool)
        return;
    const QDir folder(i_sJobDir);
    const qint32 method = _getMethod();
    if (method == MethodLiteral::IDX_COLOR || method == MethodLiteral::IDX_APP_SEP) {
        // Pages count from 1 in the file names but land in the lists from index 0; both lists grow
        // together, so one index fits preview and thumbnail.
        for (int page = 1; page <= getPages(); ++page) {
            i_imgJob_a->append(ImageUtil::getImage(folder.filePath(i_infSpool->queryJpegFileName(page))));
            i_imgThmb_a->append(ImageUtil::getImage(folder.filePath(i_infSpool->queryThumbnailFileName(page))));
        }
    } else if (method == MethodLiteral::IDX_RIP_SEP) {
        // Pages beyond the four plates are not loaded, and fewer pages give fewer images.
        const int plates = std::min(getPages(), SEPARATION_PLATES);
        for (int page = 1; page <= plates; ++page) {
            i_imgJob_a->append(ImageUtil::getImage(folder.filePath(i_infSpool->querySeparationJpegFileName(page))));
            i_imgThmb_a->append(
                ImageUtil::getImage(folder.filePath(i_infSpool->querySeparationThumbnailFileName(page))));
        }
    }
}

EditJobStructure::Images EditJobStructure::getThumbnailImages() const
{
    return i_imgThmb_a;
}

EditJobStructure::Images EditJobStructure::getJobImages() const
{
    return i_imgJob_a;
}

// Built on the first call and kept for later ones. A failure is handed to the exception handler
// and answered with null; as nothing is kept then, the next call tries again.
EditJobStructure::Images EditJobStructure::getNegativeImages()
{
    if (i_imgNegative_a)
        return i_imgNegative_a;
    try {
        if (!i_imgJob_a)
            throw std::logic_error("the job has no preview images");
        auto negatives = std::make_shared<QList<QImage>>();
        for (const QImage& image : *i_imgJob_a) {
            // A deep copy, so inverting leaves the preview image as it is.
            QImage negative = image.copy();
            // Every colour band through the same table 255 - v; the alpha band is kept.
            negative.invertPixels(QImage::InvertRgb);
            negatives->append(std::move(negative));
        }
        // Stored only once the list is complete, so a failure midway leaves no partial list
        // behind.
        i_imgNegative_a = std::move(negatives);
    } catch (...) {
        i_imgNegative_a.reset();
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    return i_imgNegative_a;
}

// Without spool data the count is 0 for the known methods; an unknown method counts as one page.
int EditJobStructure::getPages() const
{
    switch (_getMethod()) {
    case MethodLiteral::IDX_COLOR:
    case MethodLiteral::IDX_APP_SEP:
        return i_infSpool ? i_infSpool->getPages().value_or(0) : 0;
    case MethodLiteral::IDX_RIP_SEP:
        return i_infSpool ? i_infSpool->getRipSepPages() : 0;
    default:
        return 1;
    }
}

QList<qint32> EditJobStructure::getPrintPages(const XmlPrint& print) const
{
    switch (_getMethod()) {
    case MethodLiteral::IDX_COLOR:
    case MethodLiteral::IDX_APP_SEP: {
        // Pages come from the RIP information here, so a job without it, or without a page list,
        // prints none.
        const XmlRip::Pages pages = i_infRip ? i_infRip->getPages() : nullptr;
        return pages ? *pages : QList<qint32>();
    }
    case MethodLiteral::IDX_RIP_SEP: {
        // The order fixes the plate numbers: entry 0 is plate 1. With four pages and only cyan and
        // yellow switched on, the result is 1, 3; an unset switch counts as off.
        const std::optional<bool> on[SEPARATION_PLATES] = {print.getRipSepPrintCyan(), print.getRipSepPrintMagenta(),
                                                           print.getRipSepPrintYellow(), print.getRipSepPrintBlack()};
        QList<qint32> pages;
        const int plates = std::min(getPages(), SEPARATION_PLATES);
        for (int plate = 1; plate <= plates; ++plate) {
            if (on[plate - 1].value_or(false))
                pages.append(plate);
        }
        return pages;
    }
    default:
        return {};
    }
}

// Releases this record's hold on the pixel data; repeated calls do nothing.
void EditJobStructure::cleanup()
{
    if (i_bCleaned)
        return;
    for (const Images& images : {i_imgJob_a, i_imgThmb_a, i_imgNegative_a}) {
        if (images) {
            // The images are emptied in place, so anyone holding one of these shared lists sees
            // null images too, while the list keeps its length.
            for (QImage& image : *images)
                image = QImage();
        }
    }
    i_bCleaned = true;
}

} // namespace rip
