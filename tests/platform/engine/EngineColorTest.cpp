// Colour: the Lab and profile conversions, and the adjustment files applied in the RIP.

#include "EngineTestSupport.h"

#include "platform/engine/AdjustSets.h"
#include "platform/engine/ColorEngine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/engine/EnginePipe.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <vector>

using namespace enginetest;
using namespace platform::engine;
using platform::KivTicket;

namespace {

// Profiles of Debian's ghostscript package, which the set-up installs.
const QString DEVICE_ICC = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");
const QString OTHER_CMYK_ICC = QStringLiteral("/usr/share/color/icc/ghostscript/ps_cmyk.icc");

// Five regions of 36 x 72 pt: pure cyan, half cyan, a cyan gradation marker (C 128 with the
// others at 3), the spot Gold, pure black. Sampled in their middles at 72 dpi.
const QStringList REGIONS = {QStringLiteral("1 0 0 0"), QStringLiteral("0.5 0 0 0"),
                             QStringLiteral("0.50196 0.011765 0.011765 0.011765"), QString(), QStringLiteral("0 0 0 1")};
const int X[5] = {18, 54, 90, 126, 162};

// The five regions side by side, from y up h points high.
QString regions(int y, int h)
{
    QString body;
    for (int i = 0; i < REGIONS.size(); ++i) {
        if (REGIONS.at(i).isEmpty())
            body += QStringLiteral("[/Separation (Gold) /DeviceCMYK {dup 0 mul exch dup 0.2 mul exch dup 0.8 mul exch 0.1 mul}] "
                                   "setcolorspace 1 setcolor %1 %2 36 %3 rectfill\n").arg(i * 36).arg(y).arg(h);
        else
            body += QStringLiteral("%1 setcmykcolor %2 %3 36 %4 rectfill\n").arg(REGIONS.at(i)).arg(i * 36).arg(y).arg(h);
    }
    return body;
}

QByteArray regionsPage()
{
    return postScript(180, 72, {regions(0, 72)});
}

QString ramp(int outMax, double factor)
{
    QStringList v;
    for (int i = 0; i < 256; ++i)
        v.append(QString::number(qRound(i * outMax / 255.0 * factor)));
    return v.join(QLatin1Char(','));
}

class EngineColorTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (!QFileInfo::exists(DEVICE_ICC) || !QFileInfo::exists(OTHER_CMYK_ICC))
            GTEST_SKIP() << "the ghostscript profiles are not installed";
    }

    KivTicket conversion(const char* op) const
    {
        KivTicket t = ticket(op);
        t.set(QStringLiteral("Color.Matching"), QStringLiteral("1"));
        t.set(QStringLiteral("Color.DeviceProfile"), DEVICE_ICC);
        t.set(QStringLiteral("Color.IllustIntent"), QStringLiteral("3"));
        return t;
    }
};

TEST_F(EngineColorTest, LabConversionsGiveInkAndTheRemainingDifference)
{
    KivTicket one = conversion(platform::kivop::LAB_TO_CMYK);
    one.set(QStringLiteral("Conv.1.Lab"), QStringLiteral("50,0,0"));
    EngineResult r = run(one);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    const auto grey = r.result(QStringLiteral("Cmyk"), QStringLiteral("1"));
    EXPECT_GT(grey.intField(2) + grey.intField(3) + grey.intField(4) + grey.intField(5), 100);
    EXPECT_LT(r.result(QStringLiteral("Difference"), QStringLiteral("1")).doubleField(2), 2.0);
    EXPECT_EQ(r.result(QStringLiteral("InGamut"), QStringLiteral("1")).intField(2), 1);

    // The list form converts several; one far outside the printable colours keeps a difference.
    KivTicket list = conversion(platform::kivop::LABS_TO_CMYKS);
    list.set(QStringLiteral("Conv.Count"), QStringLiteral("2"));
    list.set(QStringLiteral("Conv.1.Lab"), QStringLiteral("100,0,0"));
    list.set(QStringLiteral("Conv.2.Lab"), QStringLiteral("60,-120,120"));
    r = run(list);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    EXPECT_EQ(r.result(QStringLiteral("Cmyk"), QStringLiteral("1")).fields.mid(2), (QStringList{"0", "0", "0", "0"}));
    EXPECT_GE(r.result(QStringLiteral("Difference"), QStringLiteral("2")).doubleField(2), 5.0);
    EXPECT_EQ(r.result(QStringLiteral("InGamut"), QStringLiteral("2")).intField(2), 0);

    // The single form takes exactly one colour; no device profile, no conversion.
    one.set(QStringLiteral("Conv.Count"), QStringLiteral("2"));
    EXPECT_EQ(run(one).errorNumber(), ERR_TICKET);
    KivTicket none = ticket(platform::kivop::LAB_TO_CMYK);
    none.set(QStringLiteral("Conv.1.Lab"), QStringLiteral("50,0,0"));
    EXPECT_EQ(run(none).errorNumber(), ERR_PROFILE);
}

