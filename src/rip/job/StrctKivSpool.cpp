/*
 * Carries a new job through pre-RIP, analysis and preview inspection by reacting to the start and
 * the finish of each request. The two hooks pick a handler by request kind, and a handler returns
 * false to report that its step failed. The steps share the spool document: pre-RIP gives it a
 * provisional page size, the analysis replaces that with one matching the previews, and the
 * inspection reads its page count. The edit document's scale is derived from it twice, first
 * roughly and then exactly. _endProcess tidies up after any result.
 */
#include "rip/job/StrctKivSpool.h"

#include "cmn/math/DimDouble.h"
#include "rip/dir/JobDir.h"
#include "rip/job/AbMethodRequest.h"
#include "rip/job/IfJobListSink.h"
#include "rip/job/IfPageCountReceiver.h"
#include "rip/job/JobMessages.h"
#include "rip/job/JobSinks.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/SpoolLiteral.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlSpool.h"

#include <QSize>
#include <QStringDecoder>

namespace rip {

StrctKivSpool::StrctKivSpool(int printerNo, const Key& key, std::shared_ptr<JobDir> job)
    : AbSpoolJobStructure(printerNo, key, std::move(job))
{
}

bool StrctKivSpool::_startHook(AbMethodRequest& request)
{
    switch (request.getMethodKind()) {
    case MethodKind::KivPreRip:
        return _startPreRip(request);
    case MethodKind::PsAnalyze:
        return _startPsAnalyze(request);
    case MethodKind::InspectBmf:
        return _startInspectBmf(request);
    // A kind without a case has nothing to prepare and is let through.
    default:
        return true;
    }
}

bool StrctKivSpool::_finishHook(AbMethodRequest& request)
{
    switch (request.getMethodKind()) {
    case MethodKind::KivPreRip:
        return _finishPreRip(request);
    case MethodKind::PsAnalyze:
        return _finishPsAnalyze(request);
    case MethodKind::InspectBmf:
        return _finishInspectBmf(request);
    default:
        return true;
    }
}

bool StrctKivSpool::_startPreRip(AbMethodRequest&)
{
    _showInfo(JobMessages::SPL_START);
    _addJob();
    _changeJobsStatus(JobStatLiteral::IDX_SPOOL_READ);
    return true;
}

bool StrctKivSpool::_startPsAnalyze(AbMethodRequest&)
{
    return true;
}

bool StrctKivSpool::_startInspectBmf(AbMethodRequest& request)
{
    // The cast reaches the request through the page-count interface, so this class need not know
    // the concrete request. An unknown page count is passed as 0; without a spool document
    // setPages is not called.
    if (auto* inspection = dynamic_cast<IfPageCountReceiver*>(&request); inspection && i_infSpool)
        inspection->setPages(i_infSpool->getPages().value_or(0));
    return true;
}

bool StrctKivSpool::_finishPreRip(AbMethodRequest& request)
{
    if (!i_infSpool)
        return false;
    // The analysis, the next step, names the format of most inputs: an unknown one is only
    // warned about once it has run.
    if (!_checkFormat(false))
        return false;
    // A single zero among the four sizes is enough to fail the step. This follows the format test,
    // so a refused format gets the format warning and not the size one.
    if (i_infSpool->queryPaperScan() == 0 || i_infSpool->queryPaperFeed() == 0
        || i_infSpool->queryPreviewScan() == 0 || i_infSpool->queryPreviewFeed() == 0) {
        _showWarning(JobMessages::NO_SIZE);
        return false;
    }
    i_infSpool->setTimePreRIP(request.getTime());

    // A first scale from the preview; the analysis makes it exact.
    _setScaleFromPage();

    // A RIP-separation job of 5 pages, for example, has its count set to 1 here; one that already
    // has a single page passes without the message.
    if (i_idxMethod == MethodLiteral::IDX_RIP_SEP && i_infSpool->queryPages() > 1) {
        i_infSpool->setPages(1);
        _showInfo(JobMessages::REDUCE_PAGE);
    }
    // Comes last, so a failed check above leaves the job at the reading status.
    _changeJobsStatus(JobStatLiteral::IDX_SPOOL_JPEG);
    return true;
}

bool StrctKivSpool::_checkFormat(bool analysed)
{
    const qint32 format = i_infSpool->queryFormat();
    if (format == SpoolLiteral::FORM_HPGL || format == SpoolLiteral::FORM_VXL) {
        _showWarning(JobMessages::FORMAT);
        return false;
    }
    // Format 0 returns true in both calls: silently after the pre-RIP, with a warning after the
    // analysis.
    if (format == 0 && analysed)
        _showWarning(JobMessages::FORMAT);
    return true;
}

// Scale is page size in mm times the ratio in percent, with 100 used when no ratio is stored. A
// 210 x 297 mm page turned by 90 degrees at 50 percent becomes 297 x 210, then 148.5 x 105.
void StrctKivSpool::_setScaleFromPage()
{
    if (!i_prmEdit || !i_infSpool)
        return;
    const XmlEdit::DimRef ratio = i_prmEdit->getScaleRatio();
    const double ratioWidth = ratio ? ratio->getWidth() : 100.0;
    const double ratioHeight = ratio ? ratio->getHeight() : 100.0;
    double scan = i_infSpool->queryPaperScanMm();
    double feed = i_infSpool->queryPaperFeedMm();
    // The swap comes before the ratio, so the width ratio applies to the width of the turned page.
    if (i_prmEdit->queryRotate() % 180 != 0)
        std::swap(scan, feed);
    i_prmEdit->setScale(std::make_shared<cmn::DimDouble>(scan * ratioWidth / 100.0, feed * ratioHeight / 100.0));
}

void StrctKivSpool::_fitPageToPreview()
{
    // The old values are read before the first setter, as the setters replace the resolutions and
    // page size they describe. Example: 7200 dots at 720 dpi are 10 inches; a preview of 1000 dots
    // then gives 100 dpi and a page of 1000 dots, still 10 inches.
    XmlSpool& spool = *i_infSpool;
    const double scanDpi = spool.queryScanResolution();
    const double feedDpi = spool.queryFeedResolution();
    const qint32 paperScan = spool.queryPaperScan();
    const qint32 paperFeed = spool.queryPaperFeed();
    const qint32 previewScan = spool.queryPreviewScan();
    const qint32 previewFeed = spool.queryPreviewFeed();
    // Without a page from the analysis the pre-RIP's own resolutions stand.
    if (!(scanDpi > 0.0) || !(feedDpi > 0.0) || paperScan <= 1 || paperFeed <= 1 || previewScan <= 0 || previewFeed <= 0)
        return;
    const double inchScan = paperScan / scanDpi;
    const double inchFeed = paperFeed / feedDpi;
    spool.setScanDpi(previewScan / inchScan);
    spool.setFeedDpi(previewFeed / inchFeed);
    spool.setPaperSize(QSize(previewScan, previewFeed));
}

void StrctKivSpool::_keepDscTexts()
{
    XmlSpool& spool = *i_infSpool;
    const auto text = [](const QByteArray& bytes) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(bytes);
        // The error state is known once decode has run. Bytes that are not valid UTF-8 are read as
        // Latin-1, which maps every byte: a lone 0xE9 becomes é.
        return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
    };
    const QByteArray title = spool.getDscTitleBytes();
    // A text that is already present wins over the reported bytes.
    if (!title.isEmpty() && spool.getDscTitle().isEmpty())
        spool.setDscTitle(text(title));
    const QByteArray creator = spool.getDscCreaterBytes();
    if (!creator.isEmpty() && spool.getDscCreater().isEmpty())
        spool.setDscCreater(text(creator));
}

