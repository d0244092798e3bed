#include "platform/include/PrinterData.h"
#include "platform/include/PrinterLink.h"
#include "support/SimulatedPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QTemporaryDir>

#include <vector>

using namespace platform;
using testsupport::SimulatedPrinter;

namespace {

// A test with its own device folder and a simulated USB 2.0 printer with a cutter.
class SimulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        qputenv("TOVRA_DEVICE_DIR", i_dir.filePath("devices").toLocal8Bit());
    }

    void startPrinter(const QStringList& extra = {})
    {
        QString error;
        ASSERT_TRUE(i_sim.start(QStringList{"--port", "usb2", "--usb-name", "VZ1", "--cutter", "--keep", "all"} + extra, &error))
            << error.toStdString();
    }

    Endpoint plot() const { return {deviceSocketPath(deviceDir(), i_sim.plotPath()), {}, 0}; }

    // Sends a request line (and data after the go-ahead); the printer's last answer.
    Reply send(const QByteArray& request, const QByteArray& data = {})
    {
        Link link;
        LinkError error;
        QByteArray line;
        if (!link.open(plot(), 2000, 0, &error) || !link.writeLine(request, 2000, &error) ||
            !link.readLine(&line, 5000, &error))
            return Reply();
        Reply r = Reply::parse(line);
        if (r.kind != Reply::Ready)
            return r;
        if (!link.writeAll(data.constData(), data.size(), 5000, {}, &error)) {
            Reply why;
            return link.pendingReply(&why, 1000) ? why : Reply();
        }
        return link.readLine(&line, 5000, &error) ? Reply::parse(line) : Reply();
    }

    // One page of a Cyan square on white, 40 x 30 dots at 300 dpi.
    static QByteArray squarePage(int width = 40, int height = 30, int scanDpi = 300, int feedDpi = 300)
    {
        QByteArray out;
        VxlWriter w([&](const char* d, qint64 n) {
            out.append(d, n);
            return true;
        });
        w.begin({QStringLiteral("0102"), QStringLiteral("01"), scanDpi, feedDpi, 4, QStringLiteral("square")});
        const VxlPage page{1, 0, 0, width, height, {{1, QStringLiteral("Cyan")}, {4, QStringLiteral("Black")}}};
        w.beginPage(page);
        std::vector<quint8> row(size_t(page.rowBytes()), 0);
        std::fill(row.begin(), row.begin() + width, 255); // Cyan full, Black none
        for (int y = 0; y < height; ++y)
            w.band(y, 1, row.data());
        w.endPage();
        w.end();
        return out;
    }

    QTemporaryDir i_dir;
    SimulatedPrinter i_sim{i_dir.filePath("printer")};
};

} // namespace

TEST_F(SimulatorTest, PrintsAStreamIntoAPictureUsingInkAndMedia)
{
    // 3000 x 30 dots of full Cyan: 90000 full dots, 0.045 cc at 0.5 cc a million.
    const QByteArray stream = squarePage(3000, 30);
    startPrinter({"--print-rate", QString::number(stream.size() * 2), "--cc-per-mdot", "0.5"});
    const QJsonObject before = i_sim.state();
    const Reply r = send(wire::DATA, stream);
    ASSERT_EQ(r.kind, Reply::Ok) << r.text.toStdString();
    EXPECT_EQ(r.body.toLongLong(), stream.size());

    const QJsonObject after = i_sim.state();
    EXPECT_TRUE(after.value("printing").toBool()); // for about half a second
    EXPECT_EQ(after.value("jobs").toInt(), 1);
    QFile kept(after.value("lastJob").toString());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), stream);

    const QJsonArray pictures = after.value("lastPictures").toArray();
    ASSERT_EQ(pictures.size(), 1);
    const QImage png(pictures.at(0).toString());
    ASSERT_EQ(png.size(), QSize(1200, 12)); // 10 x 0.1 inch drawn at 120 dpi
    const QColor c = png.pixelColor(600, 6);
    EXPECT_LT(c.red(), 30);
    EXPECT_GT(c.blue(), 200);

    const auto cc = [](const QJsonObject& s, int slot) { return s.value("inks").toArray().at(slot).toObject().value("cc").toDouble(); };
    EXPECT_NEAR(cc(before, 0) - cc(after, 0), 0.045, 1e-9); // Cyan used
    EXPECT_DOUBLE_EQ(cc(after, 3), cc(before, 3));            // Black not
    EXPECT_LT(after.value("mediaResidual").toDouble(), before.value("mediaResidual").toDouble());
    EXPECT_TRUE(i_sim.waitForState([](const QJsonObject& s) { return !s.value("printing").toBool(); }, 3000));
}

TEST_F(SimulatorTest, CutsAStreamIntoADrawing)
{
    startPrinter();
    QByteArray cut = cutStreamBegin(QStringLiteral("sticker"));
    cut += cutStreamMove({false, 0, 0}) + cutStreamMove({true, 400, 0}) + cutStreamMove({true, 400, 400});
    cut += cutStreamEnd(3);
    const Reply r = send(wire::DATA, cut);
    ASSERT_EQ(r.kind, Reply::Ok) << r.text.toStdString();
    const QJsonObject s = i_sim.state();
    EXPECT_EQ(s.value("cuts").toInt(), 1);
    QFile svg(s.value("lastPictures").toArray().at(0).toString());
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("d=\"M0 0 L400 0 L400 400\""));
}

