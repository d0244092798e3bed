#pragma once

#include "rip/job/AbCopyRunRequest.h"
#include "rip/job/AbIntakeRequest.h"
#include "rip/job/AbNativeRequest.h"
#include "rip/job/IfPageCountReceiver.h"

#include <memory>

namespace rip {

class AbPropOutPort;
class BmfAccess;
class BmfIo;
class CommandPrint;
class JobDir;
class PsAnalyze;
class XmlSpool;
class XmlVxl;

// The base of the printer-data file print: one copy of a job whose input already holds the
// printer's data. At construction the job's printer-data document is told where the input
// lies (the job folder's file, or the file read in place). A print request.
class AbVxlJobRequest : public AbNativeRequest
{
public:
    std::shared_ptr<JobDir> getJobDir() const { return i_dirJob; }
    std::shared_ptr<XmlVxl> getVxlInfo() const { return i_infVxl; }
    int getPrintNumber() const { return i_curPrint; }
    int getPrintCount() const { return i_nPrints; }
    bool isLastPrint() const { return i_curPrint == i_nPrints; }

protected:
    AbVxlJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                    std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                    std::shared_ptr<JobDir> job, std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    const std::shared_ptr<JobDir> i_dirJob;
    const std::shared_ptr<XmlVxl> i_infVxl;
    const std::shared_ptr<AbPropOutPort> i_propPort;
    const int i_curPrint;
    const int i_nPrints;
};

extern template class AbCopyRunRequest<AbVxlJobRequest, CommandPrint>;

// The printer-data print of one copy, with the rows of a run of copies (AbCopyRunRequest).
class ReqVxlPrint final : public AbCopyRunRequest<AbVxlJobRequest, CommandPrint>
{
public:
    static constexpr const char* PROGRESS_KEY = "VxlPrn{0}";

    ReqVxlPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                std::shared_ptr<JobDir> job, std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    MethodKind getMethodKind() const override { return MethodKind::VxlPrint; }

protected:
    QString _getProgressKey() const override;
    int _getCopy() const override { return i_curPrint; }
    int _getCopies() const override { return i_nPrints; }
    std::shared_ptr<IfProgressRow> _newRow() const override;
    int _callLibrary(CommandPrint& print) override;
};

// The input analysis of a new job: fills the spool document taken at construction. It shows
// no row.
class ReqPsAnalyze final : public AbIntakeRequest
{
public:
    ReqPsAnalyze(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                 std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<PsAnalyze> binding,
                 std::shared_ptr<JobDir> job);

    int execute() override;
    MethodKind getMethodKind() const override { return MethodKind::PsAnalyze; }
};

// The raster-preview inspection of a new job: the library hands the previews to the job's
// raster-preview file object. Told the page count at its start (setPages), it makes that object
// afresh, so it takes the page count the spool document has then. One row with a page counter.
class ReqInspectBmf final : public AbIntakeRequest, public IfPageCountReceiver
{
public:
    static constexpr int IDX_BMF = 0;
    static constexpr int MAX_PROGRESS = 1;
    static constexpr const char* PROGRESS_KEY = "Bmf{0}";

    ReqInspectBmf(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                  std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<BmfAccess> binding,
                  std::shared_ptr<JobDir> job);
    ~ReqInspectBmf() override;

    int execute() override;
    MethodKind getMethodKind() const override { return MethodKind::InspectBmf; }
    void setPages(int pages) override;
    int getPages() const { return i_nPages; }
    // The raster-preview file object the library writes through.
    BmfIo* getBmfIo() const { return i_ioBmf.get(); }

    void notifyPageChanged(int page) override;
    void notifyPercentChanged(int percent) override;

protected:
    QString _getProgressKey() const override;
    void _initProgressContents() override;

private:
    std::unique_ptr<BmfIo> i_ioBmf;
    int i_nPages = 0;
    Rows i_rows;
};

} // namespace rip
