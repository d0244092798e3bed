/*
 * Keeps one limit curve per special ink as text entries of a property file. A new set records its
 * inkset and inks first and derives the curves from them; an existing set works out its path and
 * loads. Curve access is forwarded to CurveCodec with this object as the key store, so the curves
 * are not held in fields. The adjustment store is kept as a plain pointer and must outlive the set
 * and its clones.
 */
#include "rip/properties/PropSpecialColorAdjust.h"

#include "rip/properties/IfAdjustStore.h"
#include "rip/properties/AdjustText.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/AbPropCurve.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
// No inkset and an inkset without a code both give 0, so both lead to the folder 0000.
qint32 codeOf(const IfSpecialInkset* inkset) { return inkset ? inkset->getCode().value_or(0) : 0; }
} // namespace

PropSpecialColorAdjust::PropSpecialColorAdjust(IfAdjustStore& store, const QString& name)
    : i_ctlrAdj(&store), i_sAdjust(name)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
}

PropSpecialColorAdjust::PropSpecialColorAdjust(IfAdjustStore& store, const QString& name,
                                               const IfSpecialInkset* inkset, bool)
    : PropSpecialColorAdjust(store, name)
{
    set(L(SPECIAL_INKSET), codeOf(inkset));
    // Has to come before _setDefaults(), which reads the ink codes written here to know which
    // curves to create.
    _setSpInks(inkset);
    _setDefaults();
    i_sMyFullPath = _getPath(codeOf(inkset));
}

PropSpecialColorAdjust::PropSpecialColorAdjust(IfAdjustStore& store, const QString& name,
                                               const IfSpecialInkset* inkset)
    : PropSpecialColorAdjust(store, name)
{
    // The path must be set before loading. It comes from the inkset argument, not from the
    // SpecialInkset entry in the file.
    i_sMyFullPath = _getPath(codeOf(inkset));
    _loadProperty();
}

PropSpecialColorAdjust::~PropSpecialColorAdjust() = default;

std::unique_ptr<AbTextProperty> PropSpecialColorAdjust::clone() const
{
    // The copy constructor is private, so std::make_unique could not be used here. The copy shares
    // the store pointer.
    return std::unique_ptr<AbTextProperty>(new PropSpecialColorAdjust(*this));
}

QString PropSpecialColorAdjust::_getPath(qint32 inksetCode) const
{
    return AdjustText::format(IfAdjustStore::GROUP_FILE_PATTERN, i_ctlrAdj->getPropertyDir(), L(FILE_SEPARATOR),
                              AdjustText::code(inksetCode), L(FILE_SEPARATOR), i_sAdjust, L(FILE_EXTENSION));
}

// The key names are borrowed from AbPropCurve, although this class does not derive from it, so
// both kinds of set use the same keys.
QString PropSpecialColorAdjust::getLimitCurvKey(qint32 ink) { return AbPropCurve::getLimitCurvKey(ink); }
QString PropSpecialColorAdjust::getLimitCtrlKey(qint32 ink) { return AbPropCurve::getLimitCtrlKey(ink); }
QString PropSpecialColorAdjust::getLimitSuppKey(qint32 ink) { return AbPropCurve::getLimitSuppKey(ink); }

void PropSpecialColorAdjust::_setSpInks(const IfSpecialInkset* inkset)
{
    set(L(SPECIAL_INK_COUNT), inkset ? qint32(inkset->getInks().size()) : qint32(0));
    set(L(SPECIAL_INK), inkset ? inkset->getInkcodesString() : QString(""));
}

PropSpecialColorAdjust::Curve PropSpecialColorAdjust::getDefaultLimitCurve() const
{
    // 65535 / 255 is exactly 257, so entry 0 is 0, entry 1 is 257 and entry 255 is 65535. With
    // limits that do not divide evenly, the last entry would fall short of i_outMax.
    const int step = i_outMax / (i_inElm - 1);
    Curve curve;
    curve.reserve(i_inElm);
    for (int i = 0; i < i_inElm; ++i)
        curve << i * step;
    return curve;
}

void PropSpecialColorAdjust::_setDefaults()
{
    AbTextProperty::_setDefaults();
    const std::optional<QList<qint32>> inks = AdjustText::parseCodes(getString(L(SPECIAL_INK)));
    // If the ink list cannot be parsed, no curves are added.
    if (!inks)
        return;
    const Curve curve = getDefaultLimitCurve();
    for (const qint32 ink : *inks) {
        const QString c = getLimitCurvKey(ink), p = getLimitCtrlKey(ink), s = getLimitSuppKey(ink);
        // Curve, control points and interpolation type belong together: if one is missing, all
        // three are set anew, which replaces the two that may still be there.
        if (!containsKey(c) || !containsKey(p) || !containsKey(s))
            CurveCodec::setInitialCurve(*this, c, p, s, curve);
    }
}

bool PropSpecialColorAdjust::_checkLoadConcrete(QString& message)
{
    // A null result means that the curves passed; otherwise the text goes into the message next to
    // the file path.
    const QString bad = CurveCodec::checkCurves(*this, i_inElm, i_outMax);
    if (bad.isNull())
        return true;
    message += MsgLocalizer::getInstance().getFormatString(L(AbPropCurve::MSG_WRONG), i_sMyFullPath, bad);
    return false;
}

QString PropSpecialColorAdjust::getDir() const
{
    bool ok = false;
    // Unlike _getPath(), this follows the stored entry. A missing or non-numeric entry counts as
    // 0, so " 3 " leads to 0003 and "x" to 0000.
    const qint32 code = getString(L(SPECIAL_INKSET)).trimmed().toInt(&ok);
    return AdjustText::format(AbPropCurve::PROFILE_DIR_PATTERN, i_ctlrAdj->getPropertyDir(), L(FILE_SEPARATOR),
                              AdjustText::code(ok ? code : 0));
}

std::optional<PropSpecialColorAdjust::Curve> PropSpecialColorAdjust::getCurve(const QString& key) const
{
    return CurveCodec::getCurve(*this, key, i_inElm, i_outMax);
}

void PropSpecialColorAdjust::setCurve(const QString& key, const std::optional<Curve>& curve)
{
    CurveCodec::setCurve(*this, key, curve);
}

std::optional<PropSpecialColorAdjust::Controls> PropSpecialColorAdjust::getControls(const QString& key) const
{
    return CurveCodec::getControls(*this, key);
}

void PropSpecialColorAdjust::setControls(const QString& key, const std::optional<Controls>& controls)
{
    CurveCodec::setControls(*this, key, controls);
}

void PropSpecialColorAdjust::setControl(const QString& key, const QPoint& point)
{
    CurveCodec::setControl(*this, key, point);
}

std::optional<QPoint> PropSpecialColorAdjust::deleteControl(const QString& key, qint32 x)
{
    return CurveCodec::deleteControl(*this, key, x);
}

qint32 PropSpecialColorAdjust::getInterpolationType(const QString& key) const
{
    return CurveCodec::getInterpolationType(*this, key);
}

void PropSpecialColorAdjust::setInterpolationType(const QString& key, qint32 kind)
{
    CurveCodec::setInterpolationType(*this, key, kind);
}

} // namespace rip