TEST_F(EngineColorTest, ProfileConversionFollowsTheJobsMatching)
{
    const QString adjust = jobFile(QStringLiteral("half.properties"));
    testsupport::writeFile(adjust, ("#Color adjust setting (~v2)\nLimitCurve_0001=" + ramp(255, 0.5) + "\n").toLatin1());
    struct Case {
        const char* name;
        Keys keys;
        bool same;       // the colour comes back as it went
        int cyan;        // -1: not checked
    };
    const QList<Case> cases = {
        {"matching off", {{"Color.Matching", "0"}}, true, -1},
        {"no CMYK input profile", {}, true, -1},
        {"input and device profile", {{"Color.CmykProfile", OTHER_CMYK_ICC}}, false, -1},
        {"with the colour adjustment", {{"Adjust.Color", adjust}}, false, 100},
    };
    for (const Case& c : cases) {
        KivTicket t = conversion(platform::kivop::PROFILE_CMYKS);
        t.set(QStringLiteral("Conv.Count"), QStringLiteral("2"));
        t.set(QStringLiteral("Conv.1.Cmyk"), QStringLiteral("200,100,50,20"));
        t.set(QStringLiteral("Conv.2.Cmyk"), QStringLiteral("0,0,0,0"));
        for (const auto& kv : c.keys)
            t.set(kv.first, kv.second);
        const EngineResult r = run(t);
        ASSERT_EQ(r.status, 0) << c.name << r.dump().toStdString();
        const QStringList v = r.result(QStringLiteral("Cmyk"), QStringLiteral("1")).fields.mid(2);
        EXPECT_EQ(v == (QStringList{"200", "100", "50", "20"}), c.same) << c.name << " " << v.join(',').toStdString();
        if (c.cyan >= 0) {
            EXPECT_NEAR(v.value(0).toInt(), c.cyan, 1) << c.name;
        }
        EXPECT_EQ(r.result(QStringLiteral("Cmyk"), QStringLiteral("2")).fields.mid(2), (QStringList{"0", "0", "0", "0"})) << c.name;
    }
}

