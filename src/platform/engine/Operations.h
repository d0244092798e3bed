#pragma once

// The engine's operations. Each reads what it needs from the ticket, reports on the pipe and
// returns normally on success; failures leave by EngineError or EngineCancel.

#include "platform/engine/EngineConfig.h"
#include "platform/engine/InputFile.h"

#include <QList>
#include <QString>

namespace platform {
class KivTicket;
}

namespace platform::engine {

class Ghostscript;

// What every operation on an input file starts from.
struct JobContext
{
    const KivTicket& ticket;
    const EngineConfig& config;
    EngineLimits limits;
    QString input;     // the input file
    QString jobDir;
    QString workDir;   // the only place the engine's children write to
};

// The pages of an input and their sizes, as the interpreter or the image reader finds them.
struct PageSurvey
{
    InputFormat format = InputFormat::Unknown;
    QList<double> widthPt;   // size of each page in points (1/72 inch)
    QList<double> heightPt;
    double imageDpiX = 72;   // images: their own resolution
    double imageDpiY = 72;
    int imageSpace = 1;      // images: 1 RGB, 0 gray
    DscInfo dsc;
    int pages() const { return int(widthPt.size()); }
};

// Classifies the input, refuses what the engine cannot render and finds its pages. The
// checks that fail a job (empty, unknown, damaged, too large) are made here for every
// operation alike. checkDpi > 0: pages whose raster at that resolution exceeds the limits
// are refused already.
// knownPages: the pages the RIP works on; when the ticket gives the size of each of them
// ("Input.PageSize.<n>", from the analysis at spooling) the interpreter's survey is left out.
PageSurvey surveyInput(const JobContext& job, Ghostscript& gs, double checkDpiX, double checkDpiY,
                       const QList<int>& knownPages = {});

void runAnalyze(const JobContext& job);
void runPreRip(const JobContext& job);
void runRip(const JobContext& job);
void runConversion(const KivTicket& ticket, const EngineConfig& config, const QString& operation);

} // namespace platform::engine
