/*
 * Passes scanner calls on to a native library held in one shared, replaceable holder and turns its
 * answers into the program's own types. Methods fetch the library through _api(); without one,
 * those that return a status answer NATIVE_FAILED and the others do nothing. Calls that concern a
 * scanner hand over this object as their first argument, while initialize and cleaning are static
 * and work on the library as a whole. Results come back as plain values or through small adapters
 * that live on the stack for a single call. Each status goes through normalizeStatus before it is
 * compared or returned.
 */
#include "rip/scanner/ScannerControl.h"

#include "cmn/color/Cmyk.h"
#include "cmn/color/Lab.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/Logger.h"
#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/util/RecordList.h"
#include "platform/include/ZvkScnCtrl3.h"
#include "rip/dll/NativeBindings.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/properties/XmlEnv.h"
#include "rip/scanner/ScannerImage.h"
#include "rip/scanner/ScannerRecords.h"

#include <algorithm>
#include <cmath>

namespace rip {

namespace {

// One holder serves every ScannerControl and is built at the first call, so a library replaced
// here is replaced for all of them.
ReplaceableLibrary<platform::ZvkScnCtrl3>& library()
{
    static ReplaceableLibrary<platform::ZvkScnCtrl3> lib(ScannerControl::DLL_NAME, platform::ZVKSCNCTRL3_FACTORY);
    return lib;
}

const char* const LOG_SET_BEFORE_ADD = "The scanner library set {0} before adding a record; the list is refused.";
const char* const LOG_BAD_MEASURE = "The scanner library measured no usable colour.";

// Keeps only a reference, so the XmlEnv must outlive the adapter; getScannerInfo ensures this by
// creating it for one call.
class EnvAdapter final : public platform::IfZvkScnEnv
{
public:
    explicit EnvAdapter(const XmlEnv& env) : i_env(env) {}
    QString queryInstallDir() const override { return i_env.queryInstallDir(); }

private:
    const XmlEnv& i_env;
};

// Hands the library's rows to the list; a set before the first row is the library's fault.
class RecordsAdapter final : public platform::IfZvkScnRecords
{
public:
    explicit RecordsAdapter(ScannerRecords& list) : i_fill(list) {}
    void addRecord() override { i_fill.addRecord(); }
    void set(const QString& key, qint32 value) override { i_fill.set(key, value); }
    void set(const QString& key, double value) override { i_fill.set(key, value); }
    void set(const QString& key, const QString& value) override { i_fill.set(key, value); }
    QString badKey() const { return i_fill.badKey(); }

private:
    // Remembers the key of a misplaced set, because the callbacks return void and cannot report
    // it; getScannerInfo asks for it after the library has returned.
    cmn::RecordFiller<ScannerRecords> i_fill;
};

class ImageAdapter final : public platform::IfZvkScnImage
{
public:
    explicit ImageAdapter(ScannerImage& image) : i_image(image) {}
    void notifyImegeSize(int scanDpi, int feedDpi, int width, int height) override
    {
        i_image.notifyImegeSize(scanDpi, feedDpi, width, height);
    }
    void notifyImegeData(int x, int y, int count, const QByteArray& line) override
    {
        i_image.notifyImegeData(x, y, count, line);
    }

private:
    ScannerImage& i_image;
};

// Clamps before narrowing: 70000 becomes 100, where a bare cast to qint16 would wrap to 4464, and
// -5 becomes 0.
qint16 percent(int v)
{
    return qint16(std::clamp(v, 0, 100));
}

} // namespace

ScannerControl::ScannerControl(std::shared_ptr<cmn::Logger> logger)
{
    i_oLogger = std::move(logger);
}

// Exceptions are swallowed because one that left a destructor would end the program.
ScannerControl::~ScannerControl()
{
    // The library keeps what this binding opened until it is closed.
    try {
        closeScanner();
    } catch (...) {
    }
}

// The result may be null, so callers test it before use.
platform::ZvkScnCtrl3* ScannerControl::_api()
{
    return library().get();
}

platform::ZvkScnCtrl3* ScannerControl::getLibrary()
{
    return library().loaded();
}

void ScannerControl::setLibraryForTest(platform::ZvkScnCtrl3* api)
{
    library().replace(api);
}

void ScannerControl::registerBinding()
{
    NativeBindings::registerBinding(QStringLiteral("ScannerControl"), &ScannerControl::initialize, &ScannerControl::cleaning);
}

void ScannerControl::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void ScannerControl::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

void ScannerControl::closeScanner()
{
    if (auto* api = _api())
        api->closeScanner(*this);
}

int ScannerControl::getManuscriptSize(cmn::DimDouble& size)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    // Local values take the answer first, so the caller's size stays as it was unless the call
    // succeeds.
    double w = 0;
    double h = 0;
    const int status = normalizeStatus(api->getManuscriptSize(*this, w, h));
    if (status == NATIVE_SUCCESS) {
        size.setWidth(w);
        size.setHeight(h);
    }
    return status;
}

int ScannerControl::getScannerImage(int longEdge, const cmn::RectDouble& trim, ScannerImage& image)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    // Data reaches the image while the call runs, and nothing here takes it back if the status
    // then turns out to be a failure.
    ImageAdapter out(image);
    return normalizeStatus(
        api->getScannerImage(*this, longEdge, trim.getX(), trim.getY(), trim.getWidth(), trim.getHeight(), out));
}

int ScannerControl::getScannerInfo(const XmlEnv& env, ScannerRecords& records)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    const EnvAdapter e(env);
    RecordsAdapter sink(records);
    int status = normalizeStatus(api->getScannerInfo(*this, e, sink));
    // A failure reported by the library keeps its own status; only a success is turned into
    // NATIVE_FAILED by a bad key. The test is for null, so an empty but non-null key still counts
    // as bad.
    if (status == NATIVE_SUCCESS && !sink.badKey().isNull()) {
        if (auto logger = getLogger())
            logger->log(cmn::Level::WARNING, cmn::MessageFormat::format(QString::fromLatin1(LOG_SET_BEFORE_ADD), sink.badKey()));
        status = NATIVE_FAILED;
    }
    return status;
}

int ScannerControl::getScannerPointMeasure(const cmn::PtDouble& point, cmn::Cmyk& cmyk, cmn::Lab& lab)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    platform::ZvkScnMeasure m;
    int status = normalizeStatus(api->getScannerPointMeasure(*this, point.getX(), point.getY(), m));
    if (status != NATIVE_SUCCESS)
        return status;
    // Checked before either result is written, so cmyk and lab are set together or not at all: a
    // success status with a NaN in L returns NATIVE_FAILED and leaves both untouched.
    if (!std::isfinite(m.L) || !std::isfinite(m.a) || !std::isfinite(m.b)) {
        if (auto logger = getLogger())
            logger->log(cmn::Level::WARNING, QString::fromLatin1(LOG_BAD_MEASURE));
        return NATIVE_FAILED;
    }
    // Ink values are forced into 0 to 100, so 104 is stored as 100, whereas the Lab values are
    // taken over as measured.
    cmyk = cmn::Cmyk(percent(m.c), percent(m.m), percent(m.y), percent(m.k));
    lab = cmn::Lab(m.L, m.a, m.b);
    return status;
}

void ScannerControl::setScannerIndex(int index)
{
    if (auto* api = _api())
        api->setScannerIndex(*this, index);
}

int ScannerControl::startScan()
{
    auto* api = _api();
    return api ? normalizeStatus(api->startScan(*this)) : NATIVE_FAILED;
}

} // namespace rip