TEST_F(EngineColorTest, AdjustmentFilesChangeTheRaster)
{
    const QString in = writeInput(QStringLiteral("regions.ps"), regionsPage());
    const QString header = QStringLiteral("#Color replace setting\nMultiColorInk=1,2,3,4,140\nMultiColorInkCount=5\n");
    struct Expect {
        const char* plate;
        int region;
        int value;
    };
    struct Case {
        const char* name;
        const char* kind;  // ticket key after "Adjust."
        QString text;
        Keys keys;
        QList<Expect> expect;
    };
    const QList<Case> cases = {
        {"ink limit, sets before v3", "Color", QStringLiteral("#Color adjust setting (~v2)\nLimitCurve_0001=") + ramp(255, 0.5), {},
         {{"Cyan", 0, 128}, {"Cyan", 1, 64}, {"Black", 4, 255}}},
        {"ink limit and linearization, v3 sets", "Color",
         QStringLiteral("#Color adjust setting (v3~)\nLimitCurve_01_0004=") + ramp(65535, 0.5) + QStringLiteral("\nLinearCurve_0004=") + ramp(65535, 0.5),
         {}, {{"Black", 4, 64}, {"Cyan", 0, 255}}},
        {"density of the middle tones", "Color", QStringLiteral("g_TotalDensity=100\n"), {}, {{"Cyan", 1, 192}, {"Cyan", 0, 255}}},
        {"replacement by colour value", "Replace", header + QStringLiteral("ColorValueToInkCount=1\nColorValueToInk_0000=0,255,0,0;0,0,0,0,200;\n"), {},
         {{"Cyan", 0, 0}, {"Ink 140", 0, 200}, {"Cyan", 1, 128}, {"Ink 140", 1, 0}}},
        {"replacement of a gradation", "Replace",
         header + QStringLiteral("GradationValueToInkCount=1\nGradationValueToInk_0000=3,255,3,3;0,0,0,0,255;0,0,0,0,0\n"), {},
         {{"Ink 140", 2, 128}, {"Cyan", 2, 0}, {"Cyan", 0, 255}}},
        {"replacement of a spot colour", "Replace", header + QStringLiteral("ColorNameToInkCount=1\nColorNameToInk_0000=Gold;0,0,0,100,0;\n"), {},
         {{"Black", 3, 100}, {"Magenta", 3, 0}, {"Yellow", 3, 0}}},
        {"one ink printed with two", "Replace", header + QStringLiteral("ReplaceMode=1\nMonoColorSrc=4\nMonoColorDst=4,140\nMonoColorDstCount=2\n"), {},
         {{"Black", 4, 255}, {"Ink 140", 4, 255}, {"Ink 140", 0, 0}}},
        {"limit of a special ink", "SpecialColor", QStringLiteral("SpecialInk=131\nSpecialInkCount=1\nLimitCurve_0131=") + ramp(65535, 0.5),
         {{"Special.White", "1"}, {"Special.WhiteInk", "131"}}, {{"White", 0, 128}, {"White", 2, 128}}},
        {"separation limit", "Separation", QStringLiteral("LimitCurve_0004=") + ramp(255, 0.5), {{"Separation", "rip"}},
         {{"Cyan", 0, 128}}},
    };
    for (const Case& c : cases) {
        const QString set = jobFile(QStringLiteral("set.properties"));
        ASSERT_TRUE(testsupport::writeFile(set, c.text.toLatin1()));
        KivTicket t = ripTicket(in, 72, c.keys);
        t.set(QStringLiteral("Adjust.") + QLatin1String(c.kind), set);
        const EngineResult r = run(t);
        ASSERT_EQ(r.status, 0) << c.name << r.dump().toStdString();
        for (const Expect& e : c.expect)
            EXPECT_NEAR(sample(jobFile(QStringLiteral("Rip_001.bin")), QLatin1String(e.plate), X[e.region], 36), e.value, 1)
                << c.name << ": " << e.plate << " in region " << e.region;
    }
}

