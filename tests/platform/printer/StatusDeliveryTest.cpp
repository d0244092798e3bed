// A printer's status object reaches the status record value by value: each key lands in its own
// argument, and the counts of a reading bound the slots, ink sets and heaters it takes.

#include "platform/include/PrinterStatus.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

using namespace platform;

namespace {

// Writes down every call as a line of its values.
class RecordingSink final : public IfZvkStatusSink
{
public:
    QStringList calls;

    void notifyGeneralStatus(int status, int error, const QString& h1, const QString& h2, const QString& h3,
                             const QString& h4, qint64 printLength, qint64 life, qint64 scans, qint64 printedArea,
                             int wiper, int wipings, int rubbings, float headGap, int filled, const QString& name) override
    {
        calls << QStringLiteral("general %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14 %15 %16")
                     .arg(status).arg(error).arg(h1, h2, h3, h4).arg(printLength).arg(life).arg(scans).arg(printedArea)
                     .arg(wiper).arg(wipings).arg(rubbings).arg(headGap).arg(filled).arg(name);
    }
    void notifyLiteralStatus(const QString& v, const QString& maker, const QString& model, const QString& engine,
                             const QString& command, const QString& commandVersion) override
    {
        calls << QStringLiteral("literal %1 %2 %3 %4 %5 %6").arg(v, maker, model, engine, command, commandVersion);
    }
    void notifyMediaStatus(qint64 width, qint64 length, float thickness, int count, int scanOrg, int validRight,
                           int leftOrg, qint64 residual) override
    {
        calls << QStringLiteral("media %1 %2 %3 %4 %5 %6 %7 %8")
                     .arg(width).arg(length).arg(thickness).arg(count).arg(scanOrg).arg(validRight).arg(leftOrg).arg(residual);
    }
    void notifyInkStatus(int slot, int inkType, int inkColor, int maker, int version, const QString& lotNo, int limitYear,
                         int limitMonth, int capacity, qint64 serial, int write, int illuminant, int icInfo,
                         int exchanges) override
    {
        calls << QStringLiteral("ink %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14")
                     .arg(slot).arg(inkType).arg(inkColor).arg(maker).arg(version).arg(lotNo).arg(limitYear)
                     .arg(limitMonth).arg(capacity).arg(serial).arg(write).arg(illuminant).arg(icInfo).arg(exchanges);
    }
    void notifyInkRemain(int slot, int percent, float cc, qint64 shots) override
    {
        calls << QStringLiteral("remain %1 %2 %3 %4").arg(slot).arg(percent).arg(cc).arg(shots);
    }
    void notifyInkset(int index, const QString& name) override { calls << QStringLiteral("inkset %1 %2").arg(index).arg(name); }
    void notifyHeaterStatus(int index, int temperature, int state) override
    {
        calls << QStringLiteral("heater %1 %2 %3").arg(index).arg(temperature).arg(state);
    }
    void notifyAreaStatus(int p1x, int p1y, int p2x, int p2y) override
    {
        calls << QStringLiteral("area %1 %2 %3 %4").arg(p1x).arg(p1y).arg(p2x).arg(p2y);
    }
    void notifyDuplexStatus(int mode, qint64 scan) override { calls << QStringLiteral("duplex %1 %2").arg(mode).arg(scan); }
};

QJsonObject object(std::initializer_list<std::pair<const char*, QJsonValue>> values)
{
    QJsonObject o;
    for (const auto& [key, value] : values)
        o.insert(QLatin1String(key), value);
    return o;
}

// A status in which no two values are alike.
QJsonObject status()
{
    QJsonObject s;
    s.insert(QLatin1String(statkey::GENERAL),
             object({{"status", 32}, {"error", 3}, {"history", QJsonArray{"E1", "E2", "E3", "E4"}}, {"printLength", 1001},
                     {"life", 1002}, {"scans", 1003}, {"printedArea", 1004}, {"wiper", 5}, {"wipings", 6}, {"rubbings", 7},
                     {"headGap", 1.5}, {"filled", 8}, {"printerName", "Left"}}));
    s.insert(QLatin1String(statkey::LITERAL),
             object({{"statusVersion", "1.0"}, {"maker", "ZORVIK"}, {"model", "VZ-540"}, {"engineVersion", "2.1"},
                     {"command", "VXL"}, {"commandVersion", "3.0"}}));
    s.insert(QLatin1String(statkey::MEDIA),
             object({{"width", 1600}, {"length", 50000}, {"thickness", 0.25}, {"count", 2}, {"scanOrg", 11}, {"validRight", 1590},
                     {"leftOrg", 12}, {"residual", 48000}}));
    QJsonArray inks;
    for (int k = 0; k < 3; ++k)
        inks.append(object({{"inkType", 20 + k}, {"inkColor", 30 + k}, {"maker", 40 + k}, {"version", 50 + k},
                            {"lotNo", QStringLiteral("L%1").arg(k)}, {"limitYear", 2030 + k}, {"limitMonth", 1 + k},
                            {"capacity", 440 + k}, {"serial", 9000 + k}, {"write", 60 + k}, {"illuminant", 70 + k},
                            {"icInfo", 80 + k}, {"exchanges", 90 + k}, {"percent", 95 - k}, {"cc", 200.5 + k},
                            {"shots", 7000 + k}}));
    s.insert(QLatin1String(statkey::INKS), inks);
    s.insert(QLatin1String(statkey::INKSETS), QJsonArray{"CMYK", "CMYKLcLm"});
    s.insert(QLatin1String(statkey::HEATERS), QJsonArray{object({{"temperature", 40}, {"state", 1}}),
                                                          object({{"temperature", 45}, {"state", 2}})});
    s.insert(QLatin1String(statkey::AREA), object({{"p1x", 101}, {"p1y", 102}, {"p2x", 103}, {"p2y", 104}}));
    s.insert(QLatin1String(statkey::DUPLEX), object({{"mode", 1}, {"scan", 1500}}));
    return s;
}

} // namespace

