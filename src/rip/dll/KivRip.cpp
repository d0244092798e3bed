#include "rip/dll/KivRip.h"

#include "cmn/color/Cmyk.h"
#include "cmn/color/Lab.h"
#include "cmn/dll/IfNativeTarget.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/DOUBLE.h"
#include "cmn/util/NameItem.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/job/IfProgressObserver.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"

#include <QThread>

#include <algorithm>

namespace rip {

namespace {

ReplaceableLibrary<platform::ZvkKivCtrl3>& library()
{
    static ReplaceableLibrary<platform::ZvkKivCtrl3> lib(KivRip::DLL_NAMES[0], platform::ZVKKIVCTRL3_FACTORY);
    return lib;
}

class EnvAdapter final : public platform::IfZvkKivEnv
{
public:
    explicit EnvAdapter(const XmlEnv& env) : i_env(env) {}
    QString queryKivRootDir() const override { return i_env.queryKivRootDir(); }
    QString queryDeviceProfileDir() const override { return i_env.queryDeviceProfileDir(); }
    QString queryInputProfileDir() const override { return i_env.queryInputProfileDir(); }
    qint32 queryLongEdgePreviewSize() const override { return i_env.queryLongEdgePreviewSize(); }

private:
    const XmlEnv& i_env;
};

class SpoolAdapter final : public platform::IfZvkKivSpool
{
public:
    explicit SpoolAdapter(XmlSpool& spool) : i_spool(spool) {}
    qint32 queryPages() const override { return i_spool.queryPages(); }
    qint32 queryPaperScan() const override { return i_spool.queryPaperScan(); }
    qint32 queryPaperFeed() const override { return i_spool.queryPaperFeed(); }
    double queryScanResolution() const override { return i_spool.queryScanResolution(); }
    double queryFeedResolution() const override { return i_spool.queryFeedResolution(); }
    QString queryBmfFileBase() const override { return i_spool.queryBmfFileBase(); }
    void notifyPages(qint32 count) override { i_spool.notifyPages(count); }
    void notifyPreviewSizes(qint32 scan, qint32 feed) override { i_spool.notifyPreviewSizes(scan, feed); }
    void notifyBmfFileBase(const QString& base) override { i_spool.notifyBmfFileBase(base); }

private:
    XmlSpool& i_spool;
};

class PrintAdapter final : public platform::IfZvkKivPrint
{
public:
    explicit PrintAdapter(const XmlPrint& print) : i_print(print) {}
    QString queryDeviceProfile() const override { return i_print.queryDeviceProfile(); }
    qint32 queryIntegerDeviceProfileAttribute(const QString& key) const override
    {
        return i_print.queryIntegerDeviceProfileAttribute(key);
    }
    qint32 querySpecialColorset() const override { return i_print.querySpecialColorset(); }
    QList<qint32> querySpecialColorsetInkCode() const override { return i_print.querySpecialColorsetInkCode(); }
    QStringList querySpecialColorsetInkName() const override
    {
        QStringList names;
        for (const auto& ink : i_print.getSpecialInksetColorCodes())
            names.append(ink ? ink->getName() : QString());
        return names;
    }
    qint32 queryAppSepInkCode() const override { return i_print.queryAppSepInkCode(); }
    qint32 queryRipSepInkCode() const override { return i_print.queryRipSepInkCode(); }
    qint32 queryRipSepPrintCyan() const override { return i_print.queryRipSepPrintCyan(); }
    qint32 queryRipSepPrintMagenta() const override { return i_print.queryRipSepPrintMagenta(); }
    qint32 queryRipSepPrintYellow() const override { return i_print.queryRipSepPrintYellow(); }
    qint32 queryRipSepPrintBlack() const override { return i_print.queryRipSepPrintBlack(); }

private:
    const XmlPrint& i_print;
};

class EditAdapter final : public platform::IfZvkKivEdit
{
public:
    explicit EditAdapter(const XmlEdit& edit) : i_edit(edit) {}
    qint32 queryRotate() const override { return i_edit.queryRotate(); }
    qint32 queryMirror() const override { return i_edit.queryMirror(); }
    qint32 queryColorMaching() const override { return i_edit.queryColorMaching(); }
    qint32 queryIllustIntent() const override { return i_edit.queryIllustIntent(); }
    qint32 queryImageIntent() const override { return i_edit.queryImageIntent(); }
    QString queryRgbProfile() const override { return i_edit.queryRgbProfile(); }
    QString queryCmykProfile() const override { return i_edit.queryCmykProfile(); }
    qint32 queryIllustSaveColor() const override { return i_edit.queryIllustSaveColor(); }
    qint32 queryImageSaveColor() const override { return i_edit.queryImageSaveColor(); }
    QString queryColorAdjustFilePath(const QString& profile) const override { return i_edit.queryColorAdjustFilePath(profile); }
    QString querySeparationAdjustFilePath(const QString& profile) const override
    {
        return i_edit.querySeparationAdjustFilePath(profile);
    }
    QString queryColorReplaceFilePath(const QString& profile, qint32 code) const override
    {
        return i_edit.queryColorReplaceFilePath(profile, code);
    }
    QString querySpecialColorAdjustFilePath(qint32 code) const override { return i_edit.querySpecialColorAdjustFilePath(code); }
    qint32 queryAutoWhiteComposition() const override { return i_edit.queryAutoWhiteComposition(); }
    qint32 queryAutoWhiteCompositionOrder() const override { return i_edit.queryAutoWhiteCompositionOrder(); }
    qint32 querySpecialColorComposition() const override { return i_edit.querySpecialColorComposition(); }
    qint32 querySpecialColorCompositionArea() const override { return i_edit.querySpecialColorCompositionArea(); }
    QList<qint32> querySpecialColorCompositionDensity() const override { return i_edit.querySpecialColorCompositionDensity(); }
    qint32 queryClearComposition() const override { return i_edit.queryClearComposition(); }
    qint32 queryClearCompositionArea() const override { return i_edit.queryClearCompositionArea(); }

private:
    const XmlEdit& i_edit;
};

qint16 deviceStep(int v)
{
    return qint16(std::clamp(v, 0, 255));
}

cmn::Cmyk toCmyk(const platform::ZvkKivCmyk& c)
{
    return cmn::Cmyk(deviceStep(c.c), deviceStep(c.m), deviceStep(c.y), deviceStep(c.k));
}

} // namespace

// The printer as the subject of the binding's messages.
class KivRip::Target final : public cmn::IfNativeTarget
{
public:
    explicit Target(std::shared_ptr<PrinterEnv> printer) : i_printer(std::move(printer)) {}
    QString getPrinterName() const override { return i_printer ? i_printer->getPrinterName() : QString(); }

private:
    std::shared_ptr<PrinterEnv> i_printer;
};

KivRip::KivRip(const QString& sourcePath, const QString& jobDir, const QString& jobWorkDir,
               std::shared_ptr<cmn::Logger> logger, std::shared_ptr<PrinterEnv> printerEnv)
    : i_envPrinter(std::move(printerEnv))
{
    i_sSrcPath = sourcePath;
    i_sJobDir = jobDir;
    i_sJobWorkDir = jobWorkDir;
    i_oLogger = std::move(logger);
    if (i_envPrinter) {
        i_target = std::make_unique<Target>(i_envPrinter);
        setTarget(i_target.get());
    }
    if (const XmlEnv* env = XmlEnv::getInstance())
        i_tmNotifySleep = std::max(0, env->getRipNotifySleep().value_or(0));
}

KivRip::~KivRip() = default;

platform::ZvkKivCtrl3* KivRip::_api()
{
    return library().get();
}

platform::ZvkKivCtrl3* KivRip::getLibrary()
{
    return library().loaded();
}

void KivRip::setLibraryForTest(platform::ZvkKivCtrl3* api)
{
    library().replace(api);
}

void KivRip::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void KivRip::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

void KivRip::startProgress()
{
    AbRipNativeParent::startProgress();
    i_vlLastReadPercent = -1;
    i_vlLastCutDataPercent = -1;
}

void KivRip::_sleepInPhase4(int phase) const
{
    if (i_tmNotifySleep > 0 && phase == PHASE_NOTIFY_SLEEP)
        QThread::msleep(static_cast<unsigned long>(i_tmNotifySleep));
}

void KivRip::notifyRipPercent(int readPercent, int percent, int cutPercent)
{
    _sleepInPhase4(_lastPhase());
    IfProgressObserver* observer = _progressObserver();
    if (!observer)
        return;
    notifyPercent(percent);
    if (readPercent != i_vlLastReadPercent || readPercent == 100) {
        i_vlLastReadPercent = readPercent;
        observer->notifyReadPercentChanged(readPercent);
    }
    if (cutPercent != i_vlLastCutDataPercent || cutPercent == 100) {
        i_vlLastCutDataPercent = cutPercent;
        observer->notifyCutDataPercentChanged(cutPercent);
    }
}

bool KivRip::notifyRipProgress(int phase, int readPercent, int percent, int cutPercent, int page)
{
    notifyPhaseChanged(phase);
    notifyPageChanged(page);
    notifyRipPercent(readPercent, percent, cutPercent);
    _sleepInPhase4(phase);
    if (_detectCancel())
        return true;
    return !_checkWorkSpace();
}

int KivRip::preRip(const XmlEnv& env, XmlSpool& spool)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    const EnvAdapter e(env);
    SpoolAdapter s(spool);
    return normalizeStatus(api->preRip(*this, e, s));
}