TEST_F(EngineColorTest, ValuesAreReplacedBeforeTheDeviceConversion)
{
    // With CMYK matching on, pure cyan is replaced by its value as the file gives it, while
    // the half cyan beside it goes through the conversion.
    const QString in = writeInput(QStringLiteral("regions.ps"), regionsPage());
    const QString set = jobFile(QStringLiteral("replace.properties"));
    testsupport::writeFile(set, "MultiColorInk=1,2,3,4\nMultiColorInkCount=4\nColorValueToInkCount=1\n"
                                "ColorValueToInk_0000=0,255,0,0;0,0,0,77;\n");
    KivTicket t = ripTicket(in, 72);
    t.set(QStringLiteral("Color.Matching"), QStringLiteral("1"));
    t.set(QStringLiteral("Color.DeviceProfile"), DEVICE_ICC);
    t.set(QStringLiteral("Color.CmykProfile"), OTHER_CMYK_ICC);
    t.set(QStringLiteral("Adjust.Replace"), set);
    const EngineResult r = run(t);
    ASSERT_EQ(r.status, 0) << r.dump().toStdString();
    const QString bin = jobFile(QStringLiteral("Rip_001.bin"));
    EXPECT_EQ(sample(bin, QStringLiteral("Black"), X[0], 36), 77);
    EXPECT_EQ(sample(bin, QStringLiteral("Cyan"), X[0], 36), 0);
    // what the conversion makes of half cyan, as the profile conversion tells it
    KivTicket conv = conversion(platform::kivop::PROFILE_CMYKS);
    conv.set(QStringLiteral("Color.CmykProfile"), OTHER_CMYK_ICC);
    conv.set(QStringLiteral("Color.IllustIntent"), QStringLiteral("2"));
    conv.set(QStringLiteral("Conv.Count"), QStringLiteral("1"));
    conv.set(QStringLiteral("Conv.1.Cmyk"), QStringLiteral("128,0,0,0"));
    const EngineResult c = run(conv);
    ASSERT_EQ(c.status, 0) << c.dump().toStdString();
    const auto want = c.result(QStringLiteral("Cmyk"), QStringLiteral("1"));
    EXPECT_NE(want.fields.mid(2), (QStringList{"128", "0", "0", "0"}));
    const char* plates[4] = {"Cyan", "Magenta", "Yellow", "Black"};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(sample(bin, QLatin1String(plates[i]), X[1], 36), want.intField(2 + i), 2) << plates[i];
}

TEST_F(EngineColorTest, ColoursTheSetDoesNotReplacePrintAsWithoutTheSet)
{
    // A set replacing pure cyan makes the engine render the page in source mode and convert
    // the other colours itself; they must come out as the interpreter prints them without the
    // set. Between two files of one profile the interpreter changes nothing, so neither may
    // the engine; between two profiles it converts at its page intent, and the engine too.
    const QString in = writeInput(QStringLiteral("regions.ps"), regionsPage());
    const QString set = jobFile(QStringLiteral("replace.properties"));
    testsupport::writeFile(set, "MultiColorInk=1,2,3,4\nMultiColorInkCount=4\nColorValueToInkCount=1\n"
                                "ColorValueToInk_0000=0,255,0,0;0,0,0,77;\n");
    const QString copy = jobFile(QStringLiteral("device-copy.icc"));
    ASSERT_TRUE(QFile::copy(OTHER_CMYK_ICC, copy));
    struct Case {
        const char* name;
        QString cmyk;
        QString device;
        int within;   // steps the two paths may differ by
    };
    const QList<Case> cases = {
        {"one profile file", OTHER_CMYK_ICC, OTHER_CMYK_ICC, 0},
        {"two files of one profile", OTHER_CMYK_ICC, copy, 0},
        {"two profiles", OTHER_CMYK_ICC, DEVICE_ICC, 1},
        {"two profiles the other way", DEVICE_ICC, OTHER_CMYK_ICC, 1},
    };
    const char* plates[4] = {"Cyan", "Magenta", "Yellow", "Black"};
    for (const Case& c : cases) {
        QList<int> without, with;
        for (const bool replace : {false, true}) {
            KivTicket t = ripTicket(in, 72);
            t.set(QStringLiteral("Color.Matching"), QStringLiteral("1"));
            t.set(QStringLiteral("Color.DeviceProfile"), c.device);
            t.set(QStringLiteral("Color.CmykProfile"), c.cmyk);
            if (replace)
                t.set(QStringLiteral("Adjust.Replace"), set);
            const EngineResult r = run(t);
            ASSERT_EQ(r.status, 0) << c.name << r.dump().toStdString();
            QList<int>& values = replace ? with : without;
            for (const int region : {1, 2, 3, 4})
                for (const char* plate : plates)
                    values.append(sample(jobFile(QStringLiteral("Rip_001.bin")), QLatin1String(plate), X[region], 36));
            if (replace) {
                EXPECT_EQ(sample(jobFile(QStringLiteral("Rip_001.bin")), QStringLiteral("Black"), X[0], 36), 77) << c.name;
            }
        }
        ASSERT_EQ(with.size(), without.size());
        for (int i = 0; i < with.size(); ++i)
            EXPECT_NEAR(with.at(i), without.at(i), c.within)
                << c.name << ": region " << 1 + i / 4 << ", plate " << plates[i % 4];
    }
}

