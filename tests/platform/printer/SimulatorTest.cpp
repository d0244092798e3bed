#include "platform/include/PrinterData.h"
#include "platform/include/PrinterLink.h"
#include "support/SimulatedPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>
#include <xxhash.h>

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

    // The checksum the printer keeps of a stream (as "xxhsum -H2" gives it).
    static QString xxh128(XXH3_state_t* state)
    {
        XXH128_canonical_t c;
        XXH128_canonicalFromHash(&c, XXH3_128bits_digest(state));
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(c.digest), sizeof c.digest).toHex());
    }
    static QString xxh128(const QByteArray& data)
    {
        XXH3_state_t* state = XXH3_createState();
        XXH3_128bits_reset(state);
        XXH3_128bits_update(state, data.constData(), size_t(data.size()));
        const QString hex = xxh128(state);
        XXH3_freeState(state);
        return hex;
    }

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

// Printing takes media by the pages' length along the feed, at the feed resolution, and ink by
// the dots: once the roll is used up the printer has its media end, once a slot's ink is gone
// its ink end, and it takes no more data until the fault is mended.
TEST_F(SimulatorTest, PrintingUsesUpMediaAndInkUntilTheyRunOut)
{
    // 40 x 600 dots of full Cyan at 300 x 600 dpi: 25 mm of media (51 were it measured across),
    // 0.3 cc of Cyan.
    const QByteArray page = squarePage(40, 600, 300, 600);
    startPrinter({"--media-length", "60", "--ink-capacity", "1", "--cc-per-mdot", "12.5"});
    const auto cyan = [this] { return i_sim.state().value("inks").toArray().at(0).toObject(); };
    ASSERT_EQ(send(wire::DATA, page).kind, Reply::Ok);
    EXPECT_EQ(i_sim.state().value("mediaResidual").toDouble(), 35.0);
    ASSERT_EQ(send(wire::DATA, page).kind, Reply::Ok);
    ASSERT_EQ(send(wire::DATA, page).kind, Reply::Ok);
    EXPECT_EQ(i_sim.state().value("mediaResidual").toDouble(), 0.0);
    EXPECT_EQ(i_sim.state().value("engine").toInt(), 0x02);
    EXPECT_EQ(send(wire::DATA, page).number, drverr::MEDIA_END);

    ASSERT_EQ(i_sim.control("FAULT media off"), "OK");
    EXPECT_FALSE(cyan().value("empty").toBool());
    ASSERT_EQ(send(wire::DATA, page).kind, Reply::Ok);
    EXPECT_EQ(cyan().value("cc").toDouble(), 0.0);
    EXPECT_TRUE(cyan().value("empty").toBool());
    EXPECT_EQ(send(wire::DATA, page).number, drverr::INK_END);
    EXPECT_EQ(i_sim.state().value("jobs").toInt(), 4);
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
    startPrinter({"--buffer", "2000", "--whole-jobs"});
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

// The device sockets have short names of their own whatever the folders; a control socket
// file named on the command line whose path is longer than a local socket name may be is
// refused with the limit and the path, and a socket file that fits works.
TEST_F(SimulatorTest, SocketNamesAreShortOrRefusedWithTheLimit)
{
    startPrinter();
    EXPECT_TRUE(plot().socketPath.startsWith(QLatin1Char(ABSTRACT_MARK)));
    EXPECT_LT(plot().socketPath.size(), 40);
    EXPECT_EQ(send(wire::STATUS).kind, Reply::Ok);
    i_sim.stop();

    QString deep = i_dir.filePath("control");
    while (deep.size() < 120)
        deep += QStringLiteral("/deeper");
    SimulatedPrinter refused(i_dir.filePath("printer2"));
    QString error;
    EXPECT_FALSE(refused.start({"--port", "usb2", "--usb-name", "VZ2", "--control", deep + "/control.sock"}, &error));
    EXPECT_TRUE(error.contains(deep + "/control.sock")) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("at most 107 bytes"))) << error.toStdString();

    SimulatedPrinter own(i_dir.filePath("printer3"));
    ASSERT_TRUE(own.start({"--port", "usb2", "--usb-name", "VZ3", "--control", i_dir.filePath("c.sock")}, &error))
        << error.toStdString();
    EXPECT_EQ(own.state().value("jobs").toInt(), 0);
    own.stop();
    EXPECT_FALSE(QFileInfo::exists(i_dir.filePath("c.sock")));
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
        const QString sum = xxh128(stream);
        EXPECT_EQ(s.value("lastXxh128").toString(), sum);
        QFile summary(s.value("lastSummary").toString());
        ASSERT_TRUE(summary.open(QIODevice::ReadOnly));
        const QJsonObject kept = QJsonDocument::fromJson(summary.readAll()).object();
        EXPECT_EQ(kept.value("bytes").toDouble(), double(stream.size()));
        EXPECT_EQ(kept.value("xxh128").toString(), sum);
        const QJsonArray pictures = s.value("lastPictures").toArray();
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_EQ(QImage(pictures.at(0).toString()).size(), c.picture);
        EXPECT_TRUE(QDir(i_dir.filePath("printer")).entryList({"*.vxl", "*.part"}, QDir::Files).isEmpty());
    }
    EXPECT_EQ(i_sim.state().value("jobs").toInt(), job);
}

