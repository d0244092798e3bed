/*
 * Gives the builder tests a fixture and a way to compare a whole structure as one string. The
 * fixture points the printer model at a file port, hooks a callback into the port controllers that
 * counts and answers the file-name questions, and drops the shared controller and builder
 * instances around each test so that no state carries over. A test makes a layout, calls a build
 * on it and passes the resulting structure to describe(), which puts kind, binding, predecessor,
 * tile and copy number of each request into text. The callback refers to the fixture object, so it
 * has to be taken out again before that object goes away.
 */
#pragma once

// The job builder over layouts held in memory: printer 1 prints to a file port whose file name
// the operator is asked for (the answers are scripted, the questions counted), the job
// folders belong to printer 1, and the built requests are described as text.

#include "rip/properties/location/LocationTestSupport.h"

#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/BmfAccess.h"
#include "rip/dll/CommandCut.h"
#include "rip/dll/CommandPrint.h"
#include "rip/dll/KivRip.h"
#include "rip/dll/PsAnalyze.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/AbMethodRequest.h"
#include "rip/job/AbNativeRequest.h"
#include "rip/job/AbPrintJobRequest.h"
#include "rip/job/CutRequests.h"
#include "rip/job/KivJobBuilder.h"
#include "rip/job/KivRipRequests.h"
#include "rip/job/PrintRequests.h"
#include "rip/job/SpoolRequests.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/port/PortControlers.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/PropPortFile.h"
#include "support/TestSupport.h"

#include <QMutex>
#include <QSet>
#include <QStringList>