TEST(StatusDeliveryTest, EveryValueReachesItsOwnPlace)
{
    StatusSelection all;
    all.inkSlots = 2;
    all.maxInksets = 1;
    all.heaters = 2;
    RecordingSink sink;
    ASSERT_TRUE(deliverStatus(status(), all, sink));
    EXPECT_EQ(sink.calls, (QStringList{
                              "general 32 3 E1 E2 E3 E4 1001 1002 1003 1004 5 6 7 1.5 8 Left",
                              "literal 1.0 ZORVIK VZ-540 2.1 VXL 3.0",
                              "media 1600 50000 0.25 2 11 1590 12 48000",
                              "ink 0 20 30 40 50 L0 2030 1 440 9000 60 70 80 90",
                              "remain 0 95 200.5 7000",
                              "ink 1 21 31 41 51 L1 2031 2 441 9001 61 71 81 91",
                              "remain 1 94 201.5 7001",
                              "inkset 0 CMYK",
                              "heater 0 40 1",
                              "heater 1 45 2",
                              "area 101 102 103 104",
                              "duplex 1 1500",
                          }));
}

// A reading takes only the groups it selects.
TEST(StatusDeliveryTest, OnlyTheSelectedGroupsAreTaken)
{
    StatusSelection some;
    some.literal = some.general = some.inkStatus = some.inkset = some.area = some.duplex = false;
    some.inkSlots = 1;
    some.heaters = 1;
    RecordingSink sink;
    ASSERT_TRUE(deliverStatus(status(), some, sink));
    EXPECT_EQ(sink.calls, (QStringList{"media 1600 50000 0.25 2 11 1590 12 48000", "remain 0 95 200.5 7000", "heater 0 40 1"}));
    RecordingSink none;
    EXPECT_FALSE(deliverStatus(QJsonObject(), some, none));
    EXPECT_TRUE(none.calls.isEmpty());
}
