#pragma once

#include "rip/properties/AbPropCurve.h"

#include <memory>
#include <optional>

namespace rip {

// What the curve editing rules read and write of an adjustment set: the curves, control points
// and interpolation kinds by key, and the set's coordinates. The editors work on the sets of
// the stores through PropCurveAccess; tests give the rules a set in memory.
class CurveSetAccess {
public:
    using Curve = AbPropCurve::Curve;
    using Controls = AbPropCurve::Controls;

    virtual ~CurveSetAccess() = default;

    virtual std::optional<Curve> getCurve(const QString& key) const = 0;
    virtual void setCurve(const QString& key, const std::optional<Curve>& curve) = 0;
    virtual std::optional<Controls> getControls(const QString& key) const = 0;
    virtual void setControls(const QString& key, const std::optional<Controls>& controls) = 0;
    virtual qint32 getInterpolationType(const QString& key) const = 0;
    virtual void setInterpolationType(const QString& key, qint32 kind) = 0;
    virtual int getInputMax() const = 0;
    virtual int getOutputMax() const = 0;
    virtual int getInputElements() const = 0;
    virtual int getOutputElements() const = 0;
    // An independent copy of the values (the undo point).
    virtual std::unique_ptr<CurveSetAccess> clone() const = 0;
};

// The access to a set of a store (a colour adjustment set, a special-colour set: any set with
// these accessors); the copy made by clone holds a copy of the set.
template <class Set>
class SetCurveAccess final : public CurveSetAccess {
public:
    explicit SetCurveAccess(std::shared_ptr<Set> set) : i_propAdj(std::move(set)) {}

    std::optional<Curve> getCurve(const QString& key) const override { return i_propAdj->getCurve(key); }
    void setCurve(const QString& key, const std::optional<Curve>& curve) override { i_propAdj->setCurve(key, curve); }
    std::optional<Controls> getControls(const QString& key) const override { return i_propAdj->getControls(key); }
    void setControls(const QString& key, const std::optional<Controls>& controls) override
    {
        i_propAdj->setControls(key, controls);
    }
    qint32 getInterpolationType(const QString& key) const override { return i_propAdj->getInterpolationType(key); }
    void setInterpolationType(const QString& key, qint32 kind) override { i_propAdj->setInterpolationType(key, kind); }
    int getInputMax() const override { return i_propAdj->getInputMax(); }
    int getOutputMax() const override { return i_propAdj->getOutputMax(); }
    int getInputElements() const override { return i_propAdj->getInputElements(); }
    int getOutputElements() const override { return i_propAdj->getOutputElements(); }
    std::unique_ptr<CurveSetAccess> clone() const override
    {
        std::unique_ptr<AbTextProperty> copy = i_propAdj->clone();
        auto* set = dynamic_cast<Set*>(copy.get());
        if (set == nullptr)
            return nullptr;
        copy.release();
        return std::make_unique<SetCurveAccess>(std::shared_ptr<Set>(set));
    }

    const std::shared_ptr<Set>& getSet() const { return i_propAdj; }

private:
    std::shared_ptr<Set> i_propAdj;
};

using PropCurveAccess = SetCurveAccess<AbPropCurve>;

} // namespace rip
