/*
 * Looks up the profile named in the print parameters through the profile controller and shows six
 * of its values, each beside its label. One table of label and text names drives the creation, the
 * layout and the clearing of the rows, while filling them pairs each text field with its own
 * getter.
 */
#include "rip/info/DeviceProfileInfoPanel.h"

#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

using P = DeviceProfileInfoPanel;
// A row added here is created, laid out and cleared with the others, but needs its own line in
// _dispProperty to be filled.
const char* const ROWS[][2] = {{P::LBL_INKS, P::TXT_INKS}, {P::LBL_MDIA, P::TXT_MDIA}, {P::LBL_RESO, P::TXT_RESO},
                               {P::LBL_VER, P::TXT_VER},   {P::LBL_OTHR, P::TXT_OTHR}, {P::LBL_FILE, P::TXT_FILE}};
} // namespace

DeviceProfileInfoPanel::DeviceProfileInfoPanel(const QString& name, int printer, std::shared_ptr<AbPropModel> model,
                                               int method)
    : AbPropertyInfoPanel(name, std::move(model))
{
    build();
    i_ctlrProf = ClassUtil::getDeviceProfileControlerInstance(printer, qint32(method));
}

void DeviceProfileInfoPanel::_createComponents()
{
    _createLabel(L(LBL_TITL));
    for (const auto& row : ROWS) {
        _createLabel(L(row[0]));
        _createText(L(row[1]));
    }
}

void DeviceProfileInfoPanel::_layoutComponents()
{
    QList<InfoRow> rows{InfoRow{LBL_TITL}};
    for (const auto& row : ROWS)
        rows.append(InfoRow{row[0], row[1], nullptr, true});
    _layoutRows(rows);
}

void DeviceProfileInfoPanel::_dispProperty()
{
    const std::shared_ptr<DeviceProfile> profile =
        i_ctlrProf ? i_ctlrProf->getProfileInfo(i_prmPrint->getDeviceProfileName()) : nullptr;
    // A missing controller and an unknown profile both end here; emptying the fields keeps values
    // of a profile shown earlier from staying.
    if (!profile) {
        for (const auto& row : ROWS)
            _setText(row[1], QString());
        return;
    }
    _setText(TXT_INKS, profile->getInksetName());
    _setText(TXT_MDIA, profile->getMediaName());
    _setText(TXT_RESO, profile->getResolutionName());
    _setText(TXT_VER, profile->getVersionName());
    _setText(TXT_OTHR, profile->getOtherConditions());
    _setText(TXT_FILE, profile->getName());
}

} // namespace rip
