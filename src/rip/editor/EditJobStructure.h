#pragma once

#include "rip/properties/PositionJob.h"

#include <QList>
#include <QString>

#include <memory>

namespace rip {

class JobDir;
class XmlEdit;
class XmlLayout;
class XmlPrint;
class XmlRip;
class XmlSpool;

// One job as the arrangement check sees it: its identity, its documents and its position in
// the layout. A check record (copies false) uses the job folder's own documents; the job
// editor's working copies and preview images are the editor's part of this class.
class EditJobStructure
{
public:
    EditJobStructure(const XmlPrint& print, const XmlLayout& layout, const std::shared_ptr<JobDir>& job, bool copies);

    QString getSubDir() const { return i_sJobSubDir; }
    QString getInputFileName() const { return i_sInputFileName; }
    std::shared_ptr<XmlSpool> getSpoolInfo() const { return i_infSpool; }
    // Read from the job folder on first request (a job not yet ripped has none).
    std::shared_ptr<XmlRip> getRipInfo() const;
    std::shared_ptr<XmlEdit> getEditParam() const { return i_prmEdit; }
    const PositionJob& getPositionJob() const { return i_posJob; }
    PositionJob& getPositionJob() { return i_posJob; }

    // The job's page count (its spool information's).
    qint32 getPages() const;
    // The 1-based pages that will print: the RIP information's list, or every page while the
    // job has not been ripped.
    QList<qint32> getPrintPages(const XmlPrint& print) const;

private:
    std::shared_ptr<JobDir> i_dirJob;
    QString i_sJobDir;
    QString i_sJobSubDir;
    QString i_sInputFileName;
    std::shared_ptr<XmlSpool> i_infSpool;
    std::shared_ptr<XmlEdit> i_prmEdit;
    PositionJob i_posJob;
};

} // namespace rip
