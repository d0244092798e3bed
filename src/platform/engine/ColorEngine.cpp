/*
 * Turns a ticket's colour settings into two matching forms: argument strings for the interpreter
 * and Little CMS transforms for pixels the engine converts itself. The constructor checks the
 * profile files; transforms are built on first use, kept in pairs and freed by the destructor. The
 * pixel calls fetch their transform under i_lock and run it without the lock, and CMYK results are
 * then patched where a pure ink is to be kept. Both forms rest on convertsCmyk() and the PAGE_
 * constants, so a changed rule must be followed through in both.
 */
#include "platform/engine/ColorEngine.h"

#include "platform/engine/EngineConfig.h"
#include "platform/engine/EnginePipe.h"
#include "platform/engine/EngineTicket.h"
#include "platform/engine/Ghostscript.h"
#include "platform/include/KivEngine.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::engine {

namespace {

void logLcms(cmsContext, cmsUInt32Number, const char* text)
{
    EnginePipe::log("FINE", QStringLiteral("lcms: ") + QString::fromLocal8Bit(text));
}

// The initialiser runs for its side effect: it installs the handler for Little CMS's global
// context, whose default handler drops the messages.
const bool c_bLcmsLog = [] {
    cmsSetLogErrorHandler(logLcms);
    return true;
}();

quint8 clamp255(double v)
{
    // Rounding comes before clamping, so a small overshoot of a transform ends at the limit: -0.4
    // gives 0 and 256.2 gives 255.
    return quint8(std::clamp(int(std::lround(v)), 0, 255));
}

// The documents and Ghostscript number the intents differently: 3 (relative) becomes 1 and 4
// (absolute) becomes 3. Perceptual, gray balance and unknown values all end at 0, perceptual.
int gsIntent(int docIntent)
{
    switch (docIntent) {
    case INTENT_DOC_SATURATION: return 2;
    case INTENT_DOC_RELATIVE: return 1;
    case INTENT_DOC_ABSOLUTE: return 3;
    default: return 0;
    }
}

// Two profile files hold the same profile when their bytes are the same (the interpreter
// compares profiles by a digest of their bytes).
bool sameProfile(const QString& a, const QString& b)
{
    // An unnamed profile equals nothing, not even another unnamed one.
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Two paths to one file, through a link for example, are settled without reading it.
    // canonicalFilePath() is empty for a file that does not exist, so an empty result must not
    // count as a match.
    const QString ca = QFileInfo(a).canonicalFilePath();
    if (!ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath())
        return true;
    QFile fa(a), fb(b);
    // The sizes are compared first, so files of different length are never read.
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    return fa.readAll() == fb.readAll();
}

} // namespace

ColorSettings ColorSettings::fromTicket(const KivTicket& ticket)
{
    const EngineTicket t(ticket);
    ColorSettings s;
    s.matching = t.boolValue(QStringLiteral("Color.Matching"), false);
    s.deviceProfile = t.path(QStringLiteral("Color.DeviceProfile"));
    s.replaceProfile = t.path(QStringLiteral("Color.ReplaceProfile"));
    s.rgbProfile = t.path(QStringLiteral("Color.RgbProfile"));
    s.cmykProfile = t.path(QStringLiteral("Color.CmykProfile"));
    // Intents are taken unchecked; wherever one outside 1 to 5 is translated, it takes the default
    // branch of gsIntent() or lcmsIntent() and acts as perceptual.
    s.illustIntent = t.intValue(QStringLiteral("Color.IllustIntent"), INTENT_DOC_SATURATION);
    s.imageIntent = t.intValue(QStringLiteral("Color.ImageIntent"), INTENT_DOC_PERCEPTUAL);
    s.illustSave = t.intValue(QStringLiteral("Color.IllustSaveColor"), 0);
    s.imageSave = t.intValue(QStringLiteral("Color.ImageSaveColor"), 0);
    return s;
}

