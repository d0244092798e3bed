#pragma once

#include "cmn/math/DimDouble.h"

#include <QSize>
#include <QTransform>

#include <memory>
#include <optional>

namespace rip {

class EditJobStructure;
class StrategicViewer;

// A transform of one job's picture or placement, computed anew from the job's documents at
// every call.
class AbJobAffine
{
public:
    explicit AbJobAffine(std::shared_ptr<EditJobStructure> job);
    virtual ~AbJobAffine() = default;

    virtual QTransform createAffine(StrategicViewer* viewer) = 0;

    // Rotation by degrees, kept to 0..359.
    static int addRotation(int rotate, const std::optional<int>& additional);
    // Whether the job has preview pictures to draw.
    static bool hasImages(const EditJobStructure& job);
    // The pixel size of the job's previews: the spool document's preview size, else the first
    // picture's, else empty.
    static QSize previewSize(const EditJobStructure& job);

protected:
    std::shared_ptr<EditJobStructure> i_strctEditJob;
};

// Scales the rotated preview pixels to the job's size in viewer dots.
class JobAffineScale final : public AbJobAffine
{
public:
    explicit JobAffineScale(std::shared_ptr<EditJobStructure> job);

    QTransform createAffine(StrategicViewer* viewer) override;
    void setAdditionalRotate(const std::optional<int>& rotate) { i_iAddRotate = rotate; }
    // A null pixel size stands for the whole preview again; the mm size is kept as given.
    void setTransformSize(const std::optional<cmn::DimDouble>& mm, const std::optional<QSize>& dots);

    // The scale factors that bring transform pixels T, turned by R degrees, to D dots; (1, 1)
    // for a rotation other than a right angle, (0, 0) for an empty T.
    static QPointF scaleOf(const QSize& transformDots, int rotate, const cmn::DimDouble& targetDots);

private:
    std::optional<cmn::DimDouble> i_dimTransformSizeMm;
    QSize i_dimTransformSizeDot;
    std::optional<int> i_iAddRotate;
};

// Turns the preview by the job's rotation so that the turned picture again starts at (0, 0).
class JobAffineRotate final : public AbJobAffine
{
public:
    explicit JobAffineRotate(std::shared_ptr<EditJobStructure> job);

    QTransform createAffine(StrategicViewer* viewer) override;
    void setAdditionalRotate(const std::optional<int>& rotate) { i_iAddRotate = rotate; }
    void setTransformSize(const std::optional<QSize>& dots);

    static QTransform rotationOf(const QSize& transformDots, int rotate);

private:
    QSize i_dimTransformSizeDot;
    std::optional<int> i_iAddRotate;
};

// Flips the unturned preview left to right when the job is mirrored.
class JobAffineMirror final : public AbJobAffine
{
public:
    explicit JobAffineMirror(std::shared_ptr<EditJobStructure> job);

    QTransform createAffine(StrategicViewer* viewer) override;
    void setTransformSize(const std::optional<QSize>& dots);

    static QTransform mirrorOf(const QSize& transformDots, bool mirror);

private:
    QSize i_dimTransformSizeDot;
};

} // namespace rip
