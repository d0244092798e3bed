#pragma once

#include "rip/main/command/AbCmdJobRIP.h"

namespace rip {

class JobDir;

// The commands that print (and cut) jobs already ripped. They share the layout checks of the
// RIP commands and check that the RIP data holds the plates the composition needs.
class AbCmdJobPrn : public AbCmdJobRIP
{
protected:
    // On a model that composes special colours: every job of the layout that composes
    // special colours or clear ink has the plates of them in its RIP data (and, on a flatbed,
    // the data of its composition pages). Every job is looked at; each failing one is named.
    virtual bool _checkPrintPlate(int printerNo, AbEditableDirControler& store, const XmlLayout& layout,
                                  const XmlPrint& print);
    // The same per print tile of a tiled job; the first failing tile is named.
    virtual bool _checkTilePrintPlate(int printerNo, const XmlLayout& layout, const XmlPrint& print, JobDir& job);

    // The plate test of the layout's first job: per tile when it is tiled.
    bool _passesPrintPlates(RunJob& job);
    // The second pass of the print commands (JobRunCommands.cpp).
    bool _printSecondPass(RunJob& job);
};

} // namespace rip
