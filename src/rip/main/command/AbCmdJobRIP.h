#pragma once

#include "cmn/action/IfActionCommand.h"

namespace rip {

class AbEditableDirControler;
class XmlEdit;
class XmlLayout;
class XmlPrint;
struct RunJob;

// The commands that RIP the selected jobs (and print or cut them after): the shared checks
// of the layout that decide how a job is started.
class AbCmdJobRIP : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override = 0;

protected:
    // The special ink set holds a clear ink that no job of the layout composes.
    virtual bool _IsContainClear(int printerNo, AbEditableDirControler& store, const XmlLayout& layout,
                                 const XmlPrint& print);
    // The printer cuts and the job has cut settings.
    virtual bool _checkCutControl(int printerNo, const XmlEdit& edit);
    // The model composes special colours and the layout overprints them or one of its jobs
    // composes special colours or clear ink.
    virtual bool _checkSpecialColorComposition(int printerNo, AbEditableDirControler& store,
                                               const XmlLayout& layout, const XmlPrint& print);

    // Special-colour generation is refused on a flatbed for a job of several pages or a
    // layout of several jobs (with the warning); true when it may start.
    static bool _passFlatbedGuard(const RunJob& job);
    // The job's special-colour generation: composed and the model composes in layers.
    bool _isSpecialGenerated(AbEditableDirControler& store, const RunJob& job);
};

} // namespace rip
