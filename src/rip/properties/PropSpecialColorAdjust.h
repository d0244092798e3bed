#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/CurveCodec.h"
#include "rip/properties/IfSpecialInkset.h"

namespace rip {

class IfAdjustStore;

// A special-colour adjustment set: one ink-limit curve per special ink of a special inkset,
// "<store>/<inkset code, four digits>/<name>.properties" (0000 without an inkset). The RIP
// engine reads the saved file:
//
//   SpecialInkset=3               the inkset's code (0 without one)
//   SpecialInkCount=2             its number of inks
//   SpecialInk=136,137            its ink codes
//   LimitCurve_0136=0,257,...,65535   per special ink, as in the curve sets (CurveCodec):
//   LimitCtrl_0136=0:0,255:65535      a new set's curve is 257 * i, its end points and
//   LimitSupp_0136=1                  straight lines
//
// Not a curve set of a device profile; loaded and saved as the plain text files, except that a
// curve of other than 256 entries makes the load fail.
class PropSpecialColorAdjust final : public AbTextProperty {
public:
    using Curve = CurveCodec::Curve;
    using Controls = CurveCodec::Controls;

    static constexpr const char* HEADER = "Special color adjust setting";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* SPECIAL_INKSET = "SpecialInkset";
    static constexpr const char* SPECIAL_INK_COUNT = "SpecialInkCount";
    static constexpr const char* SPECIAL_INK = "SpecialInk";
    static constexpr qint32 SUPP_NONE = CurveCodec::SUPP_NONE;
    static constexpr qint32 SUPP_LINE = CurveCodec::SUPP_LINE;
    static constexpr qint32 SUPP_SPLINE = CurveCodec::SUPP_SPLINE;

    // New set for the inkset (none allowed): ink keys and default curves, nothing read or
    // written; the flag only selects this form.
    PropSpecialColorAdjust(IfAdjustStore& store, const QString& name, const IfSpecialInkset* inkset, bool isNew);
    // Existing set: its file loaded (the object is there whatever the outcome).
    PropSpecialColorAdjust(IfAdjustStore& store, const QString& name, const IfSpecialInkset* inkset);
    ~PropSpecialColorAdjust() override;

    static QString getLimitCurvKey(qint32 ink);
    static QString getLimitCtrlKey(qint32 ink);
    static QString getLimitSuppKey(qint32 ink);

    // --- operations (virtual, in this order)
    virtual std::optional<QPoint> deleteControl(const QString& key, qint32 x);
    virtual std::optional<Controls> getControls(const QString& key) const;
    virtual std::optional<Curve> getCurve(const QString& key) const;
    // 256 entries, entry i = i * (65535 / 255).
    virtual Curve getDefaultLimitCurve() const;
    // "<store>/<SpecialInkset, four digits>".
    virtual QString getDir() const;
    virtual int getInputElements() const { return i_inElm; }
    virtual int getInputMax() const { return i_inMax; }
    virtual qint32 getInterpolationType(const QString& key) const;
    virtual QString getName() const { return i_sAdjust; }
    virtual int getOutputElements() const { return i_outElm; }
    virtual int getOutputMax() const { return i_outMax; }
    virtual void setControl(const QString& key, const QPoint& point);
    virtual void setControls(const QString& key, const std::optional<Controls>& controls);
    virtual void setCurve(const QString& key, const std::optional<Curve>& curve);
    virtual void setInterpolationType(const QString& key, qint32 kind);

    IfAdjustStore* getAdjustControler() const { return i_ctlrAdj; }

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;
    // Every curve of the file holds 256 entries.
    bool _checkLoadConcrete(QString& message) override;

private:
    PropSpecialColorAdjust(IfAdjustStore& store, const QString& name);
    PropSpecialColorAdjust(const PropSpecialColorAdjust&) = default;

    void _setSpInks(const IfSpecialInkset* inkset);
    QString _getPath(qint32 inksetCode) const;

    IfAdjustStore* i_ctlrAdj;
    int i_inMax = 255;
    int i_outMax = 65535;
    int i_inElm = 256;
    int i_outElm = 256;
    QString i_sAdjust;
};

} // namespace rip
