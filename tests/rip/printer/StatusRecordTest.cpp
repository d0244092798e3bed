// The printer status record: what a reset leaves, the change tests against a snapshot, the
// inkset lookup, indexes outside the arrays, and copies.

#include "rip/db/DbRecords.h"
#include "rip/instance/ClassUtil.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/InkStat.h"
#include "rip/printer/ModelStat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using rip::AbPrnStat;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A controller of a model with 4 ink slots and 2 inksets, whose inkset rows are "CMYK" only.
class Counts final : public rip::AbPrnStatControler {
public:
    int getInkSlotCount() override { return 4; }
    int getMaxInksetCount() override { return 2; }
    bool getStatusInkset(const QString& name, rip::DbRecords& list) override
    {
        ++lookups;
        if (name != "CMYK")
            return false;
        list.addRecord();
        list.set(QStringLiteral("InkTypeCode"), qint32(7));
        list.set(QStringLiteral("ColorsetCode"), qint32(12));
        return true;
    }
    int lookups = 0;
};

// The kinds of status a change test reports, in the order of the events.
enum Kind { VERSION = 1, GENERAL = 2, INK = 4, MEDIA = 8, HEATER = 16, AREA = 32, DUPLEX = 64 };

int changes(const AbPrnStat& live, const AbPrnStat* snapshot)
{
    return (live.isVersionStatusChanged(snapshot) ? VERSION : 0) | (live.isGeneralStatusChanged(snapshot) ? GENERAL : 0) |
           (live.isInkStatusChanged(snapshot) ? INK : 0) | (live.isMediaStatusChanged(snapshot) ? MEDIA : 0) |
           (live.isHeaterStatusChanged(snapshot) ? HEATER : 0) | (live.isAreaStatusChanged(snapshot) ? AREA : 0) |
           (live.isDupulexStatusChanged(snapshot) ? DUPLEX : 0);
}

class StatusRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        i_stat = AbPrnStat::newInstance(i_counts, "0105", "01");
        i_stat->resetStatus();
        fill(*i_stat);
    }

    // One reading's worth of values.
    static void fill(AbPrnStat& s, qint64 life = 3600, float headGap = 1.5f, float cc = 220.0f)
    {
        s.notifyLiteralStatus("1.00", "ZORVIK", "RX-2500", "1.20", "VXL", "3.00");
        s.notifyGeneralStatus(0x20, 0, "E1", "", "", "", 1000, life, 50, 12, 0, 3, 4, headGap, 2, "Left");
        s.notifyMediaStatus(1600, 50000, 0.2f, 1, 5, 1590, 0, 48000);
        for (int slot = 0; slot < 4; ++slot) {
            s.notifyInkStatus(slot, 1, slot, 1, 2, "L01", 2027, 6, 440, 1000 + slot, 0, 0, 1, 3);
            s.notifyInkRemain(slot, 50, cc, 1234);
        }
        s.notifyHeaterStatus(0, 40, 0);
        s.notifyAreaStatus(10, 20, 30, 40);
        s.notifyDuplexStatus(0, 0);
    }

    Counts i_counts;
    std::unique_ptr<AbPrnStat> i_stat;
};

} // namespace

TEST_F(StatusRecordTest, ResetLeavesTheEmptyState)
{
    i_stat->setStatusReady(true);
    i_stat->resetStatus();
    EXPECT_FALSE(i_stat->isStatusReady());
    EXPECT_EQ(i_stat->getResidual(), -1);
    EXPECT_EQ(i_stat->getmmP1Point(), QPoint(-1, -1));
    EXPECT_EQ(i_stat->getmmP2Point(), QPoint(-1, -1));
    for (const QString& text : {i_stat->getStatusVersionString(), i_stat->getMakerString(), i_stat->getModelString(),
                                i_stat->getEngineVersionString(), i_stat->getCommandString(),
                                i_stat->getCommandVersionString(), i_stat->getPrinterName(), i_stat->getErrorHistory(0),
                                i_stat->getInksetName(1)}) {
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(text.isNull());
    }
    EXPECT_EQ(i_stat->getScan(), 0);
    EXPECT_EQ(i_stat->getHeaterTemp(0), 0);
    EXPECT_EQ(i_stat->getInkStat(3)->getPctRemain(), 0);
}

TEST_F(StatusRecordTest, PointsComeWithTheirCoordinatesExchanged)
{
    EXPECT_EQ(i_stat->getmmP1Point(), QPoint(20, 10));
    EXPECT_EQ(i_stat->getmmP2Point(), QPoint(40, 30));
}

