/*
 * Decides whether the RIP data of a layout can supply the special colour and clear ink that its
 * jobs compose. _passesPrintPlates is the entry: it sends a tiled job to the test per tile and
 * everything else to the test per placed job. Both read the composition flags from the edit
 * document, look for data files on a flatbed, and then compare the plates of the RIP document with
 * the special ink set. The file test comes first because it needs no plates; a job or tile must
 * pass both.
 */
#include "rip/main/command/AbCmdJobPrn.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/io/PrefixExtensionFilenameFilter.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/util/NameItem.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/InkLiteral.h"
#include "rip/main/command/JobRun.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

namespace rip {

namespace {

constexpr const char* MSG_INVALID_RIPPED = "EJ1_JOB429_INVALID_RIPPED_DATA";
// The RIP data of a page, and of a tile, begin with these names.
constexpr const char* PAGE_DATA_PREFIX = "{0}_{1,number,###000}";
constexpr const char* TILE_DATA_PREFIX = "{0}_{1,number,##00}_{2,number,##00}";

using Inks = QList<std::shared_ptr<cmn::NameItem>>;

// An ink without a code is never a clear ink, so code that sorts inks by this test must drop those
// without a code first, as hasPlates does.
bool isClearInk(const cmn::NameItem& ink)
{
    const std::optional<qint32> code = ink.getCode();
    return code && (*code == InkLiteral::CLEAR || *code == InkLiteral::CLEAR2);
}

// The inks of the layout's special ink set; none when it prints no special colours.
Inks specialInks(const XmlPrint& print)
{
    // A missing colour set counts as 0. The list is then empty, and hasPlates can find nothing for
    // a job that composes.
    return print.getSpecialColorset().value_or(0) == 0 ? Inks() : print.getSpecialInksetColorCodes();
}

// The job folder holds RIP data whose name begins with the prefix.
bool hasData(const JobDir& job, const QString& prefix)
{
    const std::optional<QStringList> names = FileOperation::getFilteredList(
        job.getDir(), cmn::PrefixExtensionFilenameFilter(prefix, XmlRip::getBinExtension()),
        SimpleExceptionHandler::getInstance());
    // No list at all is treated like an empty one: the data is not there.
    return names && !names->isEmpty();
}

// The RIP document's plates print a special colour and a clear ink of the set when the job
// composes them.
bool hasPlates(const XmlRip* rip, const Inks& inks, bool sp, bool cl)
{
    // Both flags gather over all pages, so a special colour on one page and a clear ink on another
    // together satisfy a job that needs both.
    bool special = false;
    bool clear = false;
    if (const XmlRip::PageMapRef pages = rip ? rip->getPrintPlate() : nullptr) {
        for (const XmlRip::PlateMapRef& plates : *pages) {
            if (!plates)
                continue;
            for (const std::shared_ptr<cmn::NameItem>& ink : inks) {
                const std::optional<qint32> code = ink ? ink->getCode() : std::nullopt;
                // A plate missing from the map reads as not printed, and an ink without a code
                // cannot be looked up.
                if (!code || !plates->value(*code, false))
                    continue;
                (isClearInk(*ink) ? clear : special) = true;
                if (special && clear)
                    break;
            }
            if (special && clear)
                break;
        }
    }
    // Only what the job composes is demanded. With sp set and cl not, a lone clear plate leaves
    // special false and the test fails; a lone special plate passes. With neither set the answer
    // is true even for a null document.
    return !(sp && !special) && !(cl && !clear);
}

struct Composition
{
    bool sp = false;
    bool cl = false;
    bool any() const { return sp || cl; }
    // Meaningful only when any() holds: one kind of composition makes 2 pages, both kinds make 3.
    // With neither set it would still answer 2.
    int pages() const { return sp && cl ? 3 : 2; }
};

Composition compositionOf(JobDir& job)
{
    // The lines below use the document untested, so they rely on abnormalReturn not coming back.
    const std::shared_ptr<XmlEdit> edit = job.getEditParam();
    if (!edit)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no edit document in %1").arg(job.getSubDir()));
    return {edit->getSpecialColorComposition().value_or(false), edit->getClearComposition().value_or(false)};
}

} // namespace

bool AbCmdJobPrn::_checkPrintPlate(int printerNo, AbEditableDirControler& store, const XmlLayout& layout,
                                   const XmlPrint& print)
{
    const std::shared_ptr<AbPropModel> model = SelectionWalk::getModel(printerNo);
    if (!SelectionWalk::isSpecialColorCapable(model.get()))
        return true;
    const Inks inks = specialInks(print);
    bool result = true;
    QListIterator<PositionJob> it = layout.queryJobIterator();
    while (it.hasNext()) {
        const QString key = it.next().getSubDir();
        const std::shared_ptr<JobDir> job = store.getJobDir(key);
        if (!job)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job folder %1").arg(key));
        const Composition c = compositionOf(*job);
        // A job without composition needs no plates, so its RIP data is not even looked for.
        if (!c.any())
            continue;
        // A job without its RIP document has no plates either.
        const std::shared_ptr<XmlRip> rip = job->isExistRipInfo() ? job->getRipInfo() : nullptr;
        bool valid = rip != nullptr;
        // Pages count from 1, and the first one without data ends the loop. A flatbed job with
        // both compositions needs data for pages 1, 2 and 3; other models go straight to the
        // plates.
        if (valid && model->isFlat()) {
            for (int page = 1; valid && page <= c.pages(); ++page)
                valid = hasData(*job, cmn::MessageFormat::format(QString::fromLatin1(PAGE_DATA_PREFIX),
                                                                 rip->getBinaryFileBaseName(), page));
        }
        if (valid)
            valid = hasPlates(rip.get(), inks, c.sp, c.cl);
        if (!valid) {
            JobRun::warn(MSG_INVALID_RIPPED, job->getInputFileName());
            result = false;
        }
    }
    return result;
}

bool AbCmdJobPrn::_checkTilePrintPlate(int printerNo, const XmlLayout&, const XmlPrint& print, JobDir& job)
{
    const std::shared_ptr<AbPropModel> model = SelectionWalk::getModel(printerNo);
    // The capability test comes before the edit document is read, so on other models a missing
    // document cannot fail the job here.
    if (!SelectionWalk::isSpecialColorCapable(model.get()))
        return true;
    const Composition c = compositionOf(job);
    if (!c.any())
        return true;
    const Inks inks = specialInks(print);
    // compositionOf has already insisted on an edit document, so it is not tested again.
    const std::shared_ptr<XmlEdit> edit = job.getEditParam();
    const XmlEdit::TileListRef tiles = edit->getTilePrintTile();
    if (!tiles)
        return true;
    for (const QPoint& tile : *tiles) {
        // The file name carries x before y, the same order in which the tile's RIP document is
        // asked for below.
        bool valid = !model->isFlat()
            || hasData(job, cmn::MessageFormat::format(QString::fromLatin1(TILE_DATA_PREFIX), XmlRip::getTilePrefix(),
                                                       tile.x(), tile.y()));
        if (valid) {
            const std::shared_ptr<XmlRip> rip =
                job.isExistTileInfo(tile.x(), tile.y()) ? job.getTileInfo(tile.x(), tile.y()) : nullptr;
            // A tile without its RIP document passes null here. As the job composes something at
            // this point, hasPlates then answers false.
            valid = hasPlates(rip.get(), inks, c.sp, c.cl);
        }
        if (!valid) {
            JobRun::warn(MSG_INVALID_RIPPED, job.getInputFileName());
            return false;
        }
    }
    return true;
}

bool AbCmdJobPrn::_passesPrintPlates(RunJob& j)
{
    JobRun::trace("PrintPlate");
    try {
        // The store is required before the choice is made, so its absence fails a tiled job too,
        // although the tile test does not use it.
        AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
        if (!store)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layouts for the method"));
        return JobRun::isTiled(j) ? _checkTilePrintPlate(j.printerNo, *j.layoutDoc, *j.print, *j.job)
                                  : _checkPrintPlate(j.printerNo, *store, *j.layoutDoc, *j.print);
    } catch (...) {
        // A failure gives the same answer as missing plates, so the caller needs no handling of
        // its own.
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
}

} // namespace rip
