/*
 * Builds the three transforms that bring a job's preview pixels to viewer dots: a left-right flip,
 * a turn that returns the picture to the origin, and a scale. The flip works on the unturned
 * pixels and the scale on the turned ones, so a point passes them in that order. Rotation, mirror
 * and size are read from the edit document at each createAffine call; the pixel size is held
 * between calls. An added rotation has to be given to the turn and the scale alike, or their axes
 * disagree. A job without pictures gets the identity.
 */
#include "rip/editor/image/preview/JobAffine.h"

#include "cmn/math/SizeCalc.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlSpool.h"
#include "rip/viewer/StrategicViewer.h"

namespace rip {

AbJobAffine::AbJobAffine(std::shared_ptr<EditJobStructure> job)
    : i_strctEditJob(std::move(job))
{
}

int AbJobAffine::addRotation(int rotate, const std::optional<int>& additional)
{
    int r = additional ? rotate + *additional : rotate;
    // The remainder keeps the sign of the sum, so a negative one is lifted by a full turn: 0 - 90
    // becomes 270, and 270 + 180 becomes 90.
    r %= 360;
    return r < 0 ? r + 360 : r;
}

bool AbJobAffine::hasImages(const EditJobStructure& job)
{
    const EditJobStructure::Images images = job.getJobImages();
    return images && !images->isEmpty();
}

QSize AbJobAffine::previewSize(const EditJobStructure& job)
{
    if (const std::shared_ptr<XmlSpool> spool = job.getSpoolInfo())
        if (const std::optional<QSize> size = spool->getPreviewSize())
            return *size;
    const EditJobStructure::Images images = job.getJobImages();
    return images && !images->isEmpty() ? images->first().size() : QSize(0, 0);
}

// ----- scale

JobAffineScale::JobAffineScale(std::shared_ptr<EditJobStructure> job)
    : AbJobAffine(std::move(job))
    , i_dimTransformSizeDot(previewSize(*i_strctEditJob))
{
}

void JobAffineScale::setTransformSize(const std::optional<cmn::DimDouble>& mm, const std::optional<QSize>& dots)
{
    i_dimTransformSizeMm = mm;
    // Without dots the preview size is read again, so it can differ from the one taken at
    // construction.
    i_dimTransformSizeDot = dots ? *dots : previewSize(*i_strctEditJob);
}

QPointF JobAffineScale::scaleOf(const QSize& t, int rotate, const cmn::DimDouble& d)
{
    if (rotate == 0 || rotate == 180)
        return t.width() > 0 && t.height() > 0 ? QPointF(d.getWidth() / t.width(), d.getHeight() / t.height())
                                               : QPointF(0.0, 0.0);
    // After a quarter turn the picture's height lies along the target's width: 400 x 200 pixels
    // into 100 x 100 dots give the factors 0.5 and 0.25.
    if (rotate == 90 || rotate == 270)
        return t.width() > 0 && t.height() > 0 ? QPointF(d.getWidth() / t.height(), d.getHeight() / t.width())
                                               : QPointF(0.0, 0.0);
    return QPointF(1.0, 1.0);
}

QTransform JobAffineScale::createAffine(StrategicViewer* viewer)
{
    if (!hasImages(*i_strctEditJob))
        return QTransform();
    const XmlEdit& edit = *i_strctEditJob->getEditParam();
    const int rotate = addRotation(edit.getRotate().value_or(0), i_iAddRotate);
    cmn::DimDouble size;
    if (i_dimTransformSizeMm) {
        size = *i_dimTransformSizeMm;
    } else {
        if (const XmlEdit::DimRef scale = edit.getScale())
            size = *scale;
        // The document's size belongs to the job's own rotation, so an added quarter turn swaps
        // its sides; a size from setTransformSize is used unswapped.
        if (i_iAddRotate && (*i_iAddRotate == 90 || *i_iAddRotate == 270))
            size.exchange();
    }
    const cmn::DimDouble& dpi = *viewer->getDpi();
    const cmn::DimDouble dots(cmn::SizeCalc::realDot(size.getWidth(), dpi.getWidth()),
                              cmn::SizeCalc::realDot(size.getHeight(), dpi.getHeight()));
    const QPointF k = scaleOf(i_dimTransformSizeDot, rotate, dots);
    return QTransform::fromScale(k.x(), k.y());
}

// ----- rotate

JobAffineRotate::JobAffineRotate(std::shared_ptr<EditJobStructure> job)
    : AbJobAffine(std::move(job))
    , i_dimTransformSizeDot(previewSize(*i_strctEditJob))
{
}

void JobAffineRotate::setTransformSize(const std::optional<QSize>& dots)
{
    i_dimTransformSizeDot = dots ? *dots : previewSize(*i_strctEditJob);
}

// Qt applies the call made last to a point first: the picture turns about (0, 0), then the shift
// brings it back to non-negative coordinates. Qt's positive angles turn clockwise on a y-down
// surface, so the minus makes the job's rotation counter-clockwise. At 90 degrees a 400 x 200
// picture sends (x, y) to (y, 400 - x).
QTransform JobAffineRotate::rotationOf(const QSize& t, int rotate)
{
    QTransform transform;
    if (rotate == 90)
        transform.translate(0.0, t.width());
    else if (rotate == 180)
        transform.translate(t.width(), t.height());
    else if (rotate == 270)
        transform.translate(t.height(), 0.0);
    transform.rotate(-rotate);
    return transform;
}

QTransform JobAffineRotate::createAffine(StrategicViewer*)
{
    if (!hasImages(*i_strctEditJob))
        return QTransform();
    const int rotate = addRotation(i_strctEditJob->getEditParam()->getRotate().value_or(0), i_iAddRotate);
    return rotationOf(i_dimTransformSizeDot, rotate);
}

// ----- mirror

JobAffineMirror::JobAffineMirror(std::shared_ptr<EditJobStructure> job)
    : AbJobAffine(std::move(job))
    , i_dimTransformSizeDot(previewSize(*i_strctEditJob))
{
}

void JobAffineMirror::setTransformSize(const std::optional<QSize>& dots)
{
    i_dimTransformSizeDot = dots ? *dots : previewSize(*i_strctEditJob);
}

QTransform JobAffineMirror::mirrorOf(const QSize& t, bool mirror)
{
    QTransform transform;
    if (mirror) {
        // The scale acts on a point before the shift, so x becomes width - x: in a 400 pixel wide
        // picture 0 goes to 400 and 400 to 0.
        transform.translate(t.width(), 0.0);
        transform.scale(-1.0, 1.0);
    }
    return transform;
}

QTransform JobAffineMirror::createAffine(StrategicViewer*)
{
    if (!hasImages(*i_strctEditJob))
        return QTransform();
    return mirrorOf(i_dimTransformSizeDot, i_strctEditJob->getEditParam()->getMirror().value_or(false));
}

} // namespace rip