TEST_F(StatusRecordTest, EachChangeIsReportedAsItsKindOnly)
{
    struct Case {
        const char* what;
        std::function<void(AbPrnStat&)> change;
        int kinds;
    };
    const Case cases[] = {
        {"nothing", [](AbPrnStat&) {}, 0},
        {"operating time", [](AbPrnStat& s) { fill(s, 7200); }, 0},
        {"model", [](AbPrnStat& s) { s.notifyLiteralStatus("1.00", "ZORVIK", "RX-3300", "1.20", "VXL", "3.00"); }, VERSION},
        {"firmware", [](AbPrnStat& s) { s.notifyLiteralStatus("1.00", "ZORVIK", "RX-2500", "1.21", "VXL", "3.00"); }, VERSION},
        {"engine state", [](AbPrnStat& s) { s.notifyGeneralStatus(0x04, 0, "E1", "", "", "", 1000, 3600, 50, 12, 0, 3, 4, 1.5f, 2, "Left"); }, GENERAL},
        {"error history", [](AbPrnStat& s) { s.notifyGeneralStatus(0x20, 0, "E1", "E9", "", "", 1000, 3600, 50, 12, 0, 3, 4, 1.5f, 2, "Left"); }, GENERAL},
        {"printer name", [](AbPrnStat& s) { s.notifyGeneralStatus(0x20, 0, "E1", "", "", "", 1000, 3600, 50, 12, 0, 3, 4, 1.5f, 2, "Right"); }, GENERAL},
        {"fill count", [](AbPrnStat& s) { s.notifyGeneralStatus(0x20, 0, "E1", "", "", "", 1000, 3600, 50, 12, 0, 3, 4, 1.5f, 3, "Left"); }, INK},
        {"one slot's remains", [](AbPrnStat& s) { s.notifyInkRemain(2, 49, 220.0f, 1234); }, INK},
        {"one slot's cartridge", [](AbPrnStat& s) { s.notifyInkStatus(0, 1, 0, 1, 2, "L02", 2027, 6, 440, 1000, 0, 0, 1, 3); }, INK},
        {"inkset", [](AbPrnStat& s) { s.notifyInkset(1, "CMYK"); }, INK},
        {"media width", [](AbPrnStat& s) { s.notifyMediaStatus(1300, 50000, 0.2f, 1, 5, 1590, 0, 48000); }, MEDIA},
        {"media residual", [](AbPrnStat& s) { s.notifyMediaStatus(1600, 50000, 0.2f, 1, 5, 1590, 0, 47000); }, MEDIA},
        {"second roll", [](AbPrnStat& s) { s.notifyMediaStatus(1600, 50000, 0.2f, 2, 5, 1590, 0, 48000); }, MEDIA},
        {"media length", [](AbPrnStat& s) { s.notifyMediaStatus(1600, 60000, 0.2f, 1, 5, 1590, 0, 48000); }, MEDIA},
        {"media thickness", [](AbPrnStat& s) { s.notifyMediaStatus(1600, 50000, 0.3f, 1, 5, 1590, 0, 48000); }, MEDIA},
        {"media origin", [](AbPrnStat& s) { s.notifyMediaStatus(1600, 50000, 0.2f, 1, 6, 1590, 0, 48000); }, MEDIA},
        {"media's right edge", [](AbPrnStat& s) { s.notifyMediaStatus(1600, 50000, 0.2f, 1, 5, 1580, 0, 48000); }, MEDIA},
        {"left roll's origin", [](AbPrnStat& s) { s.notifyMediaStatus(1600, 50000, 0.2f, 1, 5, 1590, 10, 48000); }, MEDIA},
        {"heater state", [](AbPrnStat& s) { s.notifyHeaterStatus(0, 40, 1); }, HEATER},
        {"heater", [](AbPrnStat& s) { s.notifyHeaterStatus(3, 0, 3); }, HEATER},
        {"LED pointer", [](AbPrnStat& s) { s.notifyAreaStatus(10, 20, 30, 41); }, AREA},
        {"duplex", [](AbPrnStat& s) { s.notifyDuplexStatus(1, 1500); }, DUPLEX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const std::unique_ptr<AbPrnStat> snapshot = i_stat->clone();
        c.change(*i_stat);
        EXPECT_EQ(changes(*i_stat, snapshot.get()), c.kinds);
    }
}

TEST_F(StatusRecordTest, ValuesThatCannotBeComparedAlwaysDiffer)
{
    fill(*i_stat, 3600, NaN, NaN);
    const std::unique_ptr<AbPrnStat> snapshot = i_stat->clone();
    EXPECT_EQ(changes(*i_stat, snapshot.get()), GENERAL | INK);
    // Without a snapshot every kind counts as changed.
    EXPECT_EQ(changes(*i_stat, nullptr), VERSION | GENERAL | INK | MEDIA | HEATER | AREA | DUPLEX);
}

TEST_F(StatusRecordTest, UnsetTextsOfTheSnapshotNeverCountAsChanges)
{
    // A snapshot of a record that was never reset or read.
    const std::unique_ptr<AbPrnStat> fresh = AbPrnStat::newInstance(i_counts, "0105", "01");
    EXPECT_FALSE(i_stat->isVersionStatusChanged(fresh.get()));
    // Its unset printer name differs from a name, as a name from none.
    EXPECT_TRUE(i_stat->isGeneralStatusChanged(fresh.get()));
}

TEST_F(StatusRecordTest, InksetCodesComeFromTheDatabaseOncePerName)
{
    i_stat->notifyInkset(0, "CMYK");
    EXPECT_EQ(i_stat->getInktypeCode(0), 7);
    EXPECT_EQ(i_stat->getColorsetCode(0), 12);
    i_stat->notifyInkset(0, "CMYK");
    i_stat->notifyInkset(0, QString());
    EXPECT_EQ(i_counts.lookups, 1);
    // An inkset the database does not know keeps the codes.
    i_stat->notifyInkset(0, "Unknown");
    EXPECT_EQ(i_stat->getInksetName(0), "Unknown");
    EXPECT_EQ(i_stat->getInktypeCode(0), 7);
    EXPECT_EQ(i_counts.lookups, 2);
}

TEST_F(StatusRecordTest, IndexesOutsideTheArraysArePassedOver)
{
    const std::unique_ptr<AbPrnStat> before = i_stat->clone();
    i_stat->notifyInkStatus(4, 9, 9, 9, 9, "X", 1, 1, 1, 1, 1, 1, 1, 1);
    i_stat->notifyInkRemain(-1, 1, 1.0f, 1);
    i_stat->notifyHeaterStatus(4, 99, 1);
    i_stat->notifyHeaterStatus(-1, 99, 1);
    i_stat->notifyInkset(2, "CMYK");
    EXPECT_EQ(changes(*i_stat, before.get()), 0);
    EXPECT_FALSE(i_stat->getInkStat(4));
    EXPECT_EQ(i_stat->getHeaterTemp(4), 0);
    EXPECT_EQ(i_stat->getColorsetCode(-1), 0);
    EXPECT_TRUE(i_stat->getInksetName(2).isNull());
}

TEST_F(StatusRecordTest, CopyKeepsItsClassAndSharesNothingThatChanges)
{
    const std::unique_ptr<AbPrnStat> copy = i_stat->clone();
    ASSERT_TRUE(dynamic_cast<rip::ModelStat*>(copy.get()));
    EXPECT_EQ(dynamic_cast<rip::ModelStat*>(copy.get())->getModelKey(), "010501");
    EXPECT_EQ(copy->getControler(), &i_counts);
    i_stat->notifyInkRemain(1, 10, 1.0f, 1);
    i_stat->notifyHeaterStatus(1, 80, 0);
    i_stat->notifyGeneralStatus(0, 1, "X", "X", "X", "X", 0, 0, 0, 0, 1, 0, 0, 0.0f, 0, "Other");
    EXPECT_EQ(copy->getInkStat(1)->getPctRemain(), 50);
    EXPECT_EQ(copy->getHeaterTemp(1), 0);
    EXPECT_EQ(copy->getErrorHistory(1), "");
    EXPECT_EQ(copy->getPrinterName(), "Left");
}

TEST(StatusRecordClassTest, EveryModelHasARecordClass)
{
    Counts counts;
    for (const char* key : {"010201", "013302", "030204", "060106", "070101"})
        EXPECT_TRUE(AbPrnStat::newInstance(counts, QString(key).left(4), QString(key).mid(4))) << key;
    EXPECT_THROW(AbPrnStat::newInstance(counts, "9999", "01"), rip::ClassNotFoundException);
    EXPECT_EQ(AbPrnStat::getClassName("0102", "01"), "Stat010201");
}

TEST(InkStatTest, UnsetLotNumbersAndUndefinedRemainsCompareAsTheyShould)
{
    rip::InkStat fresh;
    rip::InkStat reset;
    reset.resetStatus();
    EXPECT_FALSE(fresh.equals(&reset)); // no lot number against the empty one
    EXPECT_TRUE(fresh.equals(&fresh));
    EXPECT_FALSE(fresh.equals(nullptr));
    rip::InkStat undefined = reset;
    undefined.setRemainCc(NaN);
    const std::unique_ptr<rip::InkStat> copy = undefined.clone();
    EXPECT_FALSE(undefined.equals(copy.get()));
    EXPECT_FALSE(reset.isIcCartridge());
    reset.setCapacity(440);
    EXPECT_TRUE(reset.isIcCartridge());
}
