#pragma once

#include "cmn/util/NameItem.h"
#include "rip/properties/AbPropCurve.h"

#include <QList>

namespace rip {

// Base of the colour adjustment sets of colour jobs: per object kind (images "r_", illustrations
// "v_") the densities of C, M, Y and K with the tone range each acts on, the contrast, and a
// black-ratio and a mixed-ratio curve with their switch; and the overall density. The values
// are stored as the editors set them and not interpreted here.
//
// The ratio editors address the two ratio curves like inks: ink 4 (black) the black-ratio keys,
// the pseudo ink 130 the mixed-ratio keys.
class AbPropColorAdjust : public AbPropCurve {
public:
    static constexpr const char* G_TOTAL_DENSITY = "g_TotalDensity";
    static constexpr const char* R_BLACK = "r_Black";
    static constexpr const char* R_CONTRAST = "r_Contrast";
    static constexpr const char* R_CYAN = "r_Cyan";
    static constexpr const char* R_CYAN_TYPE = "r_CyanType";
    static constexpr const char* R_INK_RATIO = "r_InkRatio";
    static constexpr const char* R_K_CTRL = "r_KCtrl";
    static constexpr const char* R_K_CURVE = "r_KCurve";
    static constexpr const char* R_K_SUPP = "r_KSupp";
    static constexpr const char* R_MAGENTA = "r_Magenta";
    static constexpr const char* R_MAGENTA_TYPE = "r_MagentaType";
    static constexpr const char* R_MIX_CTRL = "r_MixCtrl";
    static constexpr const char* R_MIX_CURVE = "r_MixCurve";
    static constexpr const char* R_MIX_SUPP = "r_MixSupp";
    static constexpr const char* R_YELLOW = "r_Yellow";
    static constexpr const char* R_YELLOW_TYPE = "r_YellowType";
    static constexpr const char* V_BLACK = "v_Black";
    static constexpr const char* V_CONTRAST = "v_Contrast";
    static constexpr const char* V_CYAN = "v_Cyan";
    static constexpr const char* V_CYAN_TYPE = "v_CyanType";
    static constexpr const char* V_INK_RATIO = "v_InkRatio";
    static constexpr const char* V_K_CTRL = "v_KCtrl";
    static constexpr const char* V_K_CURVE = "v_KCurve";
    static constexpr const char* V_K_SUPP = "v_KSupp";
    static constexpr const char* V_MAGENTA = "v_Magenta";
    static constexpr const char* V_MAGENTA_TYPE = "v_MagentaType";
    static constexpr const char* V_MIX_CTRL = "v_MixCtrl";
    static constexpr const char* V_MIX_CURVE = "v_MixCurve";
    static constexpr const char* V_MIX_SUPP = "v_MixSupp";
    static constexpr const char* V_YELLOW = "v_Yellow";
    static constexpr const char* V_YELLOW_TYPE = "v_YellowType";

    static constexpr qint32 TYPE_HILIGHT = 1;
    static constexpr qint32 TYPE_MEDIUM = 2;
    static constexpr qint32 TYPE_SHADOW = 3;

    static constexpr qint32 INK_BLACK = 4;
    static constexpr qint32 INK_MIX = 130;
    // The literal text of the mixed-ratio entry of the ratio editors.
    static constexpr const char* MIX_RATIO_NAME = "c182";

    // The ratio keys of ink 4 ("r_KCurve", ...) and 130 ("r_MixCurve", ...); null for any
    // other ink.
    static QString getImgRaitoCurvKey(qint32 ink);
    static QString getImgRatioCtrlKey(qint32 ink);
    static QString getImgRatioSuppKey(qint32 ink);
    static QString getIllRaitoCurvKey(qint32 ink);
    static QString getIllRatioCtrlKey(qint32 ink);
    static QString getIllRatioSuppKey(qint32 ink);
    // The two entries of the ratio editors: (4, the name of ink 4) and (130, the text of "c182").
    static QList<std::shared_ptr<cmn::NameItem>> getKRatioInks();

    // --- operations (virtual, in this order)
    // Ink 4: all entries 0; ink 130: the straight line from 0 to the output maximum; else none.
    virtual std::optional<Curve> getDefaultRatioCurve(qint32 ink) const;
    virtual qint32 getDensityAll() const;
    virtual qint32 getIllColorDensity(int color) const;
    virtual qint32 getIllColorDensityType(int color) const;
    virtual qint32 getIllContrast() const;
    // Colour 1 cyan, 2 magenta, 3 yellow, 4 black; another colour reads 0.
    virtual qint32 getImgColorDensity(int color) const;
    // Colour 1 to 3 (black has no type); another colour reads 0.
    virtual qint32 getImgColorDensityType(int color) const;
    virtual qint32 getImgContrast() const;
    virtual bool isValidIllRatio() const;
    // True only when the stored text is exactly "true".
    virtual bool isValidImgRatio() const;
    virtual void setDensityAll(qint32 value);
    virtual void setIllColorDensity(int color, qint32 value);
    virtual void setIllColorDensityType(int color, qint32 type);
    virtual void setIllContrast(qint32 value);
    // Another colour writes nothing.
    virtual void setImgColorDensity(int color, qint32 value);
    virtual void setImgColorDensityType(int color, qint32 type);
    virtual void setImgContrast(qint32 value);
    virtual void setValidIllRatio(bool valid);
    virtual void setValidImgRatio(bool valid);

    // Binds the colour profile named in the file ("ProfileName", or "ProfileCode" when it has no
    // name); the profile's file must be installed.
    bool _getProfileProperty(QString& message) override;

protected:
    using AbPropCurve::AbPropCurve;

    // Each missing key: the overall density; for "v_" and then "r_" the contrast, densities,
    // types, ratio switch and the two ratio curves.
    void _setDefaults() override;

    // The initial ratio curves.
    Curve _getInitialBlackRatioCurve() const;
    Curve _getInitialMixRatioCurve() const;
};

} // namespace rip
