// The engine bindings set their libraries up and release them where the native bindings keep
// them: the analysis, the raster preview and the RIP after the profile database, the scanner
// last.

#include "platform/include/ZvkBmfAccs3.h"
#include "platform/include/ZvkPsAnlz3.h"
#include "platform/include/ZvkScnCtrl3.h"
#include "rip/dll/BmfAccess.h"
#include "rip/dll/EngineBindings.h"
#include "rip/dll/KivRip.h"
#include "rip/dll/NativeBindings.h"
#include "rip/dll/PsAnalyze.h"
#include "rip/scanner/ScannerControl.h"

#include "FixedKiv.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QStringList c_calls;

template <class Api>
class Recorder : public Api
{
public:
    explicit Recorder(const char* name) : i_pName(name) {}
    void initialize() override { c_calls << QStringLiteral("initialize ") + QLatin1String(i_pName); }
    void cleaning() override { c_calls << QStringLiteral("cleaning ") + QLatin1String(i_pName); }

private:
    // Only the pointer is kept. The structs below pass string literals, which live as long as the
    // program.
    const char* i_pName;
};

struct Analyze final : Recorder<platform::ZvkPsAnlz3>
{
    Analyze() : Recorder("PsAnalyze") {}
    int analyzeFile(platform::IfNativeCallback&, const platform::IfZvkAnalyzeEnv&, platform::IfZvkAnalyzeSpool&) override { return 0; }
};

struct Bmf final : Recorder<platform::ZvkBmfAccs3>
{
    Bmf() : Recorder("BmfAccess") {}
    int inspectBmf(platform::IfNativeCallback&, const platform::IfZvkBmfSpool&, platform::IfZvkBmfOutput&) override { return 0; }
};

struct Scanner final : Recorder<platform::ZvkScnCtrl3>
{
    Scanner() : Recorder("ScannerControl") {}
    void closeScanner(platform::IfNativeCallback&) override {}
    int getManuscriptSize(platform::IfNativeCallback&, double&, double&) override { return 0; }
    int getScannerImage(platform::IfNativeCallback&, int, double, double, double, double, platform::IfZvkScnImage&) override
    {
        return 0;
    }
    int getScannerInfo(platform::IfNativeCallback&, const platform::IfZvkScnEnv&, platform::IfZvkScnRecords&) override { return 0; }
    int getScannerPointMeasure(platform::IfNativeCallback&, double, double, platform::ZvkScnMeasure&) override { return 0; }
    void setScannerIndex(platform::IfNativeCallback&, int) override {}
    int startScan(platform::IfNativeCallback&) override { return 0; }
};

TEST(EngineBindingsTest, SetUpAndReleasedInTheOrderOfTheNativeBindings)
{
    Analyze analyze;
    Bmf bmf;
    enginebinding::FixedKiv kiv;
    // FixedKiv records nothing while this pointer is null, and both KivRip entries would then be
    // missing from the list.
    kiv.calls = &c_calls;
    Scanner scanner;
    rip::PsAnalyze::setLibraryForTest(&analyze);
    rip::BmfAccess::setLibraryForTest(&bmf);
    rip::KivRip::setLibraryForTest(&kiv);
    rip::ScannerControl::setLibraryForTest(&scanner);
    rip::NativeBindings::clear();
    rip::EngineBindings::registerClasses();
    rip::ScannerControl::registerBinding();
    // Drops whatever was noted while installing and registering, so the list holds only the two
    // calls that follow.
    c_calls.clear();
    rip::NativeBindings::dllInit(false, false);
    rip::NativeBindings::dllFinalize(false, false);
    // The release runs in the same order as the set-up, not in reverse: PsAnalyze comes first in
    // both halves.
    EXPECT_EQ(c_calls, (QStringList{"initialize PsAnalyze", "initialize BmfAccess", "initialize KivRip", "initialize ScannerControl",
                                    "cleaning PsAnalyze", "cleaning BmfAccess", "cleaning KivRip", "cleaning ScannerControl"}));
    rip::NativeBindings::clear();
    // The setters are static while the libraries are locals of this test, so each pointer is
    // withdrawn before its object goes out of scope.
    rip::PsAnalyze::setLibraryForTest(nullptr);
    rip::BmfAccess::setLibraryForTest(nullptr);
    rip::KivRip::setLibraryForTest(nullptr);
    rip::ScannerControl::setLibraryForTest(nullptr);
}

} // namespace