ColorEngine::ColorEngine(const ColorSettings& settings, const EngineConfig& config)
    : i_set(settings), i_sDefaultCmyk(config.defaultCmykProfile())
{
    // Every named profile must exist, even with matching off, so a wrong path fails here and not
    // in the middle of a job.
    for (const QString& p : {i_set.deviceProfile, i_set.rgbProfile, i_set.cmykProfile, i_set.replaceProfile}) {
        if (!p.isEmpty() && !QFileInfo(p).isFile())
            throw EngineError(ERR_PROFILE, QStringLiteral("The colour profile %1 does not exist").arg(p));
    }
    // Compared once and remembered, since it may read both files whole. With matching off the
    // result does not matter: convertsCmyk() is false before it looks at it.
    if (i_set.matching)
        i_bSameCmyk = sameProfile(i_set.cmykProfile, i_set.deviceProfile);
}

ColorEngine::~ColorEngine()
{
    for (cmsHTRANSFORM x : {i_xCmyk[0], i_xCmyk[1], i_xRgb[0], i_xRgb[1], i_xLab[0], i_xLab[1], i_xLabBack[0], i_xLabBack[1]}) {
        if (x)
            cmsDeleteTransform(x);
    }
    // i_prof_l holds each handle once, however many transforms were made from it, so no profile is
    // closed twice.
    for (cmsHPROFILE p : i_prof_l)
        cmsCloseProfile(p);
}

cmsHPROFILE ColorEngine::openProfile(const QString& path, cmsColorSpaceSignature expected, const char* what)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EngineError(ERR_PROFILE, QStringLiteral("The %1 profile %2 cannot be read").arg(QLatin1String(what), path));
    // The buffer may go when the function returns, because Little CMS works on its own copy of the
    // block.
    const QByteArray bytes = f.readAll();
    cmsHPROFILE p = cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size()));
    if (!p)
        throw EngineError(ERR_PROFILE, QStringLiteral("The %1 profile %2 is not an ICC profile").arg(QLatin1String(what), path));
    // The transforms are created with fixed pixel formats, so a profile of another colour space is
    // refused here. It is not in i_prof_l yet and must be closed by hand.
    if (cmsGetColorSpace(p) != expected) {
        cmsCloseProfile(p);
        throw EngineError(ERR_PROFILE, QStringLiteral("The %1 profile %2 is of another colour space").arg(QLatin1String(what), path));
    }
    i_prof_l.append(p);
    return p;
}

// Both callers hold i_lock already; the mutex is not recursive, so this function must not lock it
// again. The result is null when neither the ticket (with matching on) nor the configuration names
// a profile.
cmsHPROFILE ColorEngine::deviceProfile()
{
    if (!i_bDeviceTried) {
        i_bDeviceTried = true;
        if (i_set.matching && !i_set.deviceProfile.isEmpty())
            i_pDevice = openProfile(i_set.deviceProfile, cmsSigCmykData, "device");
        else if (!i_sDefaultCmyk.isEmpty())
            i_pDevice = openProfile(i_sDefaultCmyk, cmsSigCmykData, "default CMYK");
    }
    return i_pDevice;
}

bool ColorEngine::convertsCmyk() const
{
    // The default CMYK profile does not count as a device profile here. When this is true,
    // deviceProfile() therefore opens the ticket's own one, which cmykTransform() relies on.
    return i_set.matching && !i_set.deviceProfile.isEmpty() && !i_set.cmykProfile.isEmpty() && !i_bSameCmyk;
}

int ColorEngine::lcmsIntent(int docIntent, bool keepBlack)
{
    switch (docIntent) {
    case INTENT_DOC_SATURATION: return keepBlack ? INTENT_PRESERVE_K_ONLY_SATURATION : INTENT_SATURATION;
    case INTENT_DOC_RELATIVE: return keepBlack ? INTENT_PRESERVE_K_ONLY_RELATIVE_COLORIMETRIC : INTENT_RELATIVE_COLORIMETRIC;
    // Little CMS has no black-preserving variant of the absolute intent, so keepBlack has no
    // effect here.
    case INTENT_DOC_ABSOLUTE: return INTENT_ABSOLUTE_COLORIMETRIC;
    default: return keepBlack ? INTENT_PRESERVE_K_ONLY_PERCEPTUAL : INTENT_PERCEPTUAL;
    }
}

