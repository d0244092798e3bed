#pragma once

#include "rip/job/AbSpoolJobStructure.h"

namespace rip {

// The spool structure of the Kiv engine: pre-RIP, then input analysis, then raster-preview
// inspection, each waiting for the one before.
//
//   pre-RIP start      "IJ1_JOB000_SPL_START"; the job listed (status 10); status 11
//   pre-RIP end        format 7 (HPGL) or 8 (printer-data file): warning "EJ0_JOB400_FORMAT",
//                      failed; format 0 (not recognised): the same warning, goes on; a paper or
//                      preview size of 0: warning "EJ0_JOB401_NO_SIZE", failed; otherwise the
//                      pre-RIP time, the edit document's scale (paper size times the scale
//                      ratio, width and height exchanged for a job turned by 90 or 270
//                      degrees), a RIP-separation job cut to its first page
//                      ("IJ1_JOB402_REDUCE_PAGE"), status 13
//   analysis end       document information shown again; analysis time
//   inspection start   the inspection is told the page count
//   inspection end     thumbnail shown again; preview time
//   at the end         the hot-folder leftover removed; out of the execution list; success
//                      "IJ1_JOB001_SPL_FINISH", cancel "IJ1_JOB031_CANCELED", failure
//                      "EJ1_JOB002_SPL_ERR"; after a cancel or a failure with
//                      "DeleteOnSpoolError" on the job is deleted.
class StrctKivSpool final : public AbSpoolJobStructure
{
public:
    StrctKivSpool(int printerNo, const Key& key, std::shared_ptr<JobDir> job);

protected:
    bool _startHook(AbMethodRequest& request) override;
    bool _finishHook(AbMethodRequest& request) override;
    void _endProcess(int result, AbMethodRequest& request) override;

    bool _finishInspectBmf(AbMethodRequest& request);
    bool _finishPreRip(AbMethodRequest& request);
    // HPGL and printer-data files stop the spool; an unknown format is warned about once analysed.
    bool _checkFormat(bool analysed);
    bool _finishPsAnalyze(AbMethodRequest& request);
    // Once the analysis knows the page: the stored resolutions become those of the previews
    // the pre-RIP wrote (the page's size in inches kept exactly), the page size in dots at
    // them, and the edit document's scale follows the exact size.
    void _fitPageToPreview();
    // The edit document's scale from the spool information's page size in mm.
    void _setScaleFromPage();
    // The titles the analysis reported in the document structuring comments.
    void _keepDscTexts();
    bool _startInspectBmf(AbMethodRequest& request);
    bool _startPreRip(AbMethodRequest& request);
    bool _startPsAnalyze(AbMethodRequest& request);
};

} // namespace rip
