#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/CurveCodec.h"
#include "rip/properties/IfAdjustProfile.h"

#include <functional>
#include <memory>
#include <optional>

namespace rip {

class IfAdjustStore;

// Base of the adjustment sets that hold tone curves of one device profile (the colour and
// separation adjustments): "<store>/<device profile name>/<set name>.properties". The RIP
// engine reads the saved file, so the keys and text forms are its interface:
//
//   ProfileCode=12                the bound device profile's code (repaired on load when the
//   ProfileName=Glossy            profile found by name carries another code), its name and
//   ProfileVersion=3              its major version (written only when missing)
//   LimitCurve_0004=0,1,...,255   a curve per ink ("{0}_{1,number,####0000}" of a word and the
//   LimitCtrl_0004=0:0,255:255    ink code, or "{0}_{1,number,##00}_{2,number,####0000}" with a
//   LimitSupp_0004=1              segment): its entries, control points and interpolation kind
//                                 (CurveCodec)
//
// Three constructions, chosen by the concrete class: a new set (defaults, complete, not
// saved), an existing set (its file loaded) and a legacy set (a file of the store folder
// itself, moved into its profile's folder).
//
// Loading and saving differ from the plain text files: a file that cannot be read even after
// it was restored from its backup makes the load fail (no defaults are put in its place on
// disk, and the set is never saved over it: isUnreadable); the file must name an installed profile and hold only curves of 256 entries; saving
// writes a sorted copy of the table, and a copy that does not read back the same only fails
// the save (the backup keeps the previous version).
//
// Not synchronised: one thread uses a set at a time.
class AbPropCurve : public AbTextProperty {
public:
    using Curve = CurveCodec::Curve;
    using Controls = CurveCodec::Controls;
    using ProfilePtr = std::shared_ptr<IfAdjustProfile>;

    static constexpr int DIM_1_2 = 1;
    static constexpr int DIM_3_4 = 2;
    static constexpr qint32 SUPP_NONE = CurveCodec::SUPP_NONE;
    static constexpr qint32 SUPP_LINE = CurveCodec::SUPP_LINE;
    static constexpr qint32 SUPP_SPLINE = CurveCodec::SUPP_SPLINE;
    static constexpr const char* PROFILE_CODE = "ProfileCode";
    static constexpr const char* PROFILE_NAME = "ProfileName";
    static constexpr const char* PROFILE_VERSION = "ProfileVersion";

    static constexpr const char* LIMIT_CURVE = "LimitCurve";
    static constexpr const char* LIMIT_CTRL = "LimitCtrl";
    static constexpr const char* LIMIT_SUPP = "LimitSupp";

    static constexpr const char* MSG_NO_PROFILE = "EJ1_PRP002_NO_PROFILE";
    static constexpr const char* MSG_WRONG = "EJ2_PRP000_WRONG";
    static constexpr const char* UNIQUE_PATH_PATTERN = "{0}{1}{2}{3}{4}.{5}";
    static constexpr const char* PROFILE_DIR_PATTERN = "{0}{1}{2}";

    ~AbPropCurve() override;

    // The keys of an ink's limit curve, single form (LimitCurve_0004) and segment form
    // (LimitCurve_01_0004).
    static QString getLimitCurvKey(qint32 ink);
    static QString getLimitCtrlKey(qint32 ink);
    static QString getLimitSuppKey(qint32 ink);
    static QString getLimitCurvKey(qint32 ink, int segment);
    static QString getLimitCtrlKey(qint32 ink, int segment);
    static QString getLimitSuppKey(qint32 ink, int segment);

    // --- internal steps (virtual, in this order)
    // Stores the bound profile's code when the stored one differs; true when it did.
    virtual bool _convertProfileCode();
    virtual std::optional<Curve> _getDefaultLimitCurve(qint32 ink, int segment);
    virtual std::optional<Curve> _getDefaultLimitCurve(qint32 ink);
    // Binds the device profile named in the file, or appends the reason to message and fails.
    virtual bool _getProfileProperty(QString& message) = 0;
    virtual QString _getUniquePath() const;
    virtual void _initCoodinates() = 0;
    virtual bool _moveUnique();
    virtual void _setInitialCurve(const QString& curveKey, const QString& ctrlKey, const QString& suppKey,
                                  const std::optional<Curve>& curve);

    // --- operations (virtual, in this order)
    virtual std::optional<QPoint> deleteControl(const QString& key, qint32 x);
    virtual std::optional<Controls> getControls(const QString& key) const;
    virtual std::optional<Curve> getCurve(const QString& key) const;
    // The profile database's 256-entry (multi) ink-limit curve of the ink for the bound profile.
    virtual std::optional<Curve> getDefaultLimitCurve(qint32 ink, int segment);
    virtual std::optional<Curve> getDefaultLimitCurve(qint32 ink);
    // "<store>/<ProfileName>".
    virtual QString getDir() const;
    virtual int getInputElements() const;
    virtual int getInputMax() const;
    virtual qint32 getInterpolationType(const QString& key) const;
    virtual QString getName() const;
    virtual int getOutputElements() const;
    virtual int getOutputMax() const;
    virtual ProfilePtr getProfileProperty() const;
    virtual bool isComplete() const;
    virtual void setControl(const QString& key, const QPoint& point);
    virtual void setControls(const QString& key, const std::optional<Controls>& controls);
    virtual void setCurve(const QString& key, const std::optional<Curve>& curve);
    virtual void setInitialCurve(const QString& curveKey, const QString& ctrlKey, const QString& suppKey,
                                 const std::optional<Curve>& curve);
    virtual void setInterpolationType(const QString& key, qint32 kind);

    bool _loadProperty(const QString& path) override;
    using AbTextProperty::_loadProperty;
    bool _saveProperty(const QString& path) override;
    using AbTextProperty::_saveProperty;
    // The text-file comparison, and both bound to equal device profiles (or both to none).
    bool equals(const AbTextProperty* other) const override;

    IfAdjustStore* getAdjustControler() const { return i_ctlrAdj; }

protected:
    // New set: store, name, profile; the concrete constructor then calls _initNew().
    AbPropCurve(IfAdjustStore& store, const QString& name, ProfilePtr profile, const QString& version,
                const QString& header);
    // Existing set: the concrete constructor then calls _initExisting().
    AbPropCurve(IfAdjustStore& store, ProfilePtr profile, const QString& name, const QString& version,
                const QString& header);
    // Legacy set: the concrete constructor then calls _initLegacy().
    AbPropCurve(IfAdjustStore& store, const QString& name, const QString& version, const QString& header);
    AbPropCurve(const AbPropCurve& other);

    // The three construction sequences (coordinates first in each).
    void _initNew();
    void _initExisting();
    void _initLegacy();

    // The base defaults, and "ProfileVersion" of a bound profile when missing.
    void _setDefaults() override;

    // Stores a curve with setInitialCurve when any of its three keys is missing (curve is asked
    // only then).
    void _setInitialCurveIfMissing(const QString& curveKey, const QString& ctrlKey, const QString& suppKey,
                                   const std::function<std::optional<Curve>()>& curve);

    // The coordinates of the concrete class.
    void _setCoordinates(int inMax, int outMax, int inElm, int outElm);

    IfAdjustStore* i_ctlrAdj;
    ProfilePtr i_propProf;
    QString i_sAdjust;
    int i_inMax = 0;
    int i_outMax = 0;
    int i_inElm = 0;
    int i_outElm = 0;
    bool i_bComplete = false;

private:
    // One read of the file with the checks of a curve set; false with the reasons in message.
    bool _readChecked(const QString& path, QString& message, bool& save);
};

} // namespace rip