cmsHTRANSFORM ColorEngine::cmykTransform(bool image)
{
    // The lock covers the making of the transform only. A finished one stays unchanged until the
    // destructor, so callers use the handle after the lock is gone.
    std::lock_guard<std::mutex> lock(i_lock);
    const int i = image ? 1 : 0;
    if (i_bCmykTried[i])
        return i_xCmyk[i];
    // Marks the slot as decided even if no transform follows, so a null answer is also given at
    // once next time.
    i_bCmykTried[i] = true;
    // Gray balance leaves CMYK as it is, on pages as in the interpreter's arguments.
    if (!convertsCmyk() || (image ? i_set.imageIntent : i_set.illustIntent) == INTENT_DOC_GRAY_BALANCE)
        return nullptr;
    cmsHPROFILE in = openProfile(i_set.cmykProfile, cmsSigCmykData, "CMYK input");
    // Only the black bit acts inside the transform. With a mask of 9 (black 1, cyan 8) black is
    // kept by the intent and pure cyan by keepPureColours() afterwards.
    const bool keepBlack = ((image ? i_set.imageSave : i_set.illustSave) & SAVE_BLACK) != 0;
    // Pages follow the interpreter's single page intent; illustIntent counts for them only in the
    // gray balance test above.
    const int intent = image ? i_set.imageIntent : PAGE_INTENT;
    const cmsUInt32Number flags = !image && PAGE_BLACK_POINT ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0;
    i_xCmyk[i] = cmsCreateTransform(in, TYPE_CMYK_8, deviceProfile(), TYPE_CMYK_8,
                                    cmsUInt32Number(lcmsIntent(intent, keepBlack)), flags);
    if (!i_xCmyk[i])
        throw EngineError(ERR_PROFILE, QStringLiteral("No conversion from the CMYK input profile to the device profile"));
    return i_xCmyk[i];
}

cmsHTRANSFORM ColorEngine::rgbTransform(bool image)
{
    std::lock_guard<std::mutex> lock(i_lock);
    const int i = image ? 1 : 0;
    if (i_bRgbTried[i])
        return i_xRgb[i];
    i_bRgbTried[i] = true;
    cmsHPROFILE out = deviceProfile();
    // Null sends convertRgb() to its plain arithmetic.
    if (!out)
        return nullptr;
    cmsHPROFILE in = nullptr;
    if (i_set.matching && !i_set.rgbProfile.isEmpty()) {
        in = openProfile(i_set.rgbProfile, cmsSigRgbData, "RGB input");
    } else {
        in = cmsCreate_sRGBProfile();
        // A built-in profile does not pass through openProfile(), so it is listed here for the
        // destructor to close.
        i_prof_l.append(in);
    }
    int intent = image ? i_set.imageIntent : i_set.illustIntent;
    // Unlike CMYK, RGB cannot pass unchanged to a CMYK device, so gray balance converts as
    // perceptual.
    if (intent == INTENT_DOC_GRAY_BALANCE)
        intent = INTENT_DOC_PERCEPTUAL;
    i_xRgb[i] = cmsCreateTransform(in, TYPE_RGB_8, out, TYPE_CMYK_8, cmsUInt32Number(lcmsIntent(intent, false)), 0);
    if (!i_xRgb[i])
        throw EngineError(ERR_PROFILE, QStringLiteral("No conversion from RGB to the device profile"));
    return i_xRgb[i];
}