TEST_F(EngineColorTest, ReplacedPageIsTheSameTurnedOnOneThreadOrOnMany)
{
    // The bands of a page whose colours the engine replaces, converts and adjusts are turned on
    // several threads at once. The raster and the ink counted must be those of one band after
    // the other: the regions above a shading from the top to the bottom, so that every band
    // differs from the next, in bands of three rows.
    const QString shading = QStringLiteral(
        "<< /ShadingType 2 /ColorSpace /DeviceCMYK /Coords [0 0 0 36] /Function << /FunctionType 2 /Domain [0 1] "
        "/C0 [0.9 0.1 0.4 0] /C1 [0.1 0.7 0 0.3] /N 1 >> >> shfill\n");
    const QString in = writeInput(QStringLiteral("bands.ps"), postScript(180, 72, {shading + regions(36, 36)}));
    const QString set = jobFile(QStringLiteral("replace.properties"));
    testsupport::writeFile(set, "MultiColorInk=1,2,3,4,140\nMultiColorInkCount=5\nColorValueToInkCount=1\n"
                                "ColorValueToInk_0000=0,255,0,0;0,0,0,77,0;\nGradationValueToInkCount=1\n"
                                "GradationValueToInk_0000=3,255,3,3;0,0,0,0,255;0,0,0,0,0\n"
                                "ColorNameToInkCount=1\nColorNameToInk_0000=Gold;0,0,0,100,40;\n");
    const QString adjust = jobFile(QStringLiteral("adjust.properties"));
    testsupport::writeFile(adjust, ("#Color adjust setting (~v2)\nLimitCurve_0002=" + ramp(255, 0.8) + "\n").toLatin1());
    QByteArray raster[2];
    QStringList ink[2];
    for (const int threads : {1, 7}) {
        KivTicket t = ripTicket(in, 144, {{"BandHeight", "3"}, {"Pipeline.Threads", QString::number(threads)}});
        t.set(QStringLiteral("Color.Matching"), QStringLiteral("1"));
        t.set(QStringLiteral("Color.DeviceProfile"), DEVICE_ICC);
        t.set(QStringLiteral("Color.CmykProfile"), OTHER_CMYK_ICC);
        t.set(QStringLiteral("Adjust.Replace"), set);
        t.set(QStringLiteral("Adjust.Color"), adjust);
        const EngineResult r = run(t);
        ASSERT_EQ(r.status, 0) << threads << " threads: " << r.dump().toStdString();
        const QString bin = jobFile(QStringLiteral("Rip_001.bin"));
        // replaced as the set says: pure cyan by its value, Gold by its name
        EXPECT_EQ(sample(bin, QStringLiteral("Black"), X[0] * 2, 36), 77) << threads;
        EXPECT_EQ(sample(bin, QStringLiteral("Ink 140"), X[3] * 2, 36), 40) << threads;
        QFile f(bin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        raster[threads > 1] = f.readAll();
        for (const char* name : {"InkUsed", "PrintPlate"})
            for (const auto& l : r.results(QLatin1String(name)))
                ink[threads > 1].append(l.fields.join(QLatin1Char(' ')));
    }
    EXPECT_GT(raster[0].size(), 360 * 144 * 5);
    EXPECT_TRUE(raster[0] == raster[1]) << "the rasters differ from byte "
                                        << std::mismatch(raster[0].cbegin(), raster[0].cend(), raster[1].cbegin()).first - raster[0].cbegin();
    EXPECT_EQ(ink[1], ink[0]);
}

TEST_F(EngineColorTest, ColoursMetBeforeConvertAsTheConversionDoes)
{
    // The pipeline looks a colour's conversion up among those it made before; what it finds
    // must be what the conversion gives, also where colours share a place of the look-up, where
    // pure colours are kept and where the conversion changes from illustrations to images.
    ColorSettings settings;
    settings.matching = true;
    settings.deviceProfile = DEVICE_ICC;
    settings.cmykProfile = OTHER_CMYK_ICC;
    settings.illustSave = SAVE_CYAN | SAVE_YELLOW;
    settings.imageIntent = INTENT_DOC_SATURATION;
    EngineConfig config;
    QString error;
    ASSERT_TRUE(config.load(i_dir.path(), &error)) << error.toStdString();
    ColorEngine color(settings, config);
    QRandomGenerator gen(5);
    std::vector<quint8> source;
    for (int i = 0; i < 30000; ++i) {
        // a third any colour (many share a place of the look-up), the others few, often
        const quint32 v = i % 3 == 0 ? gen.generate() : quint32(gen.bounded(40)) * 0x01010101u;
        source.insert(source.end(), {quint8(v), quint8(v >> 8), quint8(v >> 16), quint8(v >> 24)});
    }
    // pure cyan and yellow, which the conversion keeps, and no ink
    for (const quint32 pure : {0x000000FFu, 0x00800000u, 0u})
        source.insert(source.end(), {quint8(pure), quint8(pure >> 8), quint8(pure >> 16), quint8(pure >> 24)});
    // illustrations, then images through the same look-up (another conversion)
    ColorEngine::CmykCache cache;
    for (const bool image : {false, true}) {
        std::vector<quint8> plain = source;
        color.convertCmyk(plain.data(), int(plain.size() / 4), image);
        std::vector<quint8> cached = source;
        for (size_t at = 0; at < cached.size(); at += 4 * 1000)
            color.convertCmyk(cached.data() + at, int(std::min<size_t>(1000, (cached.size() - at) / 4)), image, cache);
        ASSERT_EQ(cached.size(), plain.size());
        for (size_t i = 0; i < plain.size(); ++i)
            ASSERT_EQ(cached[i], plain[i]) << (image ? "image" : "illustration") << " pixel " << i / 4 << ", channel " << i % 4;
    }
}

TEST(AdjustSetsTest, ReplacementFindsTheValuesAndGradationsOfItsSetAndNoOthers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("replace.properties"));
    QString text = QStringLiteral("MultiColorInk=1,2,3,4\nMultiColorInkCount=4\nColorValueToInkCount=300\n");
    QList<quint32> values;
    for (int i = 0; i < 300; ++i) {
        const quint32 k = quint32(i * 7 % 256), c = quint32(i % 256), m = quint32(255 - i % 256), y = quint32(i * 13 % 256);
        values.append(k << 24 | c << 16 | m << 8 | y);
        text += QStringLiteral("ColorValueToInk_%1=%2,%3,%4,%5;0,0,0,%6;\n").arg(i, 4, 10, QLatin1Char('0')).arg(k).arg(c).arg(m).arg(y).arg(i % 256);
    }
    // the gradations of cyan and black
    text += QStringLiteral("GradationValueToInkCount=2\nGradationValueToInk_0000=3,255,3,3;0,0,0,255;0,0,0,0\n"
                           "GradationValueToInk_0001=255,3,3,3;0,0,255,0;0,0,0,0\n");
    testsupport::writeFile(path, text.toLatin1());
    const ColorReplace r = ColorReplace::read(path, [](float, float, float) { return QList<quint8>{0, 0, 0, 0}; });
    for (int i = 0; i < values.size(); ++i) {
        const InkTarget* t = r.byValue(values.at(i));
        ASSERT_TRUE(t) << "value " << i;
        EXPECT_EQ(t->amounts.value(3), i % 256);
    }
    QRandomGenerator gen(3);
    for (int i = 0; i < 100000; ++i) {
        const quint32 v = gen.generate();
        if (!values.contains(v)) {
            ASSERT_FALSE(r.byValue(v)) << v;
        }
    }
    const auto kcmy = [](int k, int c, int m, int y) { return quint32(k) << 24 | quint32(c) << 16 | quint32(m) << 8 | quint32(y); };
    struct Case {
        const char* name;
        quint32 pixel;
        int ink;  // plate the gradation prints on (amount index), -1: none
    };
    const QList<Case> cases = {
        {"cyan over 3s", kcmy(3, 200, 3, 3), 3},
        {"cyan over 2s and 3s", kcmy(2, 9, 3, 2), 3},
        {"full cyan", kcmy(3, 255, 3, 3), 3},
        {"black over 2s", kcmy(120, 2, 2, 2), 2},
        {"magenta: not in the set", kcmy(3, 3, 200, 3), -1},
        {"cyan with a companion at 4", kcmy(4, 200, 3, 3), -1},
        {"cyan with a companion at 1", kcmy(3, 200, 1, 3), -1},
        {"cyan with a companion at 0", kcmy(3, 200, 3, 0), -1},
        {"two inks", kcmy(3, 200, 200, 3), -1},
        {"all at 3", kcmy(3, 3, 3, 3), -1},
        {"cyan at 1 over 3s", kcmy(3, 1, 3, 3), 3},
    };
    for (const Case& c : cases) {
        const InkTarget* t = r.byGradation(c.pixel);
        EXPECT_EQ(t ? int(t->amounts.indexOf(255)) : -1, c.ink) << c.name;
    }
}

