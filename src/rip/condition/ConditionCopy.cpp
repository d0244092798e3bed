/*
 * Moves settings between a condition's documents and the documents of jobs through static
 * functions that keep no state of their own. Image settings need two passes: imageRefusal looks
 * through the whole job list, and applyImage then writes to it. Both rely on baseSize, whose
 * result newScale turns back into a scale for the new ratio and rotation. The colour, print and
 * cut copies hand the work to the documents' own apply methods and, for colour, carry the set
 * names over one by one.
 */
#include "rip/condition/ConditionCopy.h"

#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <cmath>

namespace rip {

namespace {

// The remainder keeps the sign of the dividend, so -90 counts as turned just as 90 and 270 do.
bool isTurned(qint32 rotate)
{
    return rotate % 180 != 0;
}

// The ratio becomes a divisor in baseSize, so zero, negative, infinite and NaN values are turned
// away here.
bool isUsableRatio(double r)
{
    return std::isfinite(r) && r > 0.0;
}

} // namespace

std::optional<cmn::DimDouble> ConditionCopy::baseSize(const XmlEdit& job)
{
    const XmlEdit::DimRef scale = job.getScale();
    const XmlEdit::DimRef ratio = job.getScaleRatio();
    if (!scale || !ratio || !isUsableRatio(ratio->getWidth()) || !isUsableRatio(ratio->getHeight()))
        return std::nullopt;
    // A scale of 50 by 80 at a ratio of 50 by 200 gives 100 by 40; for a job turned by 90 the
    // exchange makes it 40 by 100.
    cmn::DimDouble base(scale->getWidth() / ratio->getWidth() * 100.0, scale->getHeight() / ratio->getHeight() * 100.0);
    if (isTurned(job.getRotate().value_or(XmlEdit::IDX_ROTATE_0)))
        base.exchange();
    return base;
}

cmn::DimDouble ConditionCopy::newScale(const cmn::DimDouble& base, const cmn::DimDouble& ratio, qint32 rotate)
{
    // With a base of 100 by 40, a ratio of 50 by 200 and a rotation of 90, the result is 50 * 40 /
    // 100 = 20 by 200 * 100 / 100 = 200. Passing that scale through baseSize leads back to 100 by
    // 40.
    if (isTurned(rotate))
        return cmn::DimDouble(ratio.getWidth() * base.getHeight() / 100.0, ratio.getHeight() * base.getWidth() / 100.0);
    return cmn::DimDouble(ratio.getWidth() * base.getWidth() / 100.0, ratio.getHeight() * base.getHeight() / 100.0);
}

QString ConditionCopy::imageRefusal(const Edits& jobs, bool colourMethod)
{
    if (colourMethod) {
        for (const auto& job : jobs) {
            if (!job)
                continue;
            if (job->queryPaneling() != 0)
                return QString::fromLatin1(ADV_PANELING);
            if (job->getTiling().value_or(false))
                return QString::fromLatin1(ADV_TILING);
        }
    }
    for (const auto& job : jobs)
        if (job && !baseSize(*job))
            return QString::fromLatin1(ADV_NO_SCALE);
    return QString();
}

void ConditionCopy::applyImage(const XmlEdit& condition, const Edits& jobs, bool labels)
{
    const XmlEdit::DimRef ratio = condition.getScaleRatio();
    // A condition without a ratio counts as 100 percent on both axes.
    const cmn::DimDouble r = ratio ? *ratio : cmn::DimDouble(100.0, 100.0);
    const qint32 rotate = condition.getRotate().value_or(XmlEdit::IDX_ROTATE_0);
    for (const auto& job : jobs) {
        if (!job)
            continue;
        // Must be read before applyBasics writes into the job, because baseSize needs the job's
        // own scale, ratio and rotation.
        const std::optional<cmn::DimDouble> base = baseSize(*job);
        condition.applyBasics(*job);
        if (labels)
            condition.applyLabelPrint(*job);
        if (base)
            job->setScale(std::make_shared<cmn::DimDouble>(newScale(*base, r, rotate)));
    }
}

void ConditionCopy::takeImage(const XmlEdit& job, XmlEdit& condition, bool labels)
{
    job.applyBasics(condition);
    if (labels)
        job.applyLabelPrint(condition);
}

void ConditionCopy::copyScanCentering(const AbXmlArea* from, AbXmlArea* to)
{
    // The cast of a null pointer is null too, so a missing document and one of another area type
    // both end without a copy.
    const auto* source = dynamic_cast<const XmlAreaV*>(from);
    auto* target = dynamic_cast<XmlAreaV*>(to);
    if (source && target)
        target->setScanCentering(source->isScanCentering());
}

bool ConditionCopy::copyPrint(const XmlPrint& from, XmlPrint& to)
{
    // Taken before the copy; afterwards the old name could no longer be compared.
    const QString before = to.getDeviceProfileName();
    from.applyPrintParam(to);
    return to.getDeviceProfileName() != before;
}

void ConditionCopy::copyClColor(const XmlEdit& from, XmlEdit& to)
{
    from.applyColorMatching(to);
    from.applySpecialColorAdjust(to);
    to.setColorAdjustFile(from.getColorAdjustFile());
    to.setColorReplaceFile(from.getColorReplaceFile());
    to.setSpecialColorAdjustFile(from.getSpecialColorAdjustFile());
}

void ConditionCopy::copySpColor(const XmlEdit& from, XmlEdit& to)
{
    from.applyColorMatching(to);
    to.setSeparationAdjustFile(from.getSeparationAdjustFile());
}

void ConditionCopy::renameSetsOfLayout(const XmlEdit& condition, const Edits& layoutJobs)
{
    // A job with an empty name keeps it empty, so no job gains a set it did not use before.
    for (const auto& job : layoutJobs) {
        if (!job)
            continue;
        if (!job->getColorReplaceFile().isEmpty())
            job->setColorReplaceFile(condition.getColorReplaceFile());
        if (!job->getSpecialColorAdjustFile().isEmpty())
            job->setSpecialColorAdjustFile(condition.getSpecialColorAdjustFile());
    }
}

bool ConditionCopy::isAllJobs(const Edits& targets, const Edits& layoutJobs)
{
    // Jobs are compared by pointer, so another document with equal content does not count. Order
    // and extra targets do not matter, and an empty layout gives true.
    for (const auto& job : layoutJobs)
        if (!targets.contains(job))
            return false;
    return true;
}

void ConditionCopy::copyCut(const XmlEdit& from, XmlEdit& to)
{
    from.applyCut(to);
}

void ConditionCopy::copyCutAfterPrint(const XmlPrint& from, XmlPrint& to)
{
    from.applyCutAfterPrint(to);
}

} // namespace rip