QStringList ColorEngine::interpreterArgs(bool sourceMode) const
{
    QStringList a;
    // Pairs each profile option with the read permission for the same path.
    const auto use = [&a](const char* option, const QString& path) {
        a << QStringLiteral("-s%1=%2").arg(QLatin1String(option), path) << Ghostscript::permitRead(path);
    };
    const bool device = i_set.matching && !i_set.deviceProfile.isEmpty();
    QString out = device ? i_set.deviceProfile : i_sDefaultCmyk;
    // Output and CMYK input then name the same profile, so CMYK comes out as it went in, while RGB
    // is converted into that input space.
    if (sourceMode && convertsCmyk())
        out = i_set.cmykProfile;
    if (!out.isEmpty()) {
        use("OutputICCProfile", out);
        // CMYK input: matched from its profile, or passed unchanged (same profile in and out),
        // by the same rule as the engine's own conversion.
        const bool matchCmyk = !sourceMode && convertsCmyk() && i_set.illustIntent != INTENT_DOC_GRAY_BALANCE;
        use("DefaultCMYKProfile", matchCmyk ? i_set.cmykProfile : out);
    }
    if (i_set.matching && !i_set.rgbProfile.isEmpty())
        use("DefaultRGBProfile", i_set.rgbProfile);
    // Makes Ghostscript prefer the profiles named here to those embedded in the document.
    if (i_set.matching && (!i_set.rgbProfile.isEmpty() || !i_set.cmykProfile.isEmpty()))
        a << QStringLiteral("-dOverrideICC");
    const int illust = i_set.illustIntent == INTENT_DOC_GRAY_BALANCE ? INTENT_DOC_PERCEPTUAL : i_set.illustIntent;
    const int image = i_set.imageIntent == INTENT_DOC_GRAY_BALANCE ? INTENT_DOC_PERCEPTUAL : i_set.imageIntent;
    // The page's conversion, which the engine's own conversion in source mode follows (the
    // interpreter's intents by object kind below do not change it).
    a << QStringLiteral("-dRenderIntent=%1").arg(gsIntent(PAGE_INTENT))
      << QStringLiteral("-dBlackPtComp=%1").arg(PAGE_BLACK_POINT ? 1 : 0);
    a << QStringLiteral("-dGraphicIntent=%1").arg(gsIntent(illust)) << QStringLiteral("-dTextIntent=%1").arg(gsIntent(illust))
      << QStringLiteral("-dImageIntent=%1").arg(gsIntent(image));
    // One switch serves all object kinds, so the black bit in either mask turns it on for both.
    if ((i_set.illustSave | i_set.imageSave) & SAVE_BLACK)
        a << QStringLiteral("-dKPreserve=1");
    return a;
}

namespace {

// A pure process colour that is to be kept leaves the conversion as it came.
void keepPureColours(const quint8* source, quint8* cmyk, int pixels, int keep)
{
    // In channel order C, M, Y, so that an index serves both the mask and the pixel; the bit
    // values themselves run the other way.
    const int bits[3] = {SAVE_CYAN, SAVE_MAGENTA, SAVE_YELLOW};
    for (int i = 0; i < pixels; ++i) {
        const quint8* s = source + qint64(i) * 4;
        for (int ch = 0; ch < 3; ++ch) {
            if (!(keep & bits[ch]) || s[ch] == 0)
                continue;
            // Pure means that the three other inks are zero. With magenta kept, 0,200,0,0 is
            // restored, while 0,200,0,1 stays converted.
            bool pure = s[3] == 0;
            for (int o = 0; o < 3 && pure; ++o)
                pure = o == ch || s[o] == 0;
            if (pure)
                memcpy(cmyk + qint64(i) * 4, s, 4);
        }
    }
}

} // namespace

