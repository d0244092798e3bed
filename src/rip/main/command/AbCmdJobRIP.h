#pragma once

#include "cmn/action/IfActionCommand.h"

#include <initializer_list>

namespace rip {

class AbEditableDirControler;
class AbPrnStatControler;
class AbXmlArea;
class LayoutDir;
class XmlEdit;
class XmlLayout;
class XmlPrint;
enum class RunCheck;
struct RunJob;

// The commands that RIP the selected jobs (and print or cut them after): the shared checks
// of the layout that decide whether and how a job is started.
class AbCmdJobRIP : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override = 0;

protected:
    // The special ink set holds a clear ink that no job of the layout composes.
    virtual bool _IsContainClear(int printerNo, AbEditableDirControler& store, const XmlLayout& layout,
                                 const XmlPrint& print);
    // No job of the layout is cut, or the arrangement checker of the printer and method finds
    // every job on the media (it shows its own warning otherwise).
    virtual bool _checkArrangement(LayoutDir& layout, AbEditableDirControler& store);
    // The printer cuts and the job has cut settings.
    virtual bool _checkCutControl(int printerNo, const XmlEdit& edit);
    // Duplex off, or the job (with its printed cut line) is no wider than the duplex print area
    // of the roll media less the margins of the second side. A flatbed area prints one side
    // and has nothing to compare.
    virtual bool _checkDuplexPrint(AbXmlArea& area, const XmlLayout& layout, const XmlEdit& edit);
    // A verso layout finds the printer in its verso mode.
    virtual bool _checkDuplexPrintMode(const XmlLayout& layout, AbPrnStatControler& status);
    // Every label-printing job of the layout is wide enough for its label; at the first that
    // is not, the warning is shown and the answer is false.
    virtual bool _checkLabelPrint(LayoutDir& layout, AbEditableDirControler& store);
    // The model composes special colours and the layout overprints them or one of its jobs
    // composes special colours or clear ink.
    virtual bool _checkSpecialColorComposition(int printerNo, AbEditableDirControler& store,
                                               const XmlLayout& layout, const XmlPrint& print);
    // The label lines of every job of the layout, from the print document of its own layout.
    virtual void _createLabel(LayoutDir& layout, AbEditableDirControler& store);

    // One test of the catalogue, with the command's own tests; a failure to read is logged
    // and fails the test.
    bool _passes(RunCheck check, RunJob& job);
    // Runs the tests in order; the first that fails answers false.
    bool _passesAll(std::initializer_list<RunCheck> checks, RunJob& job);
    // The label size test (its warning does not skip the job), then the label lines.
    void _prepareLabels(RunJob& job);

    // The orders of tests the commands share (JobRunCommands.cpp): the first pass of the
    // RIP-then-print commands, the second pass of the RIP-then-print commands, and the row
    // tests of simultaneous RIP and print before its start selection. False skips the row or
    // layout.
    bool _ripFirstPass(RunJob& job, bool cut);
    bool _ripSecondPass(RunJob& job);
    bool _simultaneousPasses(RunJob& job, bool cut);

    // Special-colour generation is refused on a flatbed for a job of several pages or a
    // layout of several jobs (with the warning); true when it may start.
    static bool _passFlatbedGuard(const RunJob& job);
    // The job's special-colour generation: composed and the model composes in layers.
    bool _isSpecialGenerated(AbEditableDirControler& store, const RunJob& job);
};

} // namespace rip