TEST(AdjustSetsTest, PropertyFilesReadAsTheWorkstationWritesThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.properties"));
    testsupport::writeFile(path, "#Special color adjust setting\n#Mon Jan 01\n"
                                 "Name=Gr\\u00fcn \\\n   Leaf\nKey\\ With\\:Marks = value\n! comment\nEmpty=\nSpecialInk=136,137\n");
    const PropertyFile f = PropertyFile::read(path);
    EXPECT_EQ(f.header(), QStringLiteral("Special color adjust setting"));
    EXPECT_EQ(f.value(QStringLiteral("Name")), QStringLiteral("Gr\u00fcn Leaf"));
    EXPECT_EQ(f.value(QStringLiteral("Key With:Marks")), QStringLiteral("value"));
    EXPECT_TRUE(f.contains(QStringLiteral("Empty")));
    EXPECT_EQ(f.intList(QStringLiteral("SpecialInk")), (QList<int>{136, 137}));
    EXPECT_EQ(inkKey(QStringLiteral("LimitCurve"), 4), QStringLiteral("LimitCurve_0004"));
    EXPECT_EQ(inkKey(QStringLiteral("LimitCtrl"), 2, 4), QStringLiteral("LimitCtrl_02_0004"));

    // A curve that is not 256 whole numbers makes the file unusable, as the workstation's own
    // reader finds it; the empty text is no curve.
    QStringList longCurve;
    for (int i = 0; i < 10000; ++i)
        longCurve.append(QString::number(i % 256));
    testsupport::writeFile(path, "LimitCurve_0001=0,x,255\nLimitCurve_0002=0,255\nLimitCurve_0003=" + longCurve.join(',').toLatin1()
                                     + "\nLimitCurve_0004=\nLimitCurve_0005=" + ramp(255, 1.0).replace(QStringLiteral("128"), QStringLiteral("99999999999")).toLatin1()
                                     + "\nLinearCurve_0001=" + ramp(255, 1.0).toLatin1() + "\n");
    const PropertyFile bad = PropertyFile::read(path);
    Lut lut{};
    for (const char* key : {"LimitCurve_0001", "LimitCurve_0002", "LimitCurve_0003", "LimitCurve_0005"})
        EXPECT_THROW(readCurve(bad, QLatin1String(key), 255, lut), EngineError) << key;
    EXPECT_FALSE(readCurve(bad, QStringLiteral("LimitCurve_0004"), 255, lut));
    ASSERT_TRUE(readCurve(bad, QStringLiteral("LinearCurve_0001"), 255, lut));
    EXPECT_EQ(lut[0], 0);
    EXPECT_EQ(lut[255], 255);
    EXPECT_THROW(PropertyFile::read(dir.filePath(QStringLiteral("missing.properties"))), EngineError);
}