void ColorEngine::convertCmyk(quint8* cmyk, int pixels, bool image)
{
    cmsHTRANSFORM x = cmykTransform(image);
    if (!x || pixels <= 0)
        return;
    const int keep = (image ? i_set.imageSave : i_set.illustSave) & (SAVE_CYAN | SAVE_MAGENTA | SAVE_YELLOW);
    std::vector<quint8> source;
    // The transform overwrites the pixels in place, so the originals must be saved before it runs.
    if (keep)
        source.assign(cmyk, cmyk + qint64(pixels) * 4);
    cmsDoTransform(x, cmyk, cmyk, cmsUInt32Number(pixels));
    if (keep)
        keepPureColours(source.data(), cmyk, pixels, keep);
}

void ColorEngine::convertCmyk(quint8* cmyk, int pixels, bool image, CmykCache& cache)
{
    cmsHTRANSFORM x = cmykTransform(image);
    if (!x || pixels <= 0)
        return;
    const int keep = (image ? i_set.imageSave : i_set.illustSave) & (SAVE_CYAN | SAVE_MAGENTA | SAVE_YELLOW);
    std::vector<quint8> source;
    if (keep)
        source.assign(cmyk, cmyk + qint64(pixels) * 4);
    // Pages and images use different transforms, so a change of kind empties the cache. The engine
    // that filled it is not recorded: a cache belongs to one ColorEngine, and to one thread, as it
    // is changed without a lock.
    if (!cache.filled || cache.image != image) {
        // Every slot starts with the colour of no ink, which is right for the one slot that
        // colour falls in and found by no other colour.
        quint8 none[4] = {0, 0, 0, 0};
        cmsDoTransform(x, none, none, 1);
        CmykCache::Entry e;
        memcpy(&e.device, none, 4);
        cache.entries.assign(CmykCache::SLOTS, e);
        cache.filled = true;
        cache.image = image;
    }
    cache.missed.clear();
    for (int i = 0; i < pixels;) {
        quint32 v;
        memcpy(&v, cmyk + qint64(i) * 4, 4);
        // a run of one colour takes one look
        int end = i + 1;
        // The bound is tested before the next pixel is loaded. For colours A A A B the first run
        // is 0 to 2 and the next starts at 3.
        for (quint32 next; end < pixels && (memcpy(&next, cmyk + qint64(end) * 4, 4), next == v);)
            ++end;
        // slot() keeps the top 13 bits of a 32-bit product, so the index is always 0 to 8191.
        // Different colours can share a slot, hence the comparison with e.source below.
        const CmykCache::Entry& e = cache.entries[size_t(CmykCache::slot(v))];
        for (int j = i; j < end; ++j) {
            if (e.source == v)
                memcpy(cmyk + qint64(j) * 4, &e.device, 4);
            else
                cache.missed.push_back(j);
        }
        i = end;
    }
    if (!cache.missed.empty()) {
        const int n = int(cache.missed.size());
        // Eight bytes for each miss: sources in the first half, results in the second. Three
        // misses take 24 bytes, with out starting at byte 12.
        cache.batch.resize(size_t(n) * 8);
        quint8* in = cache.batch.data();
        quint8* out = in + qint64(n) * 4;
        for (int j = 0; j < n; ++j)
            memcpy(in + qint64(j) * 4, cmyk + qint64(cache.missed[size_t(j)]) * 4, 4);
        cmsDoTransform(x, in, out, cmsUInt32Number(n));
        // When two missed colours share a slot the later one stays in the cache, but each pixel is
        // written before the slot can be replaced and so gets its own result.
        for (int j = 0; j < n; ++j) {
            CmykCache::Entry& e = cache.entries[size_t(CmykCache::slot([&] {
                quint32 v;
                memcpy(&v, in + qint64(j) * 4, 4);
                return v;
            }()))];
            memcpy(&e.source, in + qint64(j) * 4, 4);
            memcpy(&e.device, out + qint64(j) * 4, 4);
            memcpy(cmyk + qint64(cache.missed[size_t(j)]) * 4, &e.device, 4);
        }
    }
    // Done after the cache is filled, so entries hold the bare transform results and kept colours
    // are restored from the saved source each time.
    if (keep)
        keepPureColours(source.data(), cmyk, pixels, keep);
}

