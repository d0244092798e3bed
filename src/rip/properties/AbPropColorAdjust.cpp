/*
 * Maps an object kind plus a colour or ink to a fixed key of the text table and reads or writes
 * the value under it. The colour accessors go through densityKey and typeKey, the ratio key
 * getters through ratioKey, and a null key means that the combination does not exist: a getter
 * then answers 0 or a null string, and a setter does nothing. _setDefaults uses the same helpers,
 * so defaults and accessors agree on the keys. On loading, _getProfileProperty binds the profile
 * without which these defaults are not set.
 */
#include "rip/properties/AbPropColorAdjust.h"

#include "rip/properties/IfAdjustStore.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/literal/LiteralText.h"
#include "rip/localize/MsgLocalizer.h"

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// The key of a colour (1 cyan, 2 magenta, 3 yellow, 4 black), or null.
const char* densityKey(bool image, int color)
{
    switch (color) {
    case 1: return image ? AbPropColorAdjust::R_CYAN : AbPropColorAdjust::V_CYAN;
    case 2: return image ? AbPropColorAdjust::R_MAGENTA : AbPropColorAdjust::V_MAGENTA;
    case 3: return image ? AbPropColorAdjust::R_YELLOW : AbPropColorAdjust::V_YELLOW;
    case 4: return image ? AbPropColorAdjust::R_BLACK : AbPropColorAdjust::V_BLACK;
    default: return nullptr;
    }
}

// Black (4) falls into the default case, so its type reads as 0 and writing it has no effect,
// while its density does have a key.
const char* typeKey(bool image, int color)
{
    switch (color) {
    case 1: return image ? AbPropColorAdjust::R_CYAN_TYPE : AbPropColorAdjust::V_CYAN_TYPE;
    case 2: return image ? AbPropColorAdjust::R_MAGENTA_TYPE : AbPropColorAdjust::V_MAGENTA_TYPE;
    case 3: return image ? AbPropColorAdjust::R_YELLOW_TYPE : AbPropColorAdjust::V_YELLOW_TYPE;
    default: return nullptr;
    }
}

// The three ratio keys of an ink: curve, control points, interpolation (null for another ink).
const char* ratioKey(bool image, qint32 ink, int part)
{
    // The entries stand in the order curve, control points, interpolation, because part is used
    // directly as the index: ratioKey(true, 130, 1) gives R_MIX_CTRL. Callers have to pass 0, 1 or
    // 2.
    static const char* const image4[] = {AbPropColorAdjust::R_K_CURVE, AbPropColorAdjust::R_K_CTRL, AbPropColorAdjust::R_K_SUPP};
    static const char* const image130[] = {AbPropColorAdjust::R_MIX_CURVE, AbPropColorAdjust::R_MIX_CTRL,
                                           AbPropColorAdjust::R_MIX_SUPP};
    static const char* const ill4[] = {AbPropColorAdjust::V_K_CURVE, AbPropColorAdjust::V_K_CTRL, AbPropColorAdjust::V_K_SUPP};
    static const char* const ill130[] = {AbPropColorAdjust::V_MIX_CURVE, AbPropColorAdjust::V_MIX_CTRL,
                                         AbPropColorAdjust::V_MIX_SUPP};
    if (ink == AbPropColorAdjust::INK_BLACK)
        return (image ? image4 : ill4)[part];
    if (ink == AbPropColorAdjust::INK_MIX)
        return (image ? image130 : ill130)[part];
    return nullptr;
}

QString keyOrNull(const char* key) { return key ? L(key) : QString(); }

} // namespace

// ------------------------------------------------------------------ keys

QString AbPropColorAdjust::getImgRaitoCurvKey(qint32 ink) { return keyOrNull(ratioKey(true, ink, 0)); }
QString AbPropColorAdjust::getImgRatioCtrlKey(qint32 ink) { return keyOrNull(ratioKey(true, ink, 1)); }
QString AbPropColorAdjust::getImgRatioSuppKey(qint32 ink) { return keyOrNull(ratioKey(true, ink, 2)); }
QString AbPropColorAdjust::getIllRaitoCurvKey(qint32 ink) { return keyOrNull(ratioKey(false, ink, 0)); }
QString AbPropColorAdjust::getIllRatioCtrlKey(qint32 ink) { return keyOrNull(ratioKey(false, ink, 1)); }
QString AbPropColorAdjust::getIllRatioSuppKey(qint32 ink) { return keyOrNull(ratioKey(false, ink, 2)); }

QList<std::shared_ptr<cmn::NameItem>> AbPropColorAdjust::getKRatioInks()
{
    return {std::make_shared<cmn::NameItem>(INK_BLACK, ColorLiteral::getColorName(INK_BLACK)),
            std::make_shared<cmn::NameItem>(INK_MIX, LiteralText::get(MIX_RATIO_NAME))};
}

// ------------------------------------------------------------------ densities

qint32 AbPropColorAdjust::getDensityAll() const { return getInteger(L(G_TOTAL_DENSITY)); }
void AbPropColorAdjust::setDensityAll(qint32 value) { set(L(G_TOTAL_DENSITY), value); }

qint32 AbPropColorAdjust::getImgColorDensity(int color) const
{
    const char* key = densityKey(true, color);
    return key ? getInteger(L(key)) : 0;
}

qint32 AbPropColorAdjust::getIllColorDensity(int color) const
{
    const char* key = densityKey(false, color);
    return key ? getInteger(L(key)) : 0;
}

qint32 AbPropColorAdjust::getImgColorDensityType(int color) const
{
    const char* key = typeKey(true, color);
    return key ? getInteger(L(key)) : 0;
}