// A count is held against the rows the file has: one that says more (2147483647 over two
// rows), or one below zero, refuses the set at once with a message, in any of the tables; a count the rows cover
// reads them, one row missing among them only warned about.
TEST(AdjustSetsTest, ACountAboveTheRowsOfTheFileOrBelowZeroRefusesTheSet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("replace.properties"));
    const auto lab = [](float, float, float) { return QList<quint8>{0, 0, 0, 0}; };
    const char* tables[] = {"ColorNameToInk", "ColorNameToLab", "ColorValueToInk",
                            "ColorValueToLab", "GradationNameToInk", "GradationValueToInk"};
    for (const char* table : tables) {
        for (const QByteArray& count : {QByteArray("2147483647"), QByteArray("-1")}) {
            SCOPED_TRACE((table + (" " + count)).toStdString());
            const QByteArray word(table);
            testsupport::writeFile(path, "MultiColorInk=1,2,3,4\nMultiColorInkCount=4\n" + word + "Count=" + count + "\n"
                                         + word + "_0000=Red;1,2,3,4;\n" + word + "_0001=Blue;1,2,3,4;\n");
            try {
                ColorReplace::read(path, lab);
                ADD_FAILURE() << "read";
            } catch (const EngineError& e) {
                EXPECT_EQ(e.number(), ERR_ADJUST);
                EXPECT_TRUE(e.text().contains(word + "Count is " + count)) << e.text().toStdString();
            }
        }
    }
    testsupport::writeFile(path, "MultiColorInk=1,2,3,4\nMultiColorInkCount=4\nColorNameToInkCount=2\n"
                                 "ColorNameToInk_0001=Blue;1,2,3,4;\nColorNameToInk_0002=Red;5,6,7,8;\n");
    const ColorReplace set = ColorReplace::read(path, lab);
    ASSERT_NE(set.byName(QStringLiteral("Blue")), nullptr);
    EXPECT_EQ(set.byName(QStringLiteral("Red")), nullptr);
}

} // namespace

