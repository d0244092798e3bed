/*
 * Connects the job documents to the stores: profile questions go to the RGB or CMYK profile
 * controller, questions about adjustment sets to the store of the printer concerned, and file
 * operations to FileOperation. For a set, the kind picks the registry, the printer number picks
 * the store, and the profile, inkset or name finds the set inside it. Neither answering class has
 * fields, so each question is settled from the stores as they are at that moment.
 */
#include "rip/adjust/DocumentStores.h"
#include "rip/adjust/AdjustControlers.h"

#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/io/FileOperation.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlFiles.h"
#include "rip/properties/PropVersion.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlStores.h"

#include <memory>

namespace rip {

namespace {

class Stores final : public IfXmlStores
{
public:
    std::optional<qint32> getProfileCode(Profile profile, const QString& name) const override
    {
        return _profiles(profile).getProfileCode(name);
    }
    QString getProfileName(Profile profile, const std::optional<qint32>& code) const override
    {
        return _profiles(profile).getProfileName(code);
    }
    bool isProfileExist(Profile profile, const QString& name) const override
    {
        return _profiles(profile).isProfileExist(name);
    }
    bool isProfileInstalled(Profile profile, const QString& name) const override
    {
        return _profiles(profile).isProfileInstalled(name);
    }

    bool isExistSet(Set set, int printerNo, const XmlPrint* print, const QString& name) const override
    {
        // Without a store for the printer the answer is false, and so it is without a print
        // document for the four kinds whose sets are filed under a device profile or inkset. Cut
        // sets are found by name alone, so they need no document.
        switch (set) {
        case Set::COLOR_ADJUST: {
            const ClColorAdjustControler* c = ClColorAdjustControlers::getInstance().getControler(printerNo);
            return c && print && c->isExistProperty(print->getDeviceProfileName(), name);
        }
        case Set::SEPARATION_ADJUST: {
            const SpColorAdjustControler* c = SpColorAdjustControlers::getInstance().getControler(printerNo);
            return c && print && c->isExistProperty(print->getDeviceProfileName(), name);
        }
        case Set::COLOR_REPLACE: {
            const ColorReplaceControler* c = ColorReplaceControlers::getInstance().getControler(printerNo);
            // A replacement set is looked up by profile, inkset and name together. The item from
            // getSpecialInksetItem() is held until the end of the full expression, so the raw
            // pointer stays valid during the call.
            return c && print &&
                   c->isExistProperty(print->getDeviceProfileName(), print->getSpecialInksetItem().get(), name);
        }
        case Set::SPECIAL_COLOR_ADJUST: {
            const SpecialColorAdjustControler* c = SpecialColorAdjustControlers::getInstance().getControler(printerNo);
            // The whole document is passed because the store takes the special inkset from it; a
            // document without one is looked up in group 0000.
            return c && print && c->isExistProperty(*print, name);
        }
        case Set::CUT: {
            const CutControler* c = CutControlers::getInstance().getControler(printerNo);
            return c && c->isExistProperty(name);
        }
        }
        return false;
    }

    QString getSetPath(Set set, int printerNo, const QString& deviceProfileName, qint32 code,
                       const QString& name) const override
    {
        // Here the parts of the key come as plain values instead of a document. An empty string is
        // returned when the printer has no store for the kind; a path says nothing about whether
        // the set exists, which is for isExistSet to answer.
        switch (set) {
        case Set::COLOR_ADJUST: {
            const ClColorAdjustControler* c = ClColorAdjustControlers::getInstance().getControler(printerNo);
            return c ? c->getPropertyPath(deviceProfileName, name) : QString();
        }
        case Set::SEPARATION_ADJUST: {
            const SpColorAdjustControler* c = SpColorAdjustControlers::getInstance().getControler(printerNo);
            return c ? c->getPropertyPath(deviceProfileName, name) : QString();
        }
        case Set::COLOR_REPLACE: {
            const ColorReplaceControler* c = ColorReplaceControlers::getInstance().getControler(printerNo);
            return c ? c->getPropertyPath(deviceProfileName, code, name) : QString();
        }
        case Set::SPECIAL_COLOR_ADJUST: {
            const SpecialColorAdjustControler* c = SpecialColorAdjustControlers::getInstance().getControler(printerNo);
            // The code is the special inkset's and names the group folder, so code 12 leads to
            // folder 0012. The device profile name plays no part for this kind.
            return c ? c->getPropertyPath(code, name) : QString();
        }
        case Set::CUT: {
            const CutControler* c = CutControlers::getInstance().getControler(printerNo);
            return c ? c->getPropertyPath(name) : QString();
        }
        }
        return QString();
    }

    QString getProductFullName() const override { return PropVersion::getInstance().getProductFullName(); }
    QString getAppVersionString() const override { return PropVersion::getInstance().getAppVersionString(); }

private:
    static const AbInputProfileControler& _profiles(Profile profile)
    {
        // Any value other than RGB is answered by the CMYK profiles, so a further kind of input
        // profile needs its own test here.
        if (profile == Profile::RGB) return RgbProfileControler::getInstance();
        return CmykProfileControler::getInstance();
    }
};

// The documents' file operations are the stores' own, with their questions and retries (the
// plain existence test is the same in both).
class Files final : public IfXmlFiles
{
public:
    bool isExistRetry(const QString& path, cmn::BOOLEAN& exists, Handler& h) const override
    {
        // The finding comes back in exists, while the returned bool is FileOperation's own result,
        // so the two have to be read separately.
        return FileOperation::isExistRetry(path, exists, h);
    }
    bool compareFile(const QString& a, const QString& b, cmn::BOOLEAN& same, Handler& h) const override
    {
        return FileOperation::compareFile(a, b, same, h);
    }
    bool makeDirsRetry(const QString& path, Handler& h) const override { return FileOperation::makeDirsRetry(path, h); }
    bool copyFile(const QString& src, const QString& dst) const override { return FileOperation::copyFile(src, dst); }
    bool removePathsRetry(const QString& path, Handler& h) const override
    {
        return FileOperation::removePathsRetry(path, h);
    }
    bool removePathsGcRetry(const QString& path, Handler& h) const override
    {
        return FileOperation::removePathsGcRetry(path, h);
    }
    bool removePathsLater(const QString& path, Handler& h) const override
    {
        return FileOperation::removePathsLater(path, h);
    }
};

} // namespace

void DocumentStores::install()
{
    IfXmlStores::install(std::make_shared<Stores>());
    IfXmlFiles::install(std::make_shared<Files>());
    XmlClassRegistry::add(XmlEnv::xmlTable());
}

} // namespace rip