// The output takes four bytes a pixel against three of input, so the two buffers must not overlap.
void ColorEngine::convertRgb(const quint8* rgb, quint8* cmyk, int pixels, bool image)
{
    cmsHTRANSFORM x = rgbTransform(image);
    if (x) {
        cmsDoTransform(x, rgb, cmyk, cmsUInt32Number(pixels));
        return;
    }
    // Without any CMYK profile: the complement with the grey part moved into black.
    for (int i = 0; i < pixels; ++i) {
        // RGB 200,100,50 gives 55,155,205; the smallest, 55, becomes black and the result is
        // 0,100,150,55. No difference can leave 0 to 255.
        const int c = 255 - rgb[i * 3], m = 255 - rgb[i * 3 + 1], y = 255 - rgb[i * 3 + 2];
        const int k = std::min({c, m, y});
        cmyk[i * 4] = quint8(c - k);
        cmyk[i * 4 + 1] = quint8(m - k);
        cmyk[i * 4 + 2] = quint8(y - k);
        cmyk[i * 4 + 3] = quint8(k);
    }
}

LabResult ColorEngine::labToDevice(double L, double a, double b, bool replaceIcc)
{
    // Held to the end, so Lab conversions run one at a time, unlike the pixel conversions.
    std::lock_guard<std::mutex> lock(i_lock);
    const int i = replaceIcc ? 1 : 0;
    if (!i_xLab[i]) {
        // Without a replacement profile the device profile serves. Matching need not be on, and
        // the default CMYK profile is not used.
        const bool useReplace = replaceIcc && !i_set.replaceProfile.isEmpty();
        const QString path = useReplace ? i_set.replaceProfile : i_set.deviceProfile;
        if (path.isEmpty())
            throw EngineError(ERR_PROFILE, QStringLiteral("The ticket names no device profile"));
        cmsHPROFILE device = openProfile(path, cmsSigCmykData, "device");
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        i_prof_l.append(lab);
        // A colour to be replaced is matched as it is measured; otherwise as illustrations are.
        const int intent = replaceIcc || i_set.illustIntent == INTENT_DOC_GRAY_BALANCE ? INTENT_DOC_RELATIVE : i_set.illustIntent;
        i_xLab[i] = cmsCreateTransform(lab, TYPE_Lab_DBL, device, TYPE_CMYK_DBL, cmsUInt32Number(lcmsIntent(intent, false)), 0);
        // The way back is always relative colorimetric, whatever intent led to the inks.
        i_xLabBack[i] = cmsCreateTransform(device, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
        if (!i_xLab[i] || !i_xLabBack[i])
            throw EngineError(ERR_PROFILE, QStringLiteral("The device profile %1 cannot convert Lab colours").arg(path));
    }
    cmsCIELab want{L, a, b};
    double ink[4] = {0, 0, 0, 0}; // percent
    cmsDoTransform(i_xLab[i], &want, ink, 1);
    LabResult r;
    r.c = clamp255(ink[0] * 2.55);
    r.m = clamp255(ink[1] * 2.55);
    r.y = clamp255(ink[2] * 2.55);
    r.k = clamp255(ink[3] * 2.55);
    // Goes back from the rounded steps, not from ink, so the difference includes the rounding: 33
    // percent is 84.15, becomes step 84 and returns as about 32.94 percent.
    double printed[4] = {r.c / 2.55, r.m / 2.55, r.y / 2.55, r.k / 2.55};
    cmsCIELab got{};
    cmsDoTransform(i_xLabBack[i], printed, &got, 1);
    r.difference = cmsCIE2000DeltaE(&want, &got, 1.0, 1.0, 1.0);
    // The limit itself is outside: 4.99 is in gamut, 5.0 is not.
    r.inGamut = r.difference < 5.0;
    return r;
}

} // namespace platform::engine