// A colour adjustment set pixel by pixel: the black ratio moves the grey that cyan, magenta and
// yellow make together into black; the mix ratio takes a colour mixed from two or three of
// them, never one alone; "r_" values serve images and "v_" values illustrations; a set of
// version 3 limits the ink by both its segments.
TEST(AdjustSetsTest, ColourAdjustmentsActOnThePixelsTheyAreFor)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        QString text;
        bool images;
        std::array<quint8, 4> in;   // c, m, y, k
        std::array<quint8, 4> out;
    };
    const QString half = ramp(255, 0.5);
    const QString half3 = ramp(65535, 0.5);
    const Case cases[] = {
        {"black ratio", "v_InkRatio=true\nv_KCurve=" + half, false, {100, 100, 100, 0}, {50, 50, 50, 50}},
        {"mix ratio on a mixed colour", "v_InkRatio=true\nv_MixCurve=" + half, false, {100, 100, 0, 0}, {50, 50, 0, 0}},
        {"mix ratio, one colour alone", "v_InkRatio=true\nv_MixCurve=" + half, false, {100, 0, 0, 0}, {100, 0, 0, 0}},
        {"image values on an image", "r_InkRatio=true\nr_KCurve=" + half, true, {100, 100, 100, 0}, {50, 50, 50, 50}},
        {"image values on an illustration", "r_InkRatio=true\nr_KCurve=" + half, false, {100, 100, 100, 0}, {100, 100, 100, 0}},
        {"both limit segments of version 3", "#Color adjust setting (v3~)\nLimitCurve_01_0001=" + half3 + "\nLimitCurve_02_0001=" + half3,
         false, {200, 0, 0, 0}, {50, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("adjust.properties"));
        ASSERT_TRUE(testsupport::writeFile(path, c.text.toLatin1()));
        const ColorAdjust a = ColorAdjust::read(path, c.images);
        std::array<quint8, 4> px = c.in;
        a.apply(&px[0], &px[1], &px[2], &px[3]);
        EXPECT_EQ(px, c.out);
    }
}
