#pragma once

// Colour conversion with the ICC profiles a ticket names: input RGB and CMYK profiles, the
// device profile of the output, rendering intents per object kind and the process colours a
// conversion keeps. Used by the interpreter's arguments (it converts with the same profiles)
// and by the engine itself for images, colour-value replacement and the Lab conversions.

#include <QList>
#include <QString>
#include <QStringList>

#include <lcms2.h>

#include <mutex>
#include <vector>

namespace platform {
class KivTicket;
}

namespace platform::engine {

class EngineConfig;

// Intents of the job documents.
inline constexpr int INTENT_DOC_PERCEPTUAL = 1;
inline constexpr int INTENT_DOC_SATURATION = 2;
inline constexpr int INTENT_DOC_RELATIVE = 3;
inline constexpr int INTENT_DOC_ABSOLUTE = 4;
inline constexpr int INTENT_DOC_GRAY_BALANCE = 5;
// Process colours kept by a conversion (bits of the save masks).
inline constexpr int SAVE_BLACK = 1;
inline constexpr int SAVE_YELLOW = 2;
inline constexpr int SAVE_MAGENTA = 4;
inline constexpr int SAVE_CYAN = 8;

struct ColorSettings
{
    bool matching = false;      // colour matching on
    QString deviceProfile;      // output device profile
    QString replaceProfile;     // profile of the colour replacement (optional)
    QString rgbProfile;         // RGB input profile; empty: RGB input is not matched
    QString cmykProfile;        // CMYK input profile; empty: CMYK input passes unchanged
    int illustIntent = INTENT_DOC_SATURATION;
    int imageIntent = INTENT_DOC_PERCEPTUAL;
    int illustSave = 0;
    int imageSave = 0;

    static ColorSettings fromTicket(const KivTicket& ticket);
};

struct LabResult
{
    int c = 0, m = 0, y = 0, k = 0;   // device steps 0..255
    double difference = 0;           // CIEDE2000 between the wanted and the printed colour
    bool inGamut = false;            // the difference is below 5
};

class ColorEngine
{
public:
    // The conversions of the colours one thread met last. A page has far fewer colours than
    // pixels, so most pixels find theirs here; each is what the conversion itself gave.
    class CmykCache
    {
    public:
        static constexpr int SLOTS = 1 << 13;
        static int slot(quint32 v) { return int((v * 2654435761u) >> 19); }

    private:
        friend class ColorEngine;
        struct Entry
        {
            quint32 source = 0;
            quint32 device = 0;
        };
        bool filled = false;
        bool image = false;
        std::vector<Entry> entries;
        std::vector<int> missed;
        std::vector<quint8> batch;
    };

    ColorEngine(const ColorSettings& settings, const EngineConfig& config);
    ~ColorEngine();
    ColorEngine(const ColorEngine&) = delete;
    ColorEngine& operator=(const ColorEngine&) = delete;

    const ColorSettings& settings() const { return i_set; }
    // True when CMYK input must be converted: matching on, a CMYK input profile and a device
    // profile that is another profile than the input's. Two files holding the same profile make
    // no conversion, as the interpreter leaves CMYK unchanged between identical profiles.
    bool convertsCmyk() const;

    // How the interpreter converts the colours of a page, and so how the engine converts the
    // colours of a page it renders in source mode: one rendering intent for every object, with
    // black point compensation. The arguments name both, so neither rests on a default.
    static constexpr int PAGE_INTENT = INTENT_DOC_RELATIVE;
    static constexpr bool PAGE_BLACK_POINT = true;

    // The interpreter's colour arguments. In source mode CMYK leaves the interpreter as it
    // came (in the CMYK input profile's space) so that the engine can replace colour values
    // before it converts them itself; otherwise the interpreter matches to the device.
    QStringList interpreterArgs(bool sourceMode) const;

    // Source CMYK (8-bit interleaved C,M,Y,K) to device CMYK, in place; image selects the
    // intent and the kept colours of images (files the engine reads itself), else the kept
    // colours of illustrations at the interpreter's page conversion. The conversions may run
    // on several threads at once.
    void convertCmyk(quint8* cmyk, int pixels, bool image);
    // The same, looking each colour up in the thread's cache first.
    void convertCmyk(quint8* cmyk, int pixels, bool image, CmykCache& cache);
    // RGB (8-bit interleaved) to device CMYK (interleaved).
    void convertRgb(const quint8* rgb, quint8* cmyk, int pixels, bool image);

    // A Lab colour on the device, with the difference of the round trip.
    LabResult labToDevice(double L, double a, double b, bool replaceIcc);

private:
    cmsHPROFILE openProfile(const QString& path, cmsColorSpaceSignature expected, const char* what);
    cmsHPROFILE deviceProfile();
    cmsHTRANSFORM cmykTransform(bool image);
    cmsHTRANSFORM rgbTransform(bool image);
    static int lcmsIntent(int docIntent, bool keepBlack);

    ColorSettings i_set;
    std::mutex i_lock;          // the profiles and conversions, made on first use
    QString i_sDefaultCmyk;
    bool i_bSameCmyk = false;   // the CMYK input and the device profile are one profile
    QList<cmsHPROFILE> i_prof_l;
    cmsHPROFILE i_pDevice = nullptr;
    bool i_bDeviceTried = false;
    cmsHTRANSFORM i_xCmyk[2] = {nullptr, nullptr};
    cmsHTRANSFORM i_xRgb[2] = {nullptr, nullptr};
    bool i_bCmykTried[2] = {false, false};
    bool i_bRgbTried[2] = {false, false};
    cmsHTRANSFORM i_xLab[2] = {nullptr, nullptr};
    cmsHTRANSFORM i_xLabBack[2] = {nullptr, nullptr};
};

} // namespace platform::engine