namespace buildtest {

using loctest::PRINTER;
using Layout = std::shared_ptr<rip::LayoutDir>;
using Job = std::shared_ptr<rip::JobDir>;

// The short name of a request's kind.
inline QString kindName(rip::MethodKind k)
{
    using K = rip::MethodKind;
    // There is no default branch: a kind without a case of its own drops out of the switch and is
    // named "Other", which then shows in the compared text. These short names are part of the
    // expected strings in the tests, so renaming one means changing those too.
    switch (k) {
    case K::KivPreRip: return QStringLiteral("PreRip");
    case K::PsAnalyze: return QStringLiteral("Analyze");
    case K::InspectBmf: return QStringLiteral("Inspect");
    case K::KivColorRip: return QStringLiteral("ColorRip");
    case K::KivWhiteGenerateRip: return QStringLiteral("WhiteRip");
    case K::KivAppRip: return QStringLiteral("AppRip");
    case K::KivRipRip: return QStringLiteral("RipRip");
    case K::KivTileRip: return QStringLiteral("TileRip");
    case K::KivColorRipPrint: return QStringLiteral("ColorRipPrint");
    case K::KivWhiteGenerateRipPrint: return QStringLiteral("WhiteRipPrint");
    case K::KivTileRipPrint: return QStringLiteral("TileRipPrint");
    case K::ColorPagesPrint: return QStringLiteral("ColorPrint");
    case K::PageLayerPrint: return QStringLiteral("LayerPrint");
    case K::AppPagesPrint: return QStringLiteral("AppPrint");
    // Not to be confused with the kinds above that end in RipPrint: this is the plain print of RIP
    // pages, while ColorRipPrint, WhiteRipPrint and TileRipPrint stand for one request that does
    // both.
    case K::RipPagesPrint: return QStringLiteral("RipPrint");
    case K::PanelPrint: return QStringLiteral("PanelPrint");
    case K::AnywherePrint: return QStringLiteral("AnyPrint");
    case K::JobLayerPrint: return QStringLiteral("JobLayerPrint");
    case K::TilePrint: return QStringLiteral("TilePrint");
    case K::TileAnywherePrint: return QStringLiteral("TileAnyPrint");
    case K::ColorPagesCut: return QStringLiteral("Cut");
    case K::VxlPrint: return QStringLiteral("VxlPrint");
    case K::Other: break;
    }
    return QStringLiteral("Other");
}

// The binding class a request drives: K RIP, P print, C cut, A analysis, B raster preview.
inline QString bindingMark(const rip::AbMethodRequest& r)
{
    const auto* native = dynamic_cast<const rip::AbNativeRequest*>(&r);
    // A request that is not a native one, or that holds no binding, gives a null pointer here. A
    // dynamic_cast of null yields null, so the tests below need no check of their own and the
    // result is "?".
    const std::shared_ptr<rip::AbRipNativeParent> b = native ? native->getNativeBinding() : nullptr;
    if (dynamic_cast<rip::KivRip*>(b.get())) return QStringLiteral("K");
    if (dynamic_cast<rip::CommandPrint*>(b.get())) return QStringLiteral("P");
    if (dynamic_cast<rip::CommandCut*>(b.get())) return QStringLiteral("C");
    if (dynamic_cast<rip::PsAnalyze*>(b.get())) return QStringLiteral("A");
    if (dynamic_cast<rip::BmfAccess*>(b.get())) return QStringLiteral("B");
    return QStringLiteral("?");
}

// Copy k of N where the request counts copies ("" otherwise).
inline QString copyOf(const rip::AbMethodRequest& r)
{
    // The four request classes have their own getters, so they are tried one after the other. The
    // text starts with a blank because describe() appends it directly, for example " 1/2".
    if (const auto* p = dynamic_cast<const rip::AbPrintJobRequest*>(&r))
        return QStringLiteral(" %1/%2").arg(p->getPrintNumber()).arg(p->getPrintCount());
    if (const auto* c = dynamic_cast<const rip::AbCutJobRequest*>(&r))
        return QStringLiteral(" %1/%2").arg(c->getCutNumber()).arg(c->getCutCount());
    if (const auto* t = dynamic_cast<const rip::ReqKivTileRipPrint*>(&r))
        return QStringLiteral(" %1/%2").arg(t->getPrintNumber()).arg(t->getPrintCount());
    if (const auto* v = dynamic_cast<const rip::ReqVxlPrint*>(&r))
        return QStringLiteral(" %1/%2").arg(v->getPrintNumber()).arg(v->getPrintCount());
    // Requests that carry no count end here, among them the plain RIPs and the colour and white
    // RIP-and-print requests, which is why their expected texts have no k/N.
    return QString();
}

// Tile (2,1) becomes " t21". Column and row are written without a separator, so the text is
// unambiguous for one-digit numbers; (1,11) and (11,1) would both read t111.
inline QString tileOf(const rip::AbMethodRequest& r)
{
    if (const auto* t = dynamic_cast<const rip::IfTileRequest*>(&r))
        return QStringLiteral(" t%1%2").arg(t->getTileNumber().x()).arg(t->getTileNumber().y());
    return QString();
}

// "Kind:binding <predecessor index or -> [tile] [k/N]" per request, joined with " | ".
inline QString describe(const rip::AbJobStructure& s)
{
    const QList<std::shared_ptr<rip::AbMethodRequest>> methods = s.getMethods();
    QStringList parts;
    for (const auto& r : methods) {
        // The predecessor is shown by its position in the same list. In "ColorRip:K - |
        // ColorPrint:P 0 1/2 | ColorPrint:P 1 2/2" the first copy waits for the RIP at 0 and the
        // second for the first copy at 1. A request with no predecessor gives "-", and so does one
        // whose predecessor is not in the list.
        const std::shared_ptr<rip::AbMethodRequest> prev = r->getPreviousRequest();
        const qsizetype at = prev ? methods.indexOf(prev) : -1;
        parts << kindName(r->getMethodKind()) + QLatin1Char(':') + bindingMark(*r) + QLatin1Char(' ')
                + (at < 0 ? QStringLiteral("-") : QString::number(at)) + tileOf(*r) + copyOf(*r);
    }
    return parts.join(QStringLiteral(" | "));
}

// Every request has a binding of its own.
inline bool bindingsDistinct(const rip::AbJobStructure& s)
{
    // The addresses serve for comparison and are not dereferenced.
    QSet<const void*> seen;
    for (const auto& r : s.getMethods()) {
        const auto* native = dynamic_cast<const rip::AbNativeRequest*>(r.get());
        const void* b = native ? native->getNativeBinding().get() : nullptr;
        // A request without a binding counts as a failure as well, not just one that shares its
        // binding with an earlier request.
        if (!b || seen.contains(b))
            return false;
        seen.insert(b);
    }
    return true;
}

// A structure key (the builds take it as it comes).
inline rip::AbJobBuilder::Key key()
{
    return QDateTime::currentDateTime();
}

// Fixture for the builder tests. SetUp and TearDown mirror each other around the shared instances,
// and the question counter and the scripted answers are shared between the test and the port
// callback under one lock.
class BuilderTest : public loctest::LocationTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because the directory and the printer model used below belong to
        // it.
        LocationTest::SetUp();
        i_port = std::make_shared<rip::PropPortFile>(i_dir.filePath(QStringLiteral("out")));
        i_port->set(QString::fromLatin1(rip::PropPortFile::AUTO_FILE_NAME), false);
        models.printer->setPropFile(i_port);
        models.printer->setPortCode(rip::OutPortLiteral::PORT_FILE);
        // Dropped after the printer model has received its file port, so an instance created later
        // in the test starts from these settings and not from those of an earlier test.
        rip::PortControlers::disposeInstance();
        // The n-th question takes the n-th answer, and questions past the end of the list get
        // "job.vxl". With the answers {"a"} the first question yields "a" and the second
        // "job.vxl". The lock allows the question to come from a thread other than the test's.
        rip::PortControlers::setVxlFileAppointer([this](int) {
            QMutexLocker lock(&i_lockAsk);
            const int n = i_nAsked++;
            return n < i_answers.size() ? i_answers[n] : QStringLiteral("job.vxl");
        });
        rip::KivJobBuilder::disposeInstance();
    }

    void TearDown() override
    {
        rip::KivJobBuilder::disposeInstance();
        // The callback holds a pointer to this fixture, so it is replaced by an empty one while
        // the fixture still exists.
        rip::PortControlers::setVxlFileAppointer({});
        rip::PortControlers::disposeInstance();
        LocationTest::TearDown();
    }

    // The operator's answers to the file-name questions in turn (a null text cancels); later
    // questions are answered with a name.
    void answer(const QStringList& answers)
    {
        // Replaces the answers but leaves the counter alone. A test that scripts a new set after
        // questions have been asked must also set i_nAsked back to 0, or the new list is read from
        // the middle.
        QMutexLocker lock(&i_lockAsk);
        i_answers = answers;
    }
    int asked() const
    {
        QMutexLocker lock(&i_lockAsk);
        return i_nAsked;
    }

    // A layout of the jobs on printer 1.
    std::shared_ptr<rip::LayoutDir> printerLayout(const QList<loctest::Job>& jobs)
    {
        // The jobs are created by the base class's layout(); then their folders in the first
        // directory are given the printer number. The layout returned refers to jobs that are
        // reached again by name through job().
        auto dir = layout(jobs);
        for (const loctest::Job& j : jobs)
            dirs[0]->getJobDir(j.name)->setPrinterNo(PRINTER);
        return dir;
    }
    std::shared_ptr<rip::JobDir> job(const QString& name) { return dirs[0]->getJobDir(name); }

    // Fetched anew on each call, so no test holds on to an instance that has been disposed of.
    rip::KivJobBuilder& builder() { return rip::KivJobBuilder::getInstance(); }

    std::shared_ptr<rip::PropPortFile> i_port;
    // Mutable because asked() is const and still has to lock.
    mutable QMutex i_lockAsk;
    QStringList i_answers;
    int i_nAsked = 0;
};

} // namespace buildtest
