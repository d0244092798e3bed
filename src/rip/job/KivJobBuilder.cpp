/*
 * Turns a job command into a structure filled with the requests that carry it out, each given the
 * request it has to wait for, if there is one. A build finds the pages, panel, jobs or tiles on
 * the layout, takes the printer number, gets an output port when something is printed or cut, and
 * then adds the requests in order. Commands of the same shape share a helper and differ in
 * structure type, request type, plate or flag. The requests are not queued here; the caller does
 * that with the returned structure. A null result means that no port was given or that there is
 * nothing to do.
 */
#include "rip/job/KivJobBuilder.h"

#include "rip/dir/ClDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dll/CommandCut.h"
#include "rip/dll/CommandPrint.h"
#include "rip/dll/KivRip.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/job/CutRequests.h"
#include "rip/job/KivRipRequests.h"
#include "rip/job/PrintRequests.h"
#include "rip/job/CommandStructures.h"
#include "rip/job/SpoolRequests.h"
#include "rip/job/StrctKivSpool.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/LocationPanel.h"
#include "rip/properties/LocationSpecials.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/LocationWhites.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

#include <QMutex>

namespace rip {

namespace {

// Guards the creation and deletion of the single builder, not the builds themselves.
QMutex c_lockInstance;
KivJobBuilder* c_snglThis = nullptr;

using Request = std::shared_ptr<AbMethodRequest>;

// Appends the request and answers it (the next one's predecessor).
Request add(AbJobStructure& structure, Request request)
{
    // The order of these calls is the order in which the structure receives its requests, so a
    // predecessor has to be added before the request that waits for it.
    structure.addMethod(request);
    return request;
}

// The plates a RIP writes into the job's RIP document before the request is made.
void writePages(JobDir& job, const QList<qint32>& pages)
{
    // A job without a RIP document is left as it is. The list is copied into a new shared one, so
    // the document does not share the caller's list.
    if (const std::shared_ptr<XmlRip> rip = job.getRipInfo())
        rip->setPages(std::make_shared<QList<qint32>>(pages));
}

// Both white plate pages are fixed; unlike the special-colour pages they do not depend on the
// settings of the layout or its jobs.
const QList<qint32> WHITE_PAGES{1, 2};

} // namespace

KivJobBuilder::KivJobBuilder()
{
    // Fetched once, when the builder is made, so the model controller has to be available before
    // the first getInstance call.
    i_ctlrModel = Controlers::getModelControler();
}

KivJobBuilder& KivJobBuilder::getInstance()
{
    // The check and the creation happen under one lock, so threads that arrive together for the
    // first time still get the same builder.
    QMutexLocker guard(&c_lockInstance);
    if (!c_snglThis)
        c_snglThis = new KivJobBuilder();
    return *c_snglThis;
}

void KivJobBuilder::disposeInstance()
{
    // Repeated calls do no harm, since deleting null does nothing, and a later getInstance makes a
    // new builder. References handed out before are dead after this, so no build may still be
    // running.
    QMutexLocker guard(&c_lockInstance);
    delete c_snglThis;
    c_snglThis = nullptr;
}

// --- the spool chain

AbJobBuilder::Structure KivJobBuilder::buildSpool(int printerNo, const Job& job, const Key& key)
{
    const int n = printerNo;
    // Pre-RIP, analysis and inspection form one chain in which each step waits for the one before.
    // This is the only build that passes true as the third argument of _newKivRip. No port is
    // needed because nothing is sent to the printer.
    auto s = std::make_shared<StrctKivSpool>(n, key, job);
    Request prev = add(*s, std::make_shared<ReqKivPreRip>(n, s, nullptr, _newKivRip(*job, n, true), job));
    prev = add(*s, std::make_shared<ReqPsAnalyze>(n, s, prev, _newPsAnalyze(*job), job));
    add(*s, std::make_shared<ReqInspectBmf>(n, s, prev, _newBmfAccess(*job), job));
    return s;
}

// --- colour pages

template <class Strct>
AbJobBuilder::Structure KivJobBuilder::_colorPages(const Layout& layout, int copies, const Key& key, qint32 cutMode,
                                                   bool prints, bool cuts)
{
    // The command names no job, so the job and its printer number are taken from the pages placed
    // on the layout.
    const auto pages = located(layout->createLocationPages());
    const std::shared_ptr<JobDir> job = pages->getJobDir();
    const int n = job->getPrinterNo();
    // The prints' port first, then the cuts'.
    std::shared_ptr<AbPropOutPort> printPort;
    // Each port is asked for only when its kind of request will be made, since the flag is tested
    // first. Both are settled before the structure exists, so a missing port ends the build with
    // nothing half made.
    std::shared_ptr<AbPropOutPort> cutPort;
    if (prints && !(printPort = _getJobPort(n)))
        return nullptr;
    if (cuts && !(cutPort = _getJobPort(n)))
        return nullptr;
    auto s = std::make_shared<Strct>(n, key, layout);
    const auto cut = std::make_shared<CutInfo>(job, pages, cutMode);
    // The RIP request is added for every command that comes through here, including
    // buildColorPagesPrint_Cut and buildColorPagesCutOnly, whose names do not mention a RIP. It
    // has no predecessor and heads the chain.
    Request prev =
        add(*s, std::make_shared<ReqKivColorRip>(n, s, nullptr, _newKivRip(*job, n), layout, job, pages, cut));
    // One unbroken chain through all copies. With 2 copies, prints and cuts it runs: RIP, print 1,
    // cut 1, print 2, cut 2. A copy is therefore cut before the next one is printed. With cuts
    // only, the same count gives RIP, cut 1, cut 2.
    for (int k = 1; k <= copies; ++k) {
        if (prints)
            prev = add(*s, std::make_shared<ReqColorPagesPrint>(n, s, prev, _newCommandPrint(*layout, n), layout,
                                                                pages, cut, printPort, k, copies));
        if (cuts)
            prev = add(*s, std::make_shared<ReqColorPagesCut>(n, s, prev, _newCommandCut(*layout, n), layout, pages,
                                                              cut, cutPort, k, copies));
    }
    return s;
}

// The colour-page builds: structure; cut mode, prints, cuts.
AbJobBuilder::Structure KivJobBuilder::buildColorPagesRIP_Print(const Layout& l, int c, const Key& k) { return _colorPages<StrctKivColorPagesRIP_Print>(l, c, k, 0, true, false); }
// Cut mode 1 goes with a RIP, print and cut in one command; the two builds below pass 2, and the
// plain print above passes 0. The mode reaches the requests only through the CutInfo they share.
AbJobBuilder::Structure KivJobBuilder::buildColorPagesRIP_Print_Cut(const Layout& l, int c, const Key& k) { return _colorPages<StrctKivColorPagesRIP_Print_Cut>(l, c, k, 1, true, true); }
AbJobBuilder::Structure KivJobBuilder::buildColorPagesPrint_Cut(const Layout& l, int c, const Key& k) { return _colorPages<StrctKivColorPagesPrint_Cut>(l, c, k, 2, true, true); }
// With prints off no print port is asked for, so this command depends on the cut port alone.
AbJobBuilder::Structure KivJobBuilder::buildColorPagesCutOnly(const Layout& l, int c, const Key& k) { return _colorPages<StrctKivColorPagesCutOnly>(l, c, k, 2, false, true); }

// Used where one request both RIPs and prints. The RIP is therefore repeated for each copy, in
// contrast to _colorPages, which RIPs once and then prints the copies.
template <class Strct>
AbJobBuilder::Structure KivJobBuilder::_colorRipAndPrint(const Job& job, const Layout& layout, int copies,
                                                         const Key& key, bool cuts)
{
    const int n = job->getPrinterNo();
    const auto pages = located(layout->createLocationPages());
    // The print port is needed in every case here, the cut port only when the command cuts. Either
    // one missing ends the build before a structure is made.
    std::shared_ptr<AbPropOutPort> printPort = _getJobPort(n);
    if (!printPort)
        return nullptr;
    std::shared_ptr<AbPropOutPort> cutPort;
    if (cuts && !(cutPort = _getJobPort(n)))
        return nullptr;
    auto s = std::make_shared<Strct>(n, key, layout);
    // The cut mode follows the flag: 1 when cut requests are added, otherwise 0.
    const auto cut = std::make_shared<CutInfo>(job, pages, cuts ? 1 : 0);
    Request prev;
    // For 2 copies with cuts the chain is: RIP and print, cut 1, RIP and print, cut 2. The first
    // request gets a null predecessor. The count has to be at least 1, because all requests come
    // from this loop and a structure without requests would not end.
    for (int k = 1; k <= copies; ++k) {
        prev = add(*s, std::make_shared<ReqKivColorRipPrint>(n, s, prev, _newKivRip(*job, n), layout, job, pages, cut,
                                                             printPort));
        if (cuts)
            prev = add(*s, std::make_shared<ReqColorPagesCut>(n, s, prev, _newCommandCut(*layout, n), layout, pages,
                                                              cut, cutPort, k, copies));
    }
    return s;
}

// RIP and print at once: structure; cuts.
AbJobBuilder::Structure KivJobBuilder::buildColorRIPnPrint(const Job& j, const Layout& l, int c, const Key& k) { return _colorRipAndPrint<StrctKivColorRIPnPrint>(j, l, c, k, false); }
AbJobBuilder::Structure KivJobBuilder::buildColorRIPnPrint_Cut(const Job& j, const Layout& l, int c, const Key& k) { return _colorRipAndPrint<StrctKivColorRIPnPrint_Cut>(j, l, c, k, true); }

AbJobBuilder::Structure KivJobBuilder::buildColorRipOnly(const Job& job, const Layout& layout, const Key& key)
{
    // The pages of the job at its own place on the layout; a job that is not placed there has
    // no pages to RIP.
    const std::shared_ptr<XmlLayout> lay = layout->getLayoutParam();
    // A layout without a layout document counts as one on which the job is not placed: both cases
    // give a negative index and end the build.
    const int index = lay ? lay->getJobIndex(job->getSubDir()) : -1;
    if (index < 0)
        return nullptr;
    const int n = job->getPrinterNo();
    auto s = std::make_shared<StrctKivColorRipOnly>(n, key, job, layout);
    // The index picks this job's own pages. On a layout with several jobs the call without an
    // index, as in the other page builds, would not say which job is meant.
    const auto pages = located(layout->createLocationPages(index));
    const auto cut = std::make_shared<CutInfo>(job, pages, 0);
    add(*s, std::make_shared<ReqKivColorRip>(n, s, nullptr, _newKivRip(*job, n), layout, job, pages, cut));
    return s;
}

// --- separations

template <class Strct, class Rip, class Print>
AbJobBuilder::Structure KivJobBuilder::_pagesRipPrint(const Layout& layout, int copies, const Key& key)
{
    // The separation builds use the same pattern as the colour pages but make no CutInfo; their
    // RIP and print requests are not given one.
    const auto pages = located(layout->createLocationPages());
    const std::shared_ptr<JobDir> job = pages->getJobDir();
    const int n = job->getPrinterNo();
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    auto s = std::make_shared<Strct>(n, key, layout);
    Request prev = add(*s, std::make_shared<Rip>(n, s, nullptr, _newKivRip(*job, n), layout, job, pages));
    // Print 1 waits for the RIP and each further print for the one before it, so 3 copies give
    // four requests in a row.
    for (int k = 1; k <= copies; ++k)
        prev = add(*s, std::make_shared<Print>(n, s, prev, _newCommandPrint(*layout, n), layout, pages, port, k,
                                               copies));
    return s;
}

// Only the RIP data is produced, so there is no copy count and no port, and the build does not
// fail when the printer has none. The structure is also given the job, which the print builds
// leave out.
template <class Strct, class Rip>
AbJobBuilder::Structure KivJobBuilder::_pagesRipOnly(const Job& job, const Layout& layout, const Key& key)
{
    const int n = job->getPrinterNo();
    auto s = std::make_shared<Strct>(n, key, job, layout);
    const auto pages = located(layout->createLocationPages());
    add(*s, std::make_shared<Rip>(n, s, nullptr, _newKivRip(*job, n), layout, job, pages));
    return s;
}

// The separation builds: structure, RIP request, print request.
AbJobBuilder::Structure KivJobBuilder::buildAppPagesRIP_Print(const Layout& l, int c, const Key& k) { return _pagesRipPrint<StrctKivAppPagesRIP_Print, ReqKivAppRip, ReqAppPagesPrint>(l, c, k); }
// The RIP request has to be the same type as in the matching RIP and print build, here
// ReqKivAppRip, so that both commands RIP the plates in the same way.
AbJobBuilder::Structure KivJobBuilder::buildAppRipOnly(const Job& j, const Layout& l, const Key& k) { return _pagesRipOnly<StrctKivAppRipOnly, ReqKivAppRip>(j, l, k); }
AbJobBuilder::Structure KivJobBuilder::buildRipPagesRIP_Print(const Layout& l, int c, const Key& k) { return _pagesRipPrint<StrctKivRipPagesRIP_Print, ReqKivRipRip, ReqRipPagesPrint>(l, c, k); }
AbJobBuilder::Structure KivJobBuilder::buildRipRipOnly(const Job& j, const Layout& l, const Key& k) { return _pagesRipOnly<StrctKivRipRipOnly, ReqKivRipRip>(j, l, k); }

// --- panels

AbJobBuilder::Structure KivJobBuilder::buildPanelRIP_Print(const Layout& layout, int copies, const Key& key)
{
    // A panel takes the place that the pages have in a colour build: the same ReqKivColorRip
    // request handles it, and only the print request is special to panels.
    const auto panel = located(layout->createLocationPanel());
    const std::shared_ptr<JobDir> job = panel->getJobDir();
    const int n = job->getPrinterNo();
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    auto s = std::make_shared<StrctKivPanelRIP_Print>(n, key, layout);
    const auto cut = std::make_shared<CutInfo>(job, panel, 0);
    Request prev =
        add(*s, std::make_shared<ReqKivColorRip>(n, s, nullptr, _newKivRip(*job, n), layout, job, panel, cut));
    // The copies are chained behind the single RIP: with 2 copies, RIP, print 1, print 2.
    for (int k = 1; k <= copies; ++k)
        prev = add(*s, std::make_shared<ReqPanelPrint>(n, s, prev, _newCommandPrint(*layout, n), layout, panel, port,
                                                       k, copies));
    return s;
}

AbJobBuilder::Structure KivJobBuilder::buildPanelRipOnly(const Job& job, const Layout& layout, const Key& key)
{
    const int n = job->getPrinterNo();
    auto s = std::make_shared<StrctKivPanelRipOnly>(n, key, job, layout);
    // The panel is looked up on the layout, but the job is the one the caller passed and is not
    // compared with the panel's own.
    const auto panel = located(layout->createLocationPanel());
    const auto cut = std::make_shared<CutInfo>(job, panel, 0);
    add(*s, std::make_shared<ReqKivColorRip>(n, s, nullptr, _newKivRip(*job, n), layout, job, panel, cut));
    return s;
}

// --- several jobs of one layout

template <class Strct, class Print>
AbJobBuilder::Structure KivJobBuilder::_multiJobRipPrint(const Layout& layout, int copies, const Key& key)
{
    // Several jobs share the layout, so the printer number comes from the layout and not from one
    // of the jobs.
    const int n = layout->getPrinterNo();
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    auto s = std::make_shared<Strct>(n, key, layout);
    const auto jobs = located(layout->createLocationJobs());
    // Every job's RIP starts at once; the first print waits for the last job's RIP.
    Request lastRip;
    // Counts along with the iterator, because the pages of a job are fetched by its position. An
    // entry skipped in the loop would still have to advance it, or the later jobs would get the
    // wrong pages.
    int i = 0;
    for (auto it = jobs->getJobDirIterator(); it.hasNext(); ++i) {
        const std::shared_ptr<JobDir> job = it.next();
        const auto pages = located(layout->createLocationPages(i));
        const auto cut = std::make_shared<CutInfo>(job, jobs, 0);
        // Each RIP gets a null predecessor and is not chained to the others. Only the last one is
        // kept, to be the predecessor of the first print.
        lastRip = add(*s, std::make_shared<ReqKivColorRip>(n, s, nullptr, _newKivRip(*job, n), layout, job, pages,
                                                           cut));
    }
    // The prints cover the whole layout, so their CutInfo is made from the layout; the one inside
    // the loop belongs to a single job and is used by its RIP alone.
    const auto cut = std::make_shared<CutInfo>(layout, jobs, 0);
    // For 3 jobs and 2 copies: three RIPs without predecessors, then print 1 behind the third RIP
    // and print 2 behind print 1. A layout without jobs leaves this null, so the first print has
    // nothing to wait for.
    Request prev = lastRip;
    for (int k = 1; k <= copies; ++k)
        prev = add(*s, std::make_shared<Print>(n, s, prev, _newCommandPrint(*layout, n), layout, jobs, cut, port, k,
                                               copies));
    return s;
}

// The builds of several jobs: structure, print request.
AbJobBuilder::Structure KivJobBuilder::buildAnywhereRIP_Print(const Layout& l, int c, const Key& k) { return _multiJobRipPrint<StrctKivAnywhereRIP_Print, ReqAnywherePrint>(l, c, k); }
AbJobBuilder::Structure KivJobBuilder::buildJobLayerRIP_Print(const Layout& l, int c, const Key& k) { return _multiJobRipPrint<StrctKivJobLayerRIP_Print, ReqJobLayerPrint>(l, c, k); }

// --- white and special-colour plates

QList<qint32> KivJobBuilder::_getSpecialGeneratePages(const Layout& layout) const
{
    // The special flag can come from the layout's print settings or from a job's edit settings,
    // the clear flag only from a job. A setting that is not present counts as off.
    const std::shared_ptr<XmlPrint> print = layout->getPrintParam();
    bool special = print && print->getSpecialColorOverPrint().value_or(false);
    bool clear = false;
    AbDirControler* store = ClassUtil::getDirControlerInstance(layout->getMethod());
    const std::shared_ptr<XmlLayout> lay = layout->getLayoutParam();
    if (store && lay) {
        // One job with the setting is enough for the whole layout, and the search stops as soon as
        // both flags are set. Jobs that the store does not find, or that have no edit settings,
        // are passed over.
        for (auto it = lay->queryJobIterator(); it.hasNext() && !(special && clear);) {
            const std::shared_ptr<JobDir> job = store->getJobDir(it.next().getSubDir());
            const std::shared_ptr<XmlEdit> edit = job ? job->getEditParam() : nullptr;
            if (!edit)
                continue;
            if (edit->getSpecialColorComposition().value_or(false))
                special = true;
            if (edit->getClearComposition().value_or(false))
                clear = true;
        }
    }
    // The number of pages follows the number of flags: none gives page 1, either one gives 1 and
    // 2, both give 1, 2 and 3. With only one flag set the list does not tell which of the two it
    // was.
    if (special && clear)
        return {1, 2, 3};
    if (special || clear)
        return {1, 2};
    return {1};
}

std::shared_ptr<LocationPages> KivJobBuilder::_createPlates(Plate plate, LayoutDir& layout)
{
    // Both kinds of plate are returned as LocationPages, which lets the three plate helpers below
    // work without knowing which one they handle.
    if (plate == Plate::White)
        return located(layout.createLocationWhites());
    return located(layout.createLocationSpecials());
}

QList<qint32> KivJobBuilder::_getPlatePages(Plate plate, const Layout& layout) const
{
    return plate == Plate::White ? WHITE_PAGES : _getSpecialGeneratePages(layout);
}

AbJobBuilder::Structure KivJobBuilder::_plateRipPrint(Plate plate, const Layout& layout, int copies, const Key& key)
{
    // The plates are located first because the job, and with it the printer number and the port,
    // is read from them.
    const auto plates = _createPlates(plate, *layout);
    const std::shared_ptr<JobDir> job = plates->getJobDir();
    const int n = job->getPrinterNo();
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    // Special-colour commands use the same structure and request types as the white ones. The
    // plate kind shows only in the location and in the list of pages.
    auto s = std::make_shared<StrctKivWhiteGenerateRIP_Print>(n, key, layout);
    const auto cut = std::make_shared<CutInfo>(job, plates, 0);
    // Has to come before the RIP request is made, as the list reaches the RIP through the job's
    // document. It also comes after the port check, so a build that ends for want of a port leaves
    // the document unchanged.
    writePages(*job, _getPlatePages(plate, layout));
    Request prev = add(*s, std::make_shared<ReqKivWhiteGenerateRip>(n, s, nullptr, _newKivRip(*job, n), layout, job,
                                                                    plates, cut));
    for (int k = 1; k <= copies; ++k)
        prev = add(*s, std::make_shared<ReqPageLayerPrint>(n, s, prev, _newCommandPrint(*layout, n), layout, plates,
                                                           cut, port, k, copies));
    return s;
}

AbJobBuilder::Structure KivJobBuilder::_plateRipAndPrint(Plate plate, const Job& job, const Layout& layout,
                                                         int copies, const Key& key)
{
    const int n = job->getPrinterNo();
    const auto plates = _createPlates(plate, *layout);
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    auto s = std::make_shared<StrctKivWhiteGenerateRIPnPrint>(n, key, layout);
    const auto cut = std::make_shared<CutInfo>(job, plates, 0);
    Request prev;
    // Each copy is a RIP and print of its own, chained to the copy before: 3 copies give three
    // such requests and no separate print.
    for (int k = 1; k <= copies; ++k)
        prev = add(*s, std::make_shared<ReqKivWhiteGenerateRipPrint>(n, s, prev, _newKivRip(*job, n), layout, job,
                                                                     plates, cut, port));
    return s;
}

AbJobBuilder::Structure KivJobBuilder::_plateRipOnly(Plate plate, const Job& job, const Layout& layout,
                                                     const Key& key)
{
    // The job comes from the caller here, while _plateRipPrint takes it from the plates. No port
    // is asked for because nothing is printed.
    const int n = job->getPrinterNo();
    auto s = std::make_shared<StrctKivWhiteGenerateRipOnly>(n, key, job, layout);
    const auto plates = _createPlates(plate, *layout);
    const auto cut = std::make_shared<CutInfo>(job, plates, 0);
    writePages(*job, _getPlatePages(plate, layout));
    add(*s, std::make_shared<ReqKivWhiteGenerateRip>(n, s, nullptr, _newKivRip(*job, n), layout, job, plates, cut));
    return s;
}

// The plate builds: the plate.
AbJobBuilder::Structure KivJobBuilder::buildWhiteGenerateRIP_Print(const Layout& l, int c, const Key& k) { return _plateRipPrint(Plate::White, l, c, k); }
// The white and special-colour builds differ only in the plate they pass, so a change in a helper
// affects both commands.
AbJobBuilder::Structure KivJobBuilder::buildWhiteGenerateRIPnPrint(const Job& j, const Layout& l, int c, const Key& k) { return _plateRipAndPrint(Plate::White, j, l, c, k); }
AbJobBuilder::Structure KivJobBuilder::buildWhiteGenerateRipOnly(const Job& j, const Layout& l, const Key& k) { return _plateRipOnly(Plate::White, j, l, k); }
AbJobBuilder::Structure KivJobBuilder::buildSpecialGenerateRIP_Print(const Layout& l, int c, const Key& k) { return _plateRipPrint(Plate::Special, l, c, k); }
AbJobBuilder::Structure KivJobBuilder::buildSpecialGenerateRIPnPrint(const Job& j, const Layout& l, int c, const Key& k) { return _plateRipAndPrint(Plate::Special, j, l, c, k); }
AbJobBuilder::Structure KivJobBuilder::buildSpecialGenerateRipOnly(const Job& j, const Layout& l, const Key& k) { return _plateRipOnly(Plate::Special, j, l, k); }

// --- tiles

QList<QPoint> KivJobBuilder::_getRipTiles(const JobDir& job, const QList<QPoint>& tiles)
{
    // Starts from all the tiles and takes away those whose RIP data is already stored. When the
    // controller for method 0 is not a ClDirControler the stored data cannot be asked for, and
    // every tile is returned to be ripped.
    QList<QPoint> toRip = tiles;
    auto* store = dynamic_cast<ClDirControler*>(ClassUtil::getDirControlerInstance(0));
    if (!store)
        return toRip;
    // The tiles found are collected first and removed in a second loop, since removing from the
    // list while running through it would upset the iteration. The order of the remaining tiles is
    // kept.
    QList<QPoint> ripped;
    for (const QPoint& tile : toRip) {
        if (store->isExistRipData(job.getSubDir(), tile.x(), tile.y()))
            ripped.append(tile);
    }
    // removeOne takes out one match per call. A tile listed twice is also collected twice, so both
    // entries go.
    for (const QPoint& tile : ripped)
        toRip.removeOne(tile);
    return toRip;
}

AbJobBuilder::Structure KivJobBuilder::buildTileRIP_Print(const Layout& layout, int copies, const Key& key,
                                                          const Tiles& given)
{
    const Tiles tiles = _tilesOf(layout, given);
    // The command is given no job; it is read from the tiles, and its printer number decides the
    // port.
    const std::shared_ptr<JobDir> job = tiles->getJobDir();
    const int n = job->getPrinterNo();
    const QList<QPoint> list = _getTilePrintTiles(*job);
    // Nothing to print: a structure without requests would never end.
    if (list.isEmpty())
        return nullptr;
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    auto s = std::make_shared<StrctKivTileRIP_Print>(n, key, job, layout);
    const auto cut = std::make_shared<CutInfo>(job, tiles, 0);
    // A subset of the tiles to print. An empty result is fine here: the structure then holds
    // prints alone, made from data that is already stored.
    const QList<QPoint> toRip = _getRipTiles(*job, list);
    // Tile by tile: its RIP (when needed, after the RIP of the tile before it, if that had one),
    // then its copies.
    Request ripBefore;
    for (const QPoint& tile : list) {
        Request rip;
        if (toRip.contains(tile))
            rip = add(*s, std::make_shared<ReqKivTileRip>(n, s, ripBefore, _newKivRip(*job, n), layout, job, tiles,
                                                          cut, tile, toRip));
        // Null when this tile needed no RIP, so the next RIP starts without a predecessor. With
        // tiles A, B and C of which only B is stored, A and C are ripped and neither waits for the
        // other.
        ripBefore = rip;
        // The copies of a tile wait for its own RIP and then for each other, not for the prints of
        // the tile before. For a tile already stored this is null and its first copy has no
        // predecessor.
        Request prev = rip;
        for (int k = 1; k <= copies; ++k)
            prev = add(*s, std::make_shared<ReqTilePrint>(n, s, prev, _newCommandPrint(*layout, n), layout, tiles,
                                                          cut, port, k, copies, tile, list));
    }
    return s;
}

AbJobBuilder::Structure KivJobBuilder::buildTileAnywhereRIP_Print(const Layout& layout, int copies, const Key& key,
                                                                  const Tiles& given)
{
    const Tiles tiles = _tilesOf(layout, given);
    const std::shared_ptr<JobDir> job = tiles->getJobDir();
    const int n = job->getPrinterNo();
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    // Here one print request stands for a whole copy of the layout, so it takes no tile. All
    // needed RIPs are added first and the prints follow, instead of going tile by tile as in
    // buildTileRIP_Print.
    auto s = std::make_shared<StrctKivTileAnywhereRIP_Print>(n, key, job, layout);
    const auto cut = std::make_shared<CutInfo>(job, tiles, 0);
    const QList<QPoint> list = _getTilePrintTiles(*job);
    const QList<QPoint> toRip = _getRipTiles(*job, list);
    Request ripBefore;
    Request lastRip;
    for (const QPoint& tile : list) {
        Request rip;
        if (toRip.contains(tile)) {
            rip = add(*s, std::make_shared<ReqKivTileRip>(n, s, ripBefore, _newKivRip(*job, n), layout, job, tiles,
                                                          cut, tile, toRip));
            // Kept apart from ripBefore, which goes back to null at a stored tile. With tiles A, B
            // and C of which only C is stored, ripBefore ends as null, while this still holds the
            // RIP of B for the first print to wait for.
            lastRip = rip;
        }
        ripBefore = rip;
    }
    // Stays null when all tiles are stored already; the first copy then has no predecessor.
    Request prev = lastRip;
    for (int k = 1; k <= copies; ++k)
        prev = add(*s, std::make_shared<ReqTileAnywherePrint>(n, s, prev, _newCommandPrint(*layout, n), layout, tiles,
                                                              cut, port, k, copies));
    return s;
}

AbJobBuilder::Structure KivJobBuilder::_tileRipAndPrint(const Job& job, const Layout& layout, int copies,
                                                        const Key& key, bool once)
{
    const int n = job->getPrinterNo();
    // All tiles to print are taken, stored or not, because ripping and printing happen in one
    // request. An empty list ends the build, as in buildTileRIP_Print, since it would give no
    // requests.
    const QList<QPoint> list = _getTilePrintTiles(*job);
    if (list.isEmpty())
        return nullptr;
    const auto port = _getJobPort(n);
    if (!port)
        return nullptr;
    auto s = std::make_shared<StrctKivTileRIPnPrint>(n, key, job, layout);
    const Tiles tiles = located(layout->createLocationTiles());
    const auto cut = std::make_shared<CutInfo>(job, tiles, 0);
    // Carried on across the tiles, so the whole job is one chain and a tile begins only behind the
    // last copy of the tile before it.
    Request prev;
    for (const QPoint& tile : list) {
        // Without the flag each copy of a tile is ripped again: 2 tiles in 3 copies give six RIP
        // and print requests.
        if (!once) {
            for (int k = 1; k <= copies; ++k)
                prev = add(*s, std::make_shared<ReqKivTileRipPrint>(n, s, prev, _newKivRip(*job, n), layout, job, tiles,
                                                                    cut, port, k, copies, tile, list));
            continue;
        }
        // Each tile is ripped and printed once; its other copies are printed from the stored data.
        prev = add(*s, std::make_shared<ReqKivTileRipPrint>(n, s, prev, _newKivRip(*job, n), layout, job, tiles, cut,
                                                            port, 1, 1, tile, list));
        // The first copy came from the request above, so the remaining ones count from 1 to copies
        // - 1. With 3 copies each tile gets one RIP and print, then prints 1 of 2 and 2 of 2. With
        // 1 copy the loop does not run and the result is the same as without the flag.
        for (int m = 1; m <= copies - 1; ++m)
            prev = add(*s, std::make_shared<ReqTilePrint>(n, s, prev, _newCommandPrint(*layout, n), layout, tiles,
                                                          cut, port, m, copies - 1, tile, list));
    }
    return s;
}

AbJobBuilder::Structure KivJobBuilder::buildTileRIPnPrint(const Job& j, const Layout& l, int c, const Key& k) { return _tileRipAndPrint(j, l, c, k, false); }
// Same course as buildTileRIPnPrint, but with one RIP for each tile instead of one for each copy.
AbJobBuilder::Structure KivJobBuilder::buildTileRIPnPrintOptimize(const Job& j, const Layout& l, int c, const Key& k) { return _tileRipAndPrint(j, l, c, k, true); }

AbJobBuilder::Structure KivJobBuilder::buildTileRipOnly(const Job& job, const Layout& layout, const Key& key)
{
    const int n = job->getPrinterNo();
    // Only tiles without stored data are ripped. When all are stored there would be no request at
    // all, so the build ends with null before a structure is made.
    const QList<QPoint> toRip = _getRipTiles(*job, _getTilePrintTiles(*job));
    if (toRip.isEmpty())
        return nullptr;
    auto s = std::make_shared<StrctKivTileRipOnly>(n, key, job, layout);
    const Tiles tiles = located(layout->createLocationTiles());
    const auto cut = std::make_shared<CutInfo>(job, tiles, 0);
    Request prev;
    // One chain over the tiles that are left. As stored tiles are already gone from the list, it
    // has no gaps, unlike the RIPs in buildTileRIP_Print.
    for (const QPoint& tile : toRip)
        prev = add(*s, std::make_shared<ReqKivTileRip>(n, s, prev, _newKivRip(*job, n), layout, job, tiles, cut, tile,
                                                       toRip));
    return s;
}

} // namespace rip