bool StrctKivSpool::_finishPsAnalyze(AbMethodRequest& request)
{
    // Unlike the pre-RIP's finish, a missing spool document does not fail this step; the work on
    // it is skipped.
    if (i_infSpool && !_checkFormat(true))
        return false;
    if (i_infSpool) {
        // The order matters: the scale is computed from the page size that the fit has just
        // settled, and the job list is told after both.
        _fitPageToPreview();
        _setScaleFromPage();
        _keepDscTexts();
    }
    if (const std::shared_ptr<JobDir> job = getJobDir())
        JobSinks::getJobListSink()->changeDocumentInfo(*job);
    if (i_infSpool)
        i_infSpool->setTimeAnalyze(request.getTime());
    return true;
}

bool StrctKivSpool::_finishInspectBmf(AbMethodRequest& request)
{
    if (const std::shared_ptr<JobDir> job = getJobDir())
        JobSinks::getJobListSink()->changeThumbnail(*job);
    if (i_infSpool)
        i_infSpool->setTimeJpeg(request.getTime());
    return true;
}

void StrctKivSpool::_endProcess(int result, AbMethodRequest&)
{
    // These two run for every result, and before _deleteJob may remove the job itself.
    _delete0byteFile();
    _removeJob();
    if (result == JOB_SUCCESS) {
        _showInfo(JobMessages::SPL_FINISH);
        _disposeJob();
        return;
    }
    // Any result other than success or cancel is shown as a spool error; both cases then share the
    // optional deletion.
    _showInfo(result == JOB_CANCEL ? JobMessages::CANCELED : JobMessages::SPL_ERR);
    if (_isDeleteOnSpoolError())
        _deleteJob();
}

} // namespace rip
