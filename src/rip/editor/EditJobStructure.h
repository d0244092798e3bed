#pragma once

#include "rip/properties/PositionJob.h"

#include <QImage>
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

// One job open in the job editor, the unit every tab edits: its identity, its documents, its
// position record in the layout and its preview images.
//
// An editor record holds working copies of the job's spool and RIP information and of its edit
// document, and loads the thumbnails and previews of its pages. A check record (copies false,
// for the arrangement check of the run commands) holds the job folder's own documents, so
// changes through it change them, and no images. In both the position record is the layout
// document's own entry for the job: for the editor that is its working layout, so layout edits
// act on it directly.
//
// Pages, print pages and images follow the method the editor controller is bound to.
class EditJobStructure
{
public:
    // An image array; null when the record has none (check records).
    using Images = std::shared_ptr<QList<QImage>>;

    // An editor record.
    EditJobStructure(const XmlPrint& print, XmlLayout& layout, const std::shared_ptr<JobDir>& job);
    // An editor record (copies true) or a check record (copies false). Throws
    // std::invalid_argument without a job folder or when the layout does not hold the job.
    EditJobStructure(const XmlPrint& print, XmlLayout& layout, const std::shared_ptr<JobDir>& job, bool copies);
    EditJobStructure(const EditJobStructure&) = delete;
    EditJobStructure& operator=(const EditJobStructure&) = delete;

    QString getJobDir() const { return i_sJobDir; }
    QString getSubDir() const { return i_sJobSubDir; }
    QString getInputFileName() const { return i_sInputFileName; }
    std::shared_ptr<XmlSpool> getSpoolInfo() const { return i_infSpool; }
    // Null for a job not yet ripped.
    std::shared_ptr<XmlRip> getRipInfo() const { return i_infRip; }
    std::shared_ptr<XmlEdit> getEditParam() const { return i_prmEdit; }
    // The layout's entry for the job, looked up at each call (the layout's list may grow or be
    // replaced); std::out_of_range once the layout no longer holds the job. The layout must
    // outlive the record.
    PositionJob& getPositionJob() const;

    Images getThumbnailImages() const;
    Images getJobImages() const;
    // The previews with every sample v replaced by 255 - v, built on the first call and kept;
    // null when they cannot be built (the failure is logged; the next call tries again).
    Images getNegativeImages();

    // Pages of the job: methods 0 and 1 the spooled pages, 2 its separation plates, 3 one.
    int getPages() const;
    // The pages that will print, from 1: the ripped pages (methods 0 and 1), the plates whose
    // print switch is on (method 2: 1 cyan, 2 magenta, 3 yellow, 4 black), else none.
    QList<qint32> getPrintPages(const XmlPrint& print) const;

    bool isClearGroup() const { return i_bClearGroup; }
    void setClearGroup(bool clearGroup) { i_bClearGroup = clearGroup; }
    // Releases the images, once.
    void cleanup();
    bool isCleaned() const { return i_bCleaned; }

private:
    static qint32 _getMethod();
    void _loadImages();

    QString i_sJobDir;
    QString i_sJobSubDir;
    QString i_sInputFileName;
    std::shared_ptr<XmlSpool> i_infSpool;
    std::shared_ptr<XmlRip> i_infRip;
    std::shared_ptr<XmlEdit> i_prmEdit;
    // Where the job's position record lives.
    XmlLayout* i_prmLayout = nullptr;
    Images i_imgThmb_a;
    Images i_imgJob_a;
    Images i_imgNegative_a;
    bool i_bClearGroup = false;
    bool i_bCleaned = false;
};

} // namespace rip
