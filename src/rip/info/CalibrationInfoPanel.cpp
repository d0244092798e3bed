/*
 * Shows which calibration of the device profile a job uses, with its type and date when one
 * applies. The profile is looked up afresh by name at each display, and the print parameters' mode
 * then selects the calibration and the wording.
 */
#include "rip/info/CalibrationInfoPanel.h"

#include "cmn/time/TimeCalc.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

using P = CalibrationInfoPanel;
const char* const ROWS[][2] = {{P::LBL_CALIB, P::TXT_CALIB}, {P::LBL_TYPE, P::TXT_TYPE}, {P::LBL_DATE, P::TXT_DATE}};
} // namespace

CalibrationInfoPanel::CalibrationInfoPanel(const QString& name, int printer, std::shared_ptr<AbPropModel> model,
                                           int method)
    : AbPropertyInfoPanel(name, std::move(model))
{
    build();
    // Assigned after build(), so code run by build() must not rely on it; _dispProperty accepts a
    // null controller.
    i_ctlrProf = ClassUtil::getDeviceProfileControlerInstance(printer, qint32(method));
}

void CalibrationInfoPanel::_createComponents()
{
    for (const auto& row : ROWS) {
        _createLabel(L(row[0]));
        _createText(L(row[1]));
    }
}

void CalibrationInfoPanel::_layoutComponents()
{
    QList<InfoRow> rows;
    for (const auto& row : ROWS)
        rows.append(InfoRow{row[0], row[1]});
    _layoutRows(rows);
}

void CalibrationInfoPanel::_dispProperty()
{
    const std::shared_ptr<DeviceProfile> profile =
        i_ctlrProf ? i_ctlrProf->getProfileInfo(i_prmPrint->getDeviceProfileName()) : nullptr;
    const std::optional<qint32> mode = i_prmPrint->getCalibrationMode();
    std::optional<CalibrationItem> calibration;
    // Only MODE_CODE looks up a specific code. Other modes take the newest calibration, even
    // MODE_NONE, which needs it to tell an unused calibration from a missing one.
    if (profile)
        calibration = mode == MODE_CODE ? profile->getCalibration(i_prmPrint->getCalibrationCode())
                                        : profile->getNewestCalibration();

    // Tested before the mode: with mode 0 and no calibration the text is v005, while mode 0 with
    // one gives v038.
    if (!calibration)
        _setText(TXT_CALIB, _lit("v005"));
    else if (mode == MODE_NONE)
        _setText(TXT_CALIB, _lit("v038"));
    else if (mode == MODE_CODE)
        _setText(TXT_CALIB, _lit("v043"));
    else if (mode == MODE_NEWEST)
        _setText(TXT_CALIB, _lit("v044"));

    const bool details = calibration && (mode == MODE_CODE || mode == MODE_NEWEST);
    for (const char* name : {LBL_TYPE, TXT_TYPE, LBL_DATE, TXT_DATE})
        _setVisible(name, details);
    // Besides skipping hidden rows, this guards the dereferences below, because details implies
    // that calibration holds a value.
    if (!details)
        return;
    const std::optional<qint32> type = calibration->getType();
    _setText(TXT_TYPE, type == 1 ? _lit("c222") : type == 2 ? _lit("c223") : QString());
    _setText(TXT_DATE, cmn::TimeCalc::labelTimeString(calibration->getDate()));
}

} // namespace rip