int KivRip::convLabToCmyk(const XmlEnv& env, const XmlPrint& print, const XmlEdit& edit, bool replaceIcc, const cmn::Lab& lab,
                          cmn::Cmyk& cmyk, cmn::BOOLEAN& inGamut, cmn::DOUBLE& difference)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    const EnvAdapter e(env);
    const PrintAdapter p(print);
    const EditAdapter d(edit);
    platform::ZvkKivLabResult r;
    const int status = normalizeStatus(api->convLabToCmyk(*this, e, p, d, replaceIcc, {lab.getL(), lab.getA(), lab.getB()}, r));
    if (status == NATIVE_SUCCESS) {
        cmyk = toCmyk(r.cmyk);
        inGamut.setboolean(r.inGamut);
        difference.setdouble(r.difference);
    }
    return status;
}

int KivRip::convLabsToCmyks(const XmlEnv& env, const XmlPrint& print, const XmlEdit& edit, bool replaceIcc,
                            const QList<cmn::Lab>& labs, QList<cmn::Cmyk>& cmyks, QList<cmn::BOOLEAN>& inGamut,
                            QList<cmn::DOUBLE>& differences, int count)
{
    auto* api = _api();
    if (!api || count < 0 || count > labs.size())
        return NATIVE_FAILED;
    QList<platform::ZvkKivLab> in;
    for (int i = 0; i < count; ++i)
        in.append({labs.at(i).getL(), labs.at(i).getA(), labs.at(i).getB()});
    const EnvAdapter e(env);
    const PrintAdapter p(print);
    const EditAdapter d(edit);
    QList<platform::ZvkKivLabResult> out;
    const int status = normalizeStatus(api->convLabsToCmyks(*this, e, p, d, replaceIcc, in, out));
    if (status != NATIVE_SUCCESS)
        return status;
    if (out.size() != count)
        return NATIVE_FAILED;
    while (cmyks.size() < count)
        cmyks.append(cmn::Cmyk());
    while (inGamut.size() < count)
        inGamut.append(cmn::BOOLEAN());
    while (differences.size() < count)
        differences.append(cmn::DOUBLE());
    for (int i = 0; i < count; ++i) {
        cmyks[i] = toCmyk(out.at(i).cmyk);
        inGamut[i].setboolean(out.at(i).inGamut);
        differences[i].setdouble(out.at(i).difference);
    }
    return status;
}

int KivRip::convProfileCmyks(const XmlEnv& env, const XmlPrint& print, const XmlEdit& edit, const QList<cmn::Cmyk>& in,
                             QList<cmn::Cmyk>& out, int count)
{
    auto* api = _api();
    if (!api || count < 0 || count > in.size())
        return NATIVE_FAILED;
    QList<platform::ZvkKivCmyk> colours;
    for (int i = 0; i < count; ++i) {
        const cmn::Cmyk& c = in.at(i);
        colours.append({deviceStep(c.getC()), deviceStep(c.getM()), deviceStep(c.getY()), deviceStep(c.getK())});
    }
    const EnvAdapter e(env);
    const PrintAdapter p(print);
    const EditAdapter d(edit);
    QList<platform::ZvkKivCmyk> got;
    const int status = normalizeStatus(api->convProfileCmyks(*this, e, p, d, colours, got));
    if (status != NATIVE_SUCCESS)
        return status;
    if (got.size() != count)
        return NATIVE_FAILED;
    while (out.size() < count)
        out.append(cmn::Cmyk());
    for (int i = 0; i < count; ++i)
        out[i] = toCmyk(got.at(i));
    return status;
}

} // namespace rip
