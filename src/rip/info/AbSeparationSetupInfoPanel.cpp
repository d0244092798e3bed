/*
 * Builds and fills the rows for the halftone screen of separated printing: dot shape, ruling, and
 * an angle and an on/off state for each of four inks. The base class creates the fields from two
 * tables of name pairs, and the subclass arranges and fills them from the same tables, so names
 * cannot drift apart between the steps. The tables are read by index when values are shown, which
 * ties their row order to the order of the getters.
 */
#include "rip/info/AbSeparationSetupInfoPanel.h"

#include "rip/literal/AmScreenLiteral.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

using P = AbSeparationSetupInfoPanel;
// Cyan, magenta, yellow, black.
const char* const ANGLE_ROWS[][2] = {
    {P::LBL_ANGC, P::NUM_ANGC}, {P::LBL_ANGM, P::NUM_ANGM}, {P::LBL_ANGY, P::NUM_ANGY}, {P::LBL_ANGK, P::NUM_ANGK}};
// Same ink order as ANGLE_ROWS, since one loop index in _dispProperty addresses both tables.
const char* const PLATE_ROWS[][2] = {
    {P::LBL_BLKC, P::TXT_BLKC}, {P::LBL_BLKM, P::TXT_BLKM}, {P::LBL_BLKY, P::TXT_BLKY}, {P::LBL_BLKK, P::TXT_BLKK}};
} // namespace

AbSeparationSetupInfoPanel::AbSeparationSetupInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model))
{
}

void AbSeparationSetupInfoPanel::_createComponents()
{
    for (const char* label : {LBL_TITL, LBL_SHAP, LBL_LINE, LBL_ANGL, LBL_BLOK})
        _createLabel(L(label));
    _createText(L(TXT_SHAP));
    _createNumber(L(NUM_LINE), 0);
    for (const auto& row : ANGLE_ROWS) {
        _createLabel(L(row[0]));
        _createNumber(L(row[1]), 2);
    }
    for (const auto& row : PLATE_ROWS) {
        _createLabel(L(row[0]));
        _createText(L(row[1]));
    }
}

RpSeparationSetupInfoPanel::RpSeparationSetupInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbSeparationSetupInfoPanel(name, std::move(model))
{
    // Called from the subclass constructor because virtual calls made during the base constructor
    // would not reach the overrides of this class.
    build();
}

void RpSeparationSetupInfoPanel::_layoutComponents()
{
    QList<InfoRow> rows{InfoRow{LBL_TITL}, InfoRow{LBL_SHAP, TXT_SHAP}, InfoRow{LBL_LINE, NUM_LINE}, InfoRow{LBL_ANGL}};
    // The fourth member is true just for the rows below the two headings, LBL_ANGL and LBL_BLOK.
    for (const auto& row : ANGLE_ROWS)
        rows.append(InfoRow{row[0], row[1], nullptr, true});
    rows.append(InfoRow{LBL_BLOK});
    for (const auto& row : PLATE_ROWS)
        rows.append(InfoRow{row[0], row[1], nullptr, true});
    _layoutRows(rows);
}

void RpSeparationSetupInfoPanel::_dispProperty()
{
    const XmlPrint& print = *i_prmPrint;
    _setText(TXT_SHAP, AmScreenLiteral::getShapeName(print.queryRipSepShape()));
    // Widens an optional of another number type to the optional double that _setNumber is given,
    // keeping an absent value absent instead of turning it into 0.
    const auto number = [](auto value) -> std::optional<double> {
        if (value)
            return double(*value);
        return std::nullopt;
    };
    _setNumber(NUM_LINE, number(print.getRipSepLpi()));
    // Must stay in the row order of ANGLE_ROWS and PLATE_ROWS: index 2, for example, pairs the
    // yellow angle with NUM_ANGY.
    const std::optional<float> angles[] = {print.getRipSepAngleCyan(), print.getRipSepAngleMagenta(),
                                           print.getRipSepAngleYellow(), print.getRipSepAngleBlack()};
    const std::optional<bool> plates[] = {print.getRipSepPrintCyan(), print.getRipSepPrintMagenta(),
                                          print.getRipSepPrintYellow(), print.getRipSepPrintBlack()};
    for (int i = 0; i < 4; ++i) {
        _setNumber(ANGLE_ROWS[i][1], number(angles[i]));
        _setText(PLATE_ROWS[i][1], _onOff(plates[i]));
    }
}

} // namespace rip