qint32 AbPropColorAdjust::getIllColorDensityType(int color) const
{
    const char* key = typeKey(false, color);
    return key ? getInteger(L(key)) : 0;
}

void AbPropColorAdjust::setImgColorDensity(int color, qint32 value)
{
    if (const char* key = densityKey(true, color))
        set(L(key), value);
}

void AbPropColorAdjust::setIllColorDensity(int color, qint32 value)
{
    if (const char* key = densityKey(false, color))
        set(L(key), value);
}

void AbPropColorAdjust::setImgColorDensityType(int color, qint32 type)
{
    if (const char* key = typeKey(true, color))
        set(L(key), type);
}

void AbPropColorAdjust::setIllColorDensityType(int color, qint32 type)
{
    if (const char* key = typeKey(false, color))
        set(L(key), type);
}

qint32 AbPropColorAdjust::getImgContrast() const { return getInteger(L(R_CONTRAST)); }
qint32 AbPropColorAdjust::getIllContrast() const { return getInteger(L(V_CONTRAST)); }
void AbPropColorAdjust::setImgContrast(qint32 value) { set(L(R_CONTRAST), value); }
void AbPropColorAdjust::setIllContrast(qint32 value) { set(L(V_CONTRAST), value); }

bool AbPropColorAdjust::isValidImgRatio() const { return getString(L(R_INK_RATIO)) == QStringLiteral("true"); }
bool AbPropColorAdjust::isValidIllRatio() const { return getString(L(V_INK_RATIO)) == QStringLiteral("true"); }
void AbPropColorAdjust::setValidImgRatio(bool valid) { set(L(R_INK_RATIO), valid); }
void AbPropColorAdjust::setValidIllRatio(bool valid) { set(L(V_INK_RATIO), valid); }

// ------------------------------------------------------------------ ratio curves

AbPropCurve::Curve AbPropColorAdjust::_getInitialBlackRatioCurve() const
{
    // One 0 for each of the i_inElm input steps, the entry count that loading passes to its curve
    // check; the coordinates have to be set before this is called.
    return Curve(i_inElm, 0);
}

AbPropCurve::Curve AbPropColorAdjust::_getInitialMixRatioCurve() const
{
    Curve curve;
    curve.reserve(i_inElm);
    // The divisor is the last index rather than the count, so the final entry reaches the output
    // maximum. With 256 entries and a maximum of 100, entry 255 gives 255 / 255 * 100 = 100. At
    // least two entries are needed, as a single one would make the divisor 0.
    const float last = float(i_inElm - 1);
    const float max = float(i_outMax);
    for (int i = 0; i < i_inElm; ++i) {
        const float v = float(i) / last * max;
        // The conversion cuts off the fraction and does not round: with the same numbers entry 128
        // is about 50.2 and is stored as 50.
        curve << qint32(v);
    }
    return curve;
}

std::optional<AbPropCurve::Curve> AbPropColorAdjust::getDefaultRatioCurve(qint32 ink) const
{
    if (ink == INK_BLACK)
        return _getInitialBlackRatioCurve();
    if (ink == INK_MIX)
        return _getInitialMixRatioCurve();
    return std::nullopt;
}

// ------------------------------------------------------------------ defaults and profile

void AbPropColorAdjust::_setDefaults()
{
    // The base defaults come first and are set even without a profile; the colour defaults below
    // need a bound one.
    AbPropCurve::_setDefaults();
    if (!i_propProf)
        return;
    _setIfAbsent(G_TOTAL_DENSITY, qint32(0));
    for (const bool image : {false, true}) {
        _setIfAbsent(image ? R_CONTRAST : V_CONTRAST, qint32(0));
        // Black is handled outside the loop because typeKey has no key for it and would hand
        // _setIfAbsent a null.
        _setIfAbsent(densityKey(image, 4), qint32(0));
        for (int color = 1; color <= 3; ++color) {
            _setIfAbsent(densityKey(image, color), qint32(0));
            _setIfAbsent(typeKey(image, color), TYPE_MEDIUM);
        }
        _setIfAbsent(image ? R_INK_RATIO : V_INK_RATIO, false);
        for (const qint32 ink : {INK_BLACK, INK_MIX}) {
            // The lambda delays building the curve until one of the three keys turns out to be
            // missing. It goes through the virtual getDefaultRatioCurve, so a derived class can
            // supply another curve.
            _setInitialCurveIfMissing(L(ratioKey(image, ink, 0)), L(ratioKey(image, ink, 1)), L(ratioKey(image, ink, 2)),
                                      [this, ink] { return getDefaultRatioCurve(ink); });
        }
    }
}

bool AbPropColorAdjust::_getProfileProperty(QString& message)
{
    if (i_propProf)
        return true;
    const QString name = getString(L(PROFILE_NAME));
    if (!name.isNull()) {
        // A stored name decides alone: when no such profile is installed, the code is not tried as
        // a substitute and the binding fails.
        if (i_ctlrAdj->isExistDeviceProfile(name))
            i_propProf = i_ctlrAdj->getColorProfileInfo(name);
    } else {
        bool ok = false;
        // Blanks around the code are accepted, so " 12 " gives 12, while an empty text or "abc"
        // leaves ok false and no profile is looked up.
        const qint32 code = getString(L(PROFILE_CODE)).trimmed().toInt(&ok);
        if (ok)
            i_propProf = i_ctlrAdj->getColorProfileInfo(code);
    }
    if (i_propProf)
        return true;
    message += MsgLocalizer::getInstance().getFormatString(L(MSG_NO_PROFILE),
                                                           name.isNull() ? getString(L(PROFILE_CODE)) : name);
    return false;
}

} // namespace rip
