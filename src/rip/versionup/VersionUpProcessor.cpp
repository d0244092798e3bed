/*
 * Brings the special-ink settings of older documents up to date, for one condition or for the jobs
 * of one layout. Both paths take the instance lock, look up the printer's model, pass over a print
 * document already handled, and let decide() choose the upgrade from its versions. A move copies
 * the settings into the edit documents before it clears and saves the print document; a fill
 * writes to edit documents only. Handled print documents are remembered by weak pointers, because
 * nothing here resets the earlier version that decide() tests.
 */
#include "rip/versionup/VersionUpProcessor.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

#include <QMutex>

#include <stdexcept>

namespace rip {

namespace {

// Guards creating and deleting the instance, not its use: a reference from getInstance() must no
// longer be in use when disposeInstance() runs.
QMutex c_lock;
std::unique_ptr<VersionUpProcessor> c_snglThis;

float number(const QString& version)
{
    // The documents' versions and the constants go through the same conversion to float, so a
    // document read as 1.12 compares equal to VERSION_1_12.
    const std::optional<float> v = AbXmlProperty::versionNumber(version);
    if (!v)
        throw std::invalid_argument("version is not a number: " + version.toStdString());
    return *v;
}

float number(const char* version)
{
    return number(QString::fromLatin1(version));
}

XmlEdit::IntArrayRef toEdit(const XmlPrint::IntArray& values)
{
    // No list stays no list. Otherwise the values go one by one into a new array of the edit
    // document's own type, which shares nothing with the print document.
    if (!values)
        return nullptr;
    auto out = std::make_shared<XmlEdit::IntArray>();
    for (qint32 v : *values)
        out->append(v);
    return out;
}

XmlEdit::IntArrayRef filled(int count, qint32 value)
{
    // Without special inks the setting is absent, not an empty array; a count of 3 with 255 gives
    // 255, 255, 255.
    if (count <= 0)
        return nullptr;
    return std::make_shared<XmlEdit::IntArray>(count, value);
}

std::shared_ptr<AbPropModel> modelOf(int printerNo)
{
    AbModelControler* models = Controlers::getModelControler();
    // Without a model controller there is no model, and the printer then counts as unable to
    // replace colours.
    return models ? models->getModelProperty(printerNo) : nullptr;
}

} // namespace

VersionUpProcessor& VersionUpProcessor::getInstance()
{
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new VersionUpProcessor());
    return *c_snglThis;
}

void VersionUpProcessor::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

VersionUpProcessor::Upgrade VersionUpProcessor::decide(const QString& preVersion, const QString& storedVersion,
                                                       bool condition, int method)
{
    if (preVersion.isNull())
        return Upgrade::None;
    const float pre = number(preVersion);
    // A layout read in 1.12 and stored as 1.14 moves its settings. A condition of another method
    // than colour fails this test and the next one too, as 1.12 is above 1.11, and gets None. The
    // stored version is converted only when the earlier one is in range, so a stored version that
    // is not a number throws only then.
    if (pre >= number(VERSION_1_12) && pre <= number(VERSION_1_13) && number(storedVersion) >= number(VERSION_1_14)
        && (!condition || method == MethodLiteral::IDX_COLOR))
        return Upgrade::MoveSpecialInk;
    if (pre <= number(VERSION_1_11))
        return Upgrade::FillDensities;
    return Upgrade::None;
}

void VersionUpProcessor::copySpecialInk(const XmlPrint& print, XmlEdit& edit)
{
    edit.setSpecialInkEmphasis(print.getSpecialInkEmphasis());
    edit.setSpecialInkEmphasisCmykPoint(print.getSpecialInkEmphasisCmykPoint());
    edit.setSpecialInkEmphasisRgbPoint(print.getSpecialInkEmphasisRgbPoint());
    // The two density lists have different array types in the two documents, hence the conversion;
    // absent settings are handed over as absent.
    edit.setSpecialInkEmphasisMaxDensity(toEdit(print.getSpecialInkEmphasisMaxDensity()));
    edit.setSpecialColorComposition(print.getSpecialColorComposition());
    edit.setSpecialColorCompositionArea(print.getSpecialColorCompositionArea());
    edit.setSpecialColorCompositionDensity(toEdit(print.getSpecialColorCompositionDensity()));
}

// Must run after copySpecialInk(), which reads these same settings.
void VersionUpProcessor::clearSpecialInk(XmlPrint& print)
{
    print.setSpecialInkEmphasis(std::nullopt);
    print.setSpecialInkEmphasisCmykPoint(std::nullopt);
    print.setSpecialInkEmphasisRgbPoint(std::nullopt);
    print.setSpecialInkEmphasisMaxDensity(nullptr);
    print.setSpecialColorComposition(std::nullopt);
    print.setSpecialColorCompositionArea(std::nullopt);
    print.setSpecialColorCompositionDensity(nullptr);
}

void VersionUpProcessor::fillDensities(XmlEdit& edit, int specialInks)
{
    // Both lists get one entry for each special ink, so their lengths stay equal.
    edit.setSpecialInkEmphasisMaxDensity(filled(specialInks, EMPHASIS_MAX_DENSITY));
    edit.setSpecialColorCompositionDensity(filled(specialInks, COMPOSITION_DENSITY));
}

bool VersionUpProcessor::_isColorReplaceable() const
{
    return i_propModel && i_propModel->isColorReplaceable();
}

