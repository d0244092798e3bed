#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

namespace rip {

class AbEditableDirControler;
class AbXmlArea;
class JobDir;
class LayoutDir;
class XmlEdit;
class XmlLayout;
class XmlPrint;
class XmlSpool;

// A selected job as the run commands test and start it: the job and its layout with their
// documents, read once per row.
struct RunJob
{
    QString subDir;
    QString layoutKey;
    int method = 0;
    int copies = 1;
    int printerNo = 0;
    std::shared_ptr<JobDir> job;
    std::shared_ptr<LayoutDir> layout;
    std::shared_ptr<XmlEdit> edit;
    std::shared_ptr<XmlSpool> spool;
    std::shared_ptr<XmlLayout> layoutDoc;
    std::shared_ptr<XmlPrint> print;
    std::shared_ptr<AbXmlArea> area;
};

// The preconditions of the run commands. Each failing test shows its warning and the job or
// layout concerned is skipped.
enum class RunCheck {
    DuplexFit,          // a duplex job fits the duplex print area
    InputFile,          // the job's input file is still there
    ColorAdjust,        // colour adjustment file
    SeparationAdjust,   // separation adjustment file
    ColorReplace,       // colour replacement file
    SpecialColorAdjust, // special-colour adjustment file
    CutSettings,        // cut settings file
    RgbProfile,         // RGB input profile
    CmykProfile,        // CMYK input profile
    PagesCut,           // a multi-page colour job cannot be cut
    PrinterOnline,      // the printer is online (when the environment asks for the test)
    DuplexVerso,        // a verso job finds the printer in its verso mode (same condition)
    DeviceAdjust,       // device adjustment file
    PrintAreaSettings,  // print area set of a flatbed layout
    DeviceProfile,      // device profile of the method
    Calibration,        // calibration of the method
    Arrangement,        // the cut jobs of the layout lie on the media
};

// What the run commands share: the selection captured on the GUI thread, the opening tests,
// the precondition catalogue, the one- and two-pass walks, and the start call.
class JobRun final
{
public:
    JobRun() = delete;

    // A selected row, captured before anything is tested or started.
    struct Row
    {
        QString subDir;
        int method = 0;
        int copies = 1;
    };
    static QList<Row> captureSelection();

    // Enough memory and work space; each shows its own warning.
    static bool openingTests();

    // The job of a row with its layout and documents; false (logged) when a folder or
    // document cannot be read. Without a layout store only the job folder is read.
    static bool load(AbEditableDirControler* store, const Row& row, RunJob& out);
    // The layout's first job, standing for the layout in the second pass.
    static bool loadLayout(AbEditableDirControler& store, const QString& layoutKey, int copies, RunJob& out);

    // The tests that need only the job's documents; DuplexFit, DuplexVerso and Arrangement
    // are the command's own (AbCmdJobRIP) and fail here.
    static bool passes(RunCheck check, RunJob& job);
    // Runs the tests in order; the first that fails answers false.
    static bool passesAll(std::initializer_list<RunCheck> checks, RunJob& job);

    // The environment asks that the printer be online before it prints.
    static bool isOnlineChecked();
    // The layout's print area taken afresh from its area document: the duplex print area of
    // roll media for a duplex layout, else the area's print area (a duplex layout on a flatbed
    // keeps its own). False (logged) when it cannot be read.
    static bool refreshPrintArea(RunJob& job);

    // The printer cuts and the job has cut settings.
    static bool isCutControlled(int printerNo, const XmlEdit& edit);

    // Kinds of job, as the start selection tests them.
    static bool isPanelled(const RunJob& job);
    static bool isTiled(const RunJob& job);
    static bool isFreeTiled(const RunJob& job);
    static bool isWhiteGenerated(const RunJob& job);
    static bool isDuplicated(const RunJob& job);
    static bool isMultiPage(const RunJob& job);
    static bool isPageNested(const RunJob& job);
    static bool isGroupComposited(const RunJob& job);
    static bool isFlat(int printerNo);
    static bool isLayeredCompositionable(int printerNo);

    // Removes the RIP data of the jobs (false when one could not be removed).
    static bool removeRipData(AbEditableDirControler& store, const QStringList& jobs);

    // Single pass: every row in turn; the row function answers false to end the command.
    static void eachRow(const QList<Row>& rows, const std::function<bool(RunJob&)>& run);
    // Two passes: the first tests each row (true when it passed) and a layout is taken into
    // the second pass only when every one of its selected jobs passed; the second runs once
    // per layout, in the order first met, on the layout's first job with the copies of its
    // last selected row.
    static void eachLayout(const QList<Row>& rows, const std::function<bool(RunJob&)>& firstPass,
                           const std::function<void(RunJob&)>& secondPass);

    // Calls the controller's start method; a start the controller refuses is reported.
    static void start(const char* method, const RunJob& job, bool withJob, bool withLayout = true);

    // Tests follow the steps of a command: every test by its name as it runs ("InputFile",
    // "PrintPlate", ...), "Labels" and "RemoveRipData". Empty: nothing is followed.
    static void setTrace(std::function<void(const QString& step)> trace);
    static void trace(const char* step);
    static const char* nameOf(RunCheck check);

    static void warn(const char* key);
    static void warn(const char* key, const QString& arg);
    static void warn(const char* key, const QString& arg1, const QString& arg2);
    static void advise(const char* key);
    static void advise(const char* key, const QString& arg);

    // Shown when the controller does not take a job it was given.
    static constexpr const char* MSG_NOT_STARTED = "EJ1_JOB432_NOT_STARTED";
    // Shown for a job the cut commands cannot cut.
    static constexpr const char* MSG_NOT_CUTTABLE = "EJ1_JOB433_NOT_CUTTABLE";
};

} // namespace rip