// What the printer answers a print while something is wrong, and the state its status shows.
TEST_F(SimulatorTest, RefusesDataWhileAFaultStandsAndSaysWhy)
{
    startPrinter({"--buffer", "2000"});
    struct Case
    {
        const char* fault; // null: no fault set
        QByteArray data;
        int number;
        int engine; // the engine state while the fault stands; -1: not checked
    };
    QByteArray garbage(200, 'x');
    const Case cases[] = {
        {"cover", squarePage(4, 4), drverr::COVER_OPEN, 0x04},
        {"media", squarePage(4, 4), drverr::MEDIA_END, 0x02},
        {"ink", squarePage(4, 4), drverr::INK_END, -1},
        {"busy", squarePage(4, 4), drverr::IN_USE, 0x22},
        {nullptr, garbage, drverr::BAD_DATA, -1},
        {nullptr, squarePage(200, 100), drverr::BUFFER_FULL, -1}, // 40 kB for a buffer of 2 kB
    };
    for (const Case& c : cases) {
        if (c.fault) {
            ASSERT_EQ(i_sim.control(QByteArray("FAULT ") + c.fault + " on"), "OK");
        }
        const Reply r = send(wire::DATA, c.data);
        EXPECT_EQ(r.kind, Reply::Err) << (c.fault ? c.fault : "data");
        EXPECT_EQ(r.number, c.number) << (c.fault ? c.fault : "data");
        if (c.engine >= 0) {
            EXPECT_EQ(i_sim.state().value("engine").toInt(), c.engine) << c.fault;
        }
        if (c.fault) {
            ASSERT_EQ(i_sim.control(QByteArray("FAULT ") + c.fault + " off"), "OK");
        }
    }
    EXPECT_EQ(i_sim.state().value("jobs").toInt(), 0);
    const Reply ok = send(wire::DATA, squarePage(4, 4));
    EXPECT_EQ(ok.kind, Reply::Ok);
}

TEST_F(SimulatorTest, DisconnectTakesThePortAwayUntilReconnected)
{
    startPrinter();
    ASSERT_EQ(readDeviceAds(deviceDir()).size(), 1);
    ASSERT_EQ(i_sim.control("FAULT disconnect on"), "OK");
    EXPECT_TRUE(readDeviceAds(deviceDir()).isEmpty());
    Link link;
    LinkError error;
    EXPECT_FALSE(link.open(plot(), 500, 0, &error));
    EXPECT_EQ(error.number, drverr::DISCONNECT);

    ASSERT_EQ(i_sim.control("FAULT disconnect off"), "OK");
    EXPECT_EQ(readDeviceAds(deviceDir()).size(), 1);
    EXPECT_EQ(send(wire::STATUS).kind, Reply::Ok);
}

// Without "--keep all" the printer keeps of a stream its size, its checksum and its pages,
// not the stream; each page is drawn with its real proportions, each axis converted by its
// own resolution.
TEST_F(SimulatorTest, KeepsSizeChecksumAndPagesButNotTheStreamUnlessAsked)
{
    struct Case {
        int width, height, scanDpi, feedDpi;
        QSize picture;
    };
    const Case cases[] = {
        {72, 144, 72, 144, QSize(72, 72)},       // one inch square at 72 x 144 dpi
        {720, 2880, 720, 1440, QSize(600, 1200)}, // 1 x 2 inches, the long side at most 1200
        {2400, 240, 240, 240, QSize(1200, 120)},  // 10 x 1 inches
    };
    startPrinter({"--keep", "none"});
    int job = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const QByteArray stream = squarePage(c.width, c.height, c.scanDpi, c.feedDpi);
        const Reply r = send(wire::DATA, stream);
        ASSERT_EQ(r.kind, Reply::Ok) << r.text.toStdString();
        ++job;
        const QJsonObject s = i_sim.state();
        EXPECT_TRUE(s.value("lastJob").toString().isEmpty());
        EXPECT_EQ(s.value("lastBytes").toDouble(), double(stream.size()));
        const QString sha = QString::fromLatin1(QCryptographicHash::hash(stream, QCryptographicHash::Sha256).toHex());
        EXPECT_EQ(s.value("lastSha256").toString(), sha);
        QFile summary(s.value("lastSummary").toString());
        ASSERT_TRUE(summary.open(QIODevice::ReadOnly));
        const QJsonObject kept = QJsonDocument::fromJson(summary.readAll()).object();
        EXPECT_EQ(kept.value("bytes").toDouble(), double(stream.size()));
        EXPECT_EQ(kept.value("sha256").toString(), sha);
        const QJsonArray pictures = s.value("lastPictures").toArray();
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_EQ(QImage(pictures.at(0).toString()).size(), c.picture);
        EXPECT_TRUE(QDir(i_dir.filePath("printer")).entryList({"*.vxl", "*.part"}, QDir::Files).isEmpty());
    }
    EXPECT_EQ(i_sim.state().value("jobs").toInt(), job);
}
