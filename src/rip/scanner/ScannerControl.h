#pragma once

#include "rip/dll/AbRipNativeParent.h"

#include <memory>

namespace cmn {
class Cmyk;
class DimDouble;
class Lab;
class Logger;
class PtDouble;
class RectDouble;
}

namespace platform {
class ZvkScnCtrl3;
}

namespace rip {

class ScannerImage;
class ScannerRecords;
class XmlEnv;

// Binding of the colour-scanner library: lists the connected scanners, scans a sheet, fetches
// the scanned image and measures the colour at a point of it. The colour-replacement editor
// keeps one per editor group and runs it on its worker threads, one operation at a time; the
// library keeps the chosen scanner and the last scan of each binding object until
// closeScanner (or the binding's end).
//
// Every status is the library's, 0 for success; any other value than 0, -1, -2 and -3 counts
// as a failure (-1). The outputs are filled only on success.
class ScannerControl final : public AbRipNativeParent
{
public:
    static constexpr const char* DLL_NAME = "ZvkScnCtrl3";

    explicit ScannerControl(std::shared_ptr<cmn::Logger> logger);
    ~ScannerControl() override;

    static void initialize();
    static void cleaning();
    // Registers the set-up and release of the library with the native bindings, after the
    // bindings of a job's data (EngineBindings::registerClasses()).
    static void registerBinding();

    // The library the bindings call: the loaded one, or one a test put in its place (null gives
    // the loaded one back). Not owned.
    static platform::ZvkScnCtrl3* getLibrary();
    static void setLibraryForTest(platform::ZvkScnCtrl3* library);

    void closeScanner();
    // The size of the scanned sheet in mm.
    int getManuscriptSize(cmn::DimDouble& size);
    // The trimmed area (mm on the sheet; an empty area is the whole sheet) scaled to the longer
    // edge, into the image object.
    int getScannerImage(int longEdge, const cmn::RectDouble& trim, ScannerImage& image);
    // Appends one record per connected scanner.
    int getScannerInfo(const XmlEnv& env, ScannerRecords& records);
    // The colour at a point of the sheet (mm): CMYK in percent, CIELAB.
    int getScannerPointMeasure(const cmn::PtDouble& point, cmn::Cmyk& cmyk, cmn::Lab& lab);
    // The scanner to use, by its index in the list of getScannerInfo.
    void setScannerIndex(int index);
    int startScan();

private:
    static platform::ZvkScnCtrl3* _api();
};

} // namespace rip