bool VersionUpProcessor::_isUpgraded(const std::shared_ptr<XmlPrint>& print)
{
    // Entries of freed documents are dropped first, which keeps the list from growing. A weak
    // pointer also does not mistake a new document for a freed one at the same address, as a
    // stored raw address could.
    std::erase_if(i_upgraded, [](const std::weak_ptr<XmlPrint>& w) { return w.expired(); });
    for (const std::weak_ptr<XmlPrint>& w : i_upgraded) {
        if (w.lock() == print)
            return true;
    }
    return false;
}

void VersionUpProcessor::upgradeCondition(int printerNo, int method, PropCondition& condition)
{
    QMutexLocker lock(&i_lock);
    // A condition has no store or layout, so those left by an earlier layout upgrade are let go.
    i_ctlrDir = nullptr;
    i_dirLayout.reset();
    i_nmPrn = printerNo;
    i_idxMethod = method;
    i_propModel = modelOf(printerNo);
    const std::shared_ptr<XmlPrint> print = condition.getPrintParam();
    if (!print || _isUpgraded(print))
        return;
    const Upgrade upgrade = decide(print->getPreVersion(), print->get_VERSION(), true, method);
    if (upgrade == Upgrade::None)
        return;
    // Recorded before the work starts, so a document whose upgrade breaks off is not taken up
    // again while it stays in memory.
    i_upgraded.push_back(print);
    if (upgrade == Upgrade::MoveSpecialInk) {
        // An absent colour set counts as 0, which means nothing to carry over. The settings are
        // then cleared below without having been copied.
        if (print->getSpecialColorset().value_or(0) != 0 && _isColorReplaceable()) {
            if (const std::shared_ptr<XmlEdit> edit = condition.getEditParam()) {
                copySpecialInk(*print, *edit);
                condition.saveEditParam();
            }
        }
        clearSpecialInk(*print);
        condition.savePrintParam();
        return;
    }
    if (const std::shared_ptr<XmlEdit> edit = condition.getEditParam()) {
        // The number of colour codes gives the number of densities. The print document is only
        // read on this path and not saved.
        fillDensities(*edit, int(print->getSpecialInksetColorCodes().size()));
        condition.saveEditParam();
    }
}

void VersionUpProcessor::upgradeLayout(const QString& layoutKey, AbEditableDirControler& store)
{
    _upgradeLayout(layoutKey, store, false);
}

void VersionUpProcessor::upgradeRestoreLayout(const QString& layoutKey, AbEditableDirControler& store)
{
    _upgradeLayout(layoutKey, store, true);
}

template <class F>
void VersionUpProcessor::_forEachJobEdit(bool release, F f)
{
    const std::shared_ptr<XmlLayout> doc = i_dirLayout->getLayoutParam();
    if (!doc)
        return;
    QListIterator<PositionJob> it = doc->queryJobIterator();
    while (it.hasNext()) {
        const QString key = it.next().getSubDir();
        const std::shared_ptr<JobDir> job = i_ctlrDir->getJobDir(key);
        if (!job)
            continue;
        // Only the layout's own jobs: a position naming a job of another layout changes nothing
        // of that job.
        if (job->getLayoutDir() != i_dirLayout->getSubDir())
            continue;
        if (const std::shared_ptr<XmlEdit> edit = job->getEditParam()) {
            f(*edit);
            job->saveEditParam();
        }
        // A job without an edit document is released too, but the checks above skip this line, so
        // a job of another layout keeps its handle.
        if (release)
            i_ctlrDir->disposeJobDir(key);
    }
}

void VersionUpProcessor::_upgradeLayout(const QString& layoutKey, AbEditableDirControler& store, bool restore)
{
    QMutexLocker lock(&i_lock);
    i_ctlrDir = &store;
    i_idxMethod = store.getMethod();
    i_dirLayout = store.getLayoutDir(layoutKey);
    // Gives the layout handle back on every way out from here, including the early returns and
    // exceptions. It is declared after the lock and so destroyed before it, which keeps the
    // disposal under the lock.
    struct Release {
        AbEditableDirControler& store;
        const QString& key;
        bool on;
        ~Release()
        {
            if (on)
                store.disposeLayoutDir(key);
        }
    } release{store, layoutKey, restore};
    if (!i_dirLayout)
        return;
    i_nmPrn = i_dirLayout->getPrinterNo();
    i_propModel = modelOf(i_nmPrn);
    const std::shared_ptr<XmlPrint> print = i_dirLayout->getPrintParam();
    if (!print || _isUpgraded(print))
        return;
    const Upgrade upgrade = decide(print->getPreVersion(), print->get_VERSION(), false, i_idxMethod);
    if (upgrade == Upgrade::None)
        return;
    i_upgraded.push_back(print);
    if (upgrade == Upgrade::MoveSpecialInk) {
        // All jobs take their copy from the same print document, so it may be cleared only after
        // the loop has ended.
        if (print->getSpecialColorset().value_or(0) != 0 && _isColorReplaceable())
            _forEachJobEdit(restore, [&](XmlEdit& edit) { copySpecialInk(*print, edit); });
        clearSpecialInk(*print);
        i_dirLayout->savePrintParam();
        return;
    }
    // Counted once, so every job of the layout gets lists of the same length.
    const int inks = int(print->getSpecialInksetColorCodes().size());
    _forEachJobEdit(restore, [&](XmlEdit& edit) { fillDensities(edit, inks); });
}

} // namespace rip