namespace {

// A stream of pages made on the way and sent as it is made, so that no size is held whole:
// each page all plates of rows that differ from band to band.
struct LargeStream
{
    int pages = 1;
    int width = 0;
    int height = 0;
    static constexpr int BAND = 250;

    QList<VxlWriter::PagePlan> plan() const
    {
        QList<VxlWriter::PagePlan> out;
        for (int p = 1; p <= pages; ++p)
            out.append({{p, 0, 0, width, height, {{1, QStringLiteral("Cyan")}, {4, QStringLiteral("Black")}}}, BAND});
        return out;
    }
    static VxlHeader header() { return {QStringLiteral("0302"), QStringLiteral("01"), 300, 300, 4, QStringLiteral("large")}; }
    qint64 size() const { return VxlWriter::streamSize(header(), plan()); }

    // Writes the stream into the sink; the checksum of what went out into state.
    bool write(const VxlWriter::Sink& sink, XXH3_state_t* state) const
    {
        VxlWriter w([&](const char* data, qint64 n) {
            XXH3_128bits_update(state, data, size_t(n));
            return sink(data, n);
        });
        if (!w.begin(header()))
            return false;
        const QList<VxlWriter::PagePlan> pagePlans = plan();
        std::vector<quint8> rows(size_t(pagePlans.first().page.rowBytes()) * BAND);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = quint8(i * 7 + i / 1000);
        for (const VxlWriter::PagePlan& p : pagePlans) {
            if (!w.beginPage(p.page))
                return false;
            for (int y = 0; y < height; y += BAND) {
                rows[0] = quint8(y / BAND);
                rows[1] = quint8(p.page.page);
                if (!w.band(y, qMin(BAND, height - y), rows.data()))
                    return false;
            }
            if (!w.endPage())
                return false;
        }
        return w.end();
    }
};

} // namespace

