#pragma once

// Colour-scanner library.
//
// The stand-in drives a simulated scanner: "scanning" takes the colour chart image
// "ColorChart.png" of the installation's simulation folder ("Simulation"), whose resolution is
// that of the image file (72 dpi when it names none). The optional "Scanner.json" beside it
// says which scanners are connected and may make an operation fail:
//     {"scanners": [{"ScannerName": "Scanner A", "Resolution": 200}, ...],
//      "fail": {"startScan": -1, "getScannerImage": -3, ...}}
// Without the file, or without its "scanners", one scanner, "Simulated scanner", is connected.
//
// Lengths are in mm on the scanned sheet, its origin at the top left corner.

#include "platform/include/ZvkNative.h"

#include <QByteArray>
#include <QString>

namespace platform {

inline constexpr const char* ZVK_SCN_SIMULATION_DIR = "Simulation";
inline constexpr const char* ZVK_SCN_CHART_FILE = "ColorChart.png";
inline constexpr const char* ZVK_SCN_STATE_FILE = "Scanner.json";
inline constexpr const char* ZVK_SCN_DEFAULT_NAME = "Simulated scanner";
// Key of a scanner's name in its record.
inline constexpr const char* ZVK_SCN_NAME_KEY = "ScannerName";

// Error numbers (source ZVK, a code of the library's own, a text).
inline constexpr int ZVK_SCN_ERR_NO_SCANNER = 0xA01;  // no scanner chosen or connected
inline constexpr int ZVK_SCN_ERR_CHART = 0xA02;       // the chart cannot be read
inline constexpr int ZVK_SCN_ERR_NOT_SCANNED = 0xA03; // nothing was scanned yet
inline constexpr int ZVK_SCN_ERR_AREA = 0xA04;        // a point or area off the sheet
inline constexpr int ZVK_SCN_ERR_SIMULATED = 0xA05;   // a failure the simulation was told to make

// What the library reads of the environment document.
class IfZvkScnEnv
{
public:
    virtual QString queryInstallDir() const = 0;

protected:
    ~IfZvkScnEnv() = default;
};

// The scanner list: one addRecord() per scanner, then set() for its columns.
class IfZvkScnRecords
{
public:
    virtual void addRecord() = 0;
    virtual void set(const QString& key, qint32 value) = 0;
    virtual void set(const QString& key, double value) = 0;
    virtual void set(const QString& key, const QString& value) = 0;

protected:
    ~IfZvkScnRecords() = default;
};

// The scanned image: its size first, then each row as blue, green, red bytes from column 0.
class IfZvkScnImage
{
public:
    virtual void notifyImegeSize(int scanDpi, int feedDpi, int width, int height) = 0;
    virtual void notifyImegeData(int x, int y, int count, const QByteArray& line) = 0;

protected:
    ~IfZvkScnImage() = default;
};

// A measured colour: CMYK in percent, CIELAB (D50).
struct ZvkScnMeasure
{
    int c = 0, m = 0, y = 0, k = 0;
    double L = 0, a = 0, b = 0;
};

class ZvkScnCtrl3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // The state of one binding object: the chosen scanner and the last scan.
    virtual void closeScanner(IfNativeCallback& cb) = 0;
    virtual int getManuscriptSize(IfNativeCallback& cb, double& widthMm, double& heightMm) = 0;
    // The trimmed part of the last scan (the whole sheet when the area is empty), scaled so that
    // its longer edge has longEdge pixels (the scan's own resolution when longEdge <= 0).
    virtual int getScannerImage(IfNativeCallback& cb, int longEdge, double xMm, double yMm, double widthMm,
                                double heightMm, IfZvkScnImage& image) = 0;
    virtual int getScannerInfo(IfNativeCallback& cb, const IfZvkScnEnv& env, IfZvkScnRecords& records) = 0;
    virtual int getScannerPointMeasure(IfNativeCallback& cb, double xMm, double yMm, ZvkScnMeasure& measure) = 0;
    virtual void setScannerIndex(IfNativeCallback& cb, int index) = 0;
    virtual int startScan(IfNativeCallback& cb) = 0;

protected:
    ~ZvkScnCtrl3() = default;
};

inline constexpr const char* ZVKSCNCTRL3_FACTORY = "ZvkScnCtrl3_create";
using ZvkScnCtrl3Factory = ZvkScnCtrl3* (*)();

} // namespace platform
