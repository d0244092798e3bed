#pragma once

// The status a printer reports: the record the status library fills (IfZvkStatusSink, one
// operation per status group, in the order the status record takes them), the groups that a
// reading selects, and the JSON object in which a printer answers "STATUS".

#include <QJsonObject>
#include <QString>
#include <QtGlobal>

namespace platform {

class IfZvkStatusSink
{
public:
    virtual void notifyGeneralStatus(int status, int error, const QString& history1, const QString& history2,
                                     const QString& history3, const QString& history4, qint64 printLength,
                                     qint64 life, qint64 scans, qint64 printedArea, int wiper, int wipings,
                                     int rubbings, float headGap, int filled, const QString& printerName) = 0;
    virtual void notifyLiteralStatus(const QString& statusVersion, const QString& maker, const QString& model,
                                     const QString& engineVersion, const QString& command,
                                     const QString& commandVersion) = 0;
    virtual void notifyMediaStatus(qint64 width, qint64 length, float thickness, int count, int scanOrg,
                                   int validRight, int leftOrg, qint64 residual) = 0;
    virtual void notifyInkStatus(int slot, int inkType, int inkColor, int maker, int version, const QString& lotNo,
                                 int limitYear, int limitMonth, int capacity, qint64 serial, int write,
                                 int illuminant, int icInfo, int exchanges) = 0;
    virtual void notifyInkRemain(int slot, int percent, float cc, qint64 shots) = 0;
    virtual void notifyInkset(int index, const QString& name) = 0;
    virtual void notifyHeaterStatus(int index, int temperature, int state) = 0;
    virtual void notifyAreaStatus(int p1x, int p1y, int p2x, int p2y) = 0;
    virtual void notifyDuplexStatus(int mode, qint64 scan) = 0;

protected:
    ~IfZvkStatusSink() = default;
};

// The nine selections of a reading, in their order, and the counts that bound the indexes.
struct StatusSelection
{
    bool literal = true;   // identity strings
    bool general = true;
    bool media = true;
    bool inkStatus = true;
    bool inkRemain = true;
    bool inkset = true;
    bool heater = true;
    bool area = true;      // LED-pointer points
    bool duplex = true;
    int inkSlots = 0;
    int maxInksets = 0;
    int heaters = 0;
};

// Keys of the status object.
namespace statkey {
inline constexpr const char* LITERAL = "literal";
inline constexpr const char* GENERAL = "general";
inline constexpr const char* MEDIA = "media";
inline constexpr const char* INKS = "inks";
inline constexpr const char* INKSETS = "inksets";
inline constexpr const char* HEATERS = "heaters";
inline constexpr const char* AREA = "area";
inline constexpr const char* DUPLEX = "duplex";
} // namespace statkey

// Calls the sink for each selected group the object holds; indexes at or above the counts are
// passed over. False when the object is not a status object.
bool deliverStatus(const QJsonObject& status, const StatusSelection& selection, IfZvkStatusSink& sink);

} // namespace platform