// A printer prints while it receives: its buffer holds only what has come in ahead of
// printing, so a stream larger than the buffer prints, and a sender faster than the printer is
// held back, never refused.
TEST_F(SimulatorTest, AStreamOfAnySizePrintsWhileItComes)
{
    struct Case
    {
        const char* name;
        QStringList options;
        LargeStream stream;
        qint64 buffer;
        bool fills; // the sender is faster than the printer: the buffer fills up
    };
    const Case cases[] = {
        // 2.5 GB of rows through the printer's buffer of 2 GiB, printing faster than it comes.
        {"2.5 GB", {"--print-rate", "100000000000"}, {2, 10000, 31250}, qint64(2) << 30, false},
        // 10 MB through a buffer of 1 MB, printing at 20 MB/s.
        {"10 MB", {"--buffer", "1000000", "--print-rate", "20000000"}, {1, 1000, 2500}, 1000000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startPrinter(QStringList{"--keep", "none"} + c.options);
        const qint64 size = c.stream.size();
        Reply verdict;
        QString sum;
        std::atomic<bool> done{false};
        std::thread sender([&] {
            XXH3_state_t* state = XXH3_createState();
            XXH3_128bits_reset(state);
            Link link;
            LinkError error;
            QByteArray line;
            if (link.open(plot(), 2000, 0, &error) && link.writeLine(wire::DATA, 2000, &error)
                && link.readLine(&line, 5000, &error) && Reply::parse(line).kind == Reply::Ready
                && c.stream.write([&](const char* d, qint64 n) { return link.writeAll(d, n, 10000, {}, &error); }, state)
                && link.readLine(&line, 10000, &error))
                verdict = Reply::parse(line);
            else if (!link.pendingReply(&verdict, 1000))
                verdict.text = error.text;
            sum = xxh128(state);
            XXH3_freeState(state);
            done = true;
        });
        qint64 most = 0;
        while (!done) {
            most = qMax<qint64>(most, qint64(i_sim.state().value("bufferedBytes").toDouble()));
            QThread::msleep(20);
        }
        sender.join();
        ASSERT_EQ(verdict.kind, Reply::Ok) << verdict.text.toStdString();
        EXPECT_EQ(verdict.body.toLongLong(), size);
        const QJsonObject s = i_sim.state();
        EXPECT_EQ(s.value("lastBytes").toDouble(), double(size));
        EXPECT_EQ(s.value("lastXxh128").toString(), sum);
        EXPECT_EQ(s.value("lastPictures").toArray().size(), c.stream.pages);
        EXPECT_LE(most, c.buffer);
        if (c.fills) {
            EXPECT_GE(most, c.buffer / 2);
        }
        EXPECT_TRUE(i_sim.waitForState([](const QJsonObject& st) { return !st.value("printing").toBool(); }, 5000));
        i_sim.stop();
    }
}

// A sender that knows its stream's size says so; a printer that must hold the job whole refuses
// a size its buffer cannot take before the first byte, and a stream must be as long as said.
TEST_F(SimulatorTest, AnnouncedSizeIsRefusedAtOnceWhereTheJobCannotFitAndHeldToOtherwise)
{
    const QByteArray small = squarePage(40, 30);        // about 2.5 kB
    const QByteArray large = squarePage(1000, 1000);    // 2 MB
    struct Case
    {
        const char* name;
        QStringList options;
        qint64 announced; // -1: plain DATA
        QByteArray data;
        bool ready;       // the printer gives the go-ahead
        int number;       // 0: printed
    };
    const QStringList whole{"--whole-jobs", "--buffer", "1000000"};
    const QStringList streaming{"--buffer", "1000000"};
    const Case cases[] = {
        {"too large to hold, known", whole, large.size(), large, false, drverr::BUFFER_FULL},
        {"too large to hold, not known", whole, -1, large, true, drverr::BUFFER_FULL},
        {"small enough to hold", whole, small.size(), small, true, 0},
        // A printer that holds jobs whole takes one of exactly its buffer, and not a byte more.
        {"as large as the buffer, not known", {"--whole-jobs", "--buffer", QString::number(small.size())}, -1, small, true, 0},
        {"a byte larger than the buffer, not known", {"--whole-jobs", "--buffer", QString::number(small.size() - 1)}, -1,
         small, true, drverr::BUFFER_FULL},
        {"larger than the buffer, printed as it comes", streaming, large.size(), large, true, 0},
        {"longer than announced", streaming, small.size() - 10, small, true, drverr::BAD_DATA},
        {"shorter than announced", streaming, small.size() + 10, small, true, drverr::BAD_DATA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startPrinter(c.options);
        Link link;
        LinkError error;
        QByteArray line;
        ASSERT_TRUE(link.open(plot(), 2000, 0, &error) && link.writeLine(wire::dataRequest(c.announced), 2000, &error)
                    && link.readLine(&line, 5000, &error));
        Reply r = Reply::parse(line);
        EXPECT_EQ(r.kind == Reply::Ready, c.ready) << line.toStdString();
        if (r.kind == Reply::Ready) {
            if (!link.writeAll(c.data.constData(), c.data.size(), 5000, {}, &error) || !link.readLine(&line, 5000, &error))
                ASSERT_TRUE(link.pendingReply(&r, 1000));
            else
                r = Reply::parse(line);
        }
        EXPECT_EQ(r.kind, c.number == 0 ? Reply::Ok : Reply::Err) << r.text.toStdString();
        EXPECT_EQ(r.number, c.number);
        EXPECT_EQ(i_sim.state().value("jobs").toInt(), c.number == 0 ? 1 : 0);
        i_sim.stop();
    }
}

// A connection that goes silent is ended after the idle time and told why: one silent after the
// go-ahead or short of the end of its stream holds the printer only that long, and the next
// sender is served as soon as it is over; one that never finishes its request does not hold it
// at all.
TEST_F(SimulatorTest, ASilentSenderIsEndedAfterTheIdleTimeAndFreesThePrinter)
{
    constexpr int IDLE = 1000;
    startPrinter({"--idle-timeout", QString::number(IDLE)});
    const QByteArray stream = squarePage(40, 30);
    struct Case
    {
        const char* name;
        bool request; // the sender asks to send, and is let
        qint64 sends; // bytes of the stream it sends then
    };
    const Case cases[] = {
        {"nothing after READY", true, 0},
        {"100 bytes short of the end", true, stream.size() - 100},
        {"half a request line", false, 0},
    };
    int printed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Link silent;
        LinkError error;
        QByteArray line;
        ASSERT_TRUE(silent.open(plot(), 2000, 0, &error));
        if (c.request) {
            ASSERT_TRUE(silent.writeLine(wire::dataRequest(stream.size()), 2000, &error)
                        && silent.readLine(&line, 5000, &error));
            ASSERT_EQ(Reply::parse(line).kind, Reply::Ready);
            ASSERT_TRUE(silent.writeAll(stream.constData(), c.sends, 2000, {}, &error));
        } else {
            ASSERT_TRUE(silent.writeAll("DA", 2, 2000, {}, &error));
        }
        QElapsedTimer quiet;
        quiet.start();
        // While it lasts, a silent stream holds the printer; a silent request does not.
        const Reply meanwhile = send(wire::dataRequest(stream.size()), stream);
        if (c.request) {
            EXPECT_EQ(meanwhile.number, drverr::IN_USE) << meanwhile.text.toStdString();
        } else {
            EXPECT_EQ(meanwhile.kind, Reply::Ok) << meanwhile.text.toStdString();
            ++printed;
        }
        if (!silent.readLine(&line, 10 * IDLE, &error)) {
            ADD_FAILURE() << "the silent sender was never ended";
            continue;
        }
        EXPECT_GE(quiet.elapsed(), IDLE - 100);
        const Reply why = Reply::parse(line);
        EXPECT_EQ(why.kind, Reply::Err);
        EXPECT_EQ(why.number, drverr::WRITE_TIMEOUT);
        EXPECT_FALSE(silent.readLine(&line, 5000, &error)) << line.toStdString();
        EXPECT_TRUE(silent.peerClosed());
        const Reply next = send(wire::dataRequest(stream.size()), stream);
        EXPECT_EQ(next.kind, Reply::Ok) << next.text.toStdString();
        ++printed;
    }
    EXPECT_EQ(i_sim.state().value("jobs").toInt(), printed);
}

// The copies of a page are more pages of its number: each uses media and ink, and the page is
// drawn and named once.
TEST_F(SimulatorTest, CopiesOfAPageUseInkEachAndAreDrawnOnce)
{
    QByteArray stream;
    VxlWriter w([&](const char* d, qint64 n) {
        stream.append(d, n);
        return true;
    });
    w.begin({QStringLiteral("0102"), QStringLiteral("01"), 300, 300, 4, QStringLiteral("copies")});
    const auto page = [&](int number, int x, int width, int height, int plate) {
        const VxlPage p{number, x, 0, width, height, {{1, QStringLiteral("Cyan")}, {4, QStringLiteral("Black")}}};
        w.beginPage(p);
        std::vector<quint8> row(size_t(p.rowBytes()), 0);
        std::fill(row.begin() + plate * width, row.begin() + (plate + 1) * width, 255);
        for (int y = 0; y < height; ++y)
            w.band(y, 1, row.data());
        w.endPage();
    };
    page(1, 0, 400, 300, 0);   // 120000 full Cyan dots
    page(1, 500, 400, 300, 0); // its copy beside it
    page(2, 0, 200, 100, 1);   // 20000 full Black dots
    w.end();

    startPrinter({"--keep", "none", "--cc-per-mdot", "0.5"});
    const QJsonObject before = i_sim.state();
    const Reply r = send(wire::DATA, stream);
    ASSERT_EQ(r.kind, Reply::Ok) << r.text.toStdString();
    const QJsonObject after = i_sim.state();

    const auto cc = [](const QJsonObject& s, int slot) { return s.value("inks").toArray().at(slot).toObject().value("cc").toDouble(); };
    EXPECT_NEAR(cc(before, 0) - cc(after, 0), 2 * 120000 * 0.5 / 1e6, 1e-9);
    EXPECT_NEAR(cc(before, 3) - cc(after, 3), 20000 * 0.5 / 1e6, 1e-9);

    QStringList pictures;
    for (const QJsonValue& v : after.value("lastPictures").toArray())
        pictures << QFileInfo(v.toString()).fileName();
    EXPECT_EQ(pictures.join(' ').toStdString(), "job-0001-p1.png job-0001-p2.png");
    QFile summary(after.value("lastSummary").toString());
    ASSERT_TRUE(summary.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(summary.readAll()).object().value("pictures").toArray(), after.value("lastPictures").toArray());
    EXPECT_EQ(QImage(after.value("lastPictures").toArray().at(1).toString()).size(), QSize(200, 100));
}
