/*
 * Lets code that knows layout and job folders through IfXmlFolders reach the real folder objects.
 * Most answers are passed straight on to the folder in question; the job folder look-up, the
 * composition inks and the spot names are worked out here. The installed object has no state of
 * its own, so the answers depend on the folder passed in and the registered controllers.
 */
#include "rip/dir/DocumentFolders.h"

#include "rip/dir/AbDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PropSpotInput.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlFolders.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

#include <memory>

namespace rip {

namespace {

class Folders final : public IfXmlFolders
{
public:
    QString getDir(const LayoutDir& layout) const override { return layout.getDir(); }
    QString getWrkDir(const LayoutDir& layout) const override { return layout.getWrkDir(); }
    std::shared_ptr<XmlLayout> getLayoutParam(LayoutDir& layout) const override { return layout.getLayoutParam(); }
    std::shared_ptr<XmlPrint> getPrintParam(LayoutDir& layout) const override { return layout.getPrintParam(); }
    std::shared_ptr<AbXmlArea> getAreaParam(LayoutDir& layout) const override { return layout.getAreaParam(); }
    std::shared_ptr<JobDir> getJobDir(const LayoutDir& layout, const QString& subDir) const override
    {
        // The layout's method picks the store, and the subfolder name serves as the job's key
        // there. Without a store for the method the answer is null.
        AbDirControler* controler = ClassUtil::getDirControlerInstance(layout.getMethod());
        return controler ? controler->getJobDir(subDir) : nullptr;
    }
    std::optional<QList<qint32>> getCompositionInks(LayoutDir& layout, const XmlPrint& print) const override
    {
        const int printerNo = layout.getPrinterNo();
        const AbModelControler* models = Controlers::getModelControler();
        const std::shared_ptr<AbPropModel> model = models ? models->getModelProperty(printerNo) : nullptr;
        // No value and an empty list differ: no value means that the model is unknown or can
        // compose neither simultaneously nor in layers, an empty list that it can compose but has
        // no special inks.
        if (!model || !(model->isSimultaneouslyCompositionable() || model->isLayeredCompositionable()))
            return std::nullopt;
        QList<qint32> inks;
        // The printer-data-file method has no device profile controller: no special inks.
        if (const AbDeviceProfileControler* profiles =
                ClassUtil::getDeviceProfileControlerInstance(printerNo, qint32(layout.getMethod()))) {
            const std::shared_ptr<DeviceProfile> profile = profiles->getProfileInfo(print.getDeviceProfileName());
            const qint32 inkset = print.querySpecialColorset();
            // Inks are read for a colorset number above 0 that the profile knows. Inks without a
            // code are left out: codes 5, unset and 7 give the list 5, 7.
            if (profile && inkset > 0)
                if (const std::shared_ptr<SpecialInksetItem> set = profile->getSpecialInksetItem(inkset))
                    for (const auto& ink : set->getInks())
                        if (ink && ink->getCode()) inks.append(*ink->getCode());
        }
        return inks;
    }

    int getPrinterNo(LayoutDir& layout) const override { return layout.getPrinterNo(); }

    QString getDir(const JobDir& job) const override { return job.getDir(); }
    int getPrinterNo(const JobDir& job) const override { return job.getPrinterNo(); }
    QString getInputFileName(JobDir& job) const override { return job.getInputFileName(); }
    QStringList getSpotNames(JobDir& job) const override
    {
        const std::shared_ptr<PropSpotInput> spots = job.getSpotInfo();
        QStringList names;
        const qint32 count = spots ? qint32(spots->getSpotCount()) : 0;
        // Spot colours are numbered from 1, so three of them are read as 1, 2 and 3 and land at
        // list positions 0, 1 and 2.
        for (qint32 index = 1; index <= count; ++index) names.append(spots->getSpot(index));
        return names;
    }
    // Writes the document the job folder holds, which is the object getEditParam() hands out, so
    // changes made to that object are the ones saved.
    bool saveEditParam(JobDir& job) const override { return job.saveEditParam(); }
    std::shared_ptr<XmlRip> getRipInfo(JobDir& job) const override { return job.getRipInfo(); }
    std::shared_ptr<XmlEdit> getEditParam(JobDir& job) const override { return job.getEditParam(); }
    // A tile without a file gets a new document held in memory, not null; null means that the look
    // or the load failed.
    std::shared_ptr<XmlRip> getTileInfo(JobDir& job, int x, int y) const override { return job.getTileInfo(x, y); }
};

} // namespace

void DocumentFolders::install() { IfXmlFolders::install(std::make_shared<Folders>()); }

} // namespace rip
