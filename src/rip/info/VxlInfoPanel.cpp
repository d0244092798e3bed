/*
 * Displays a printer-data job as caption and value rows taken from two sources, the job folder and
 * the XmlVxl document. The ROWS table drives both the creation and the layout of the components,
 * so a new row is added there and then filled in _dispProperty.
 */
#include "rip/info/VxlInfoPanel.h"

#include "cmn/time/TimeCalc.h"
#include "rip/dir/JobDir.h"
#include "rip/properties/XmlVxl.h"
#include "rip/unit/UnitUtil.h"

#include <QFileInfo>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

using P = VxlInfoPanel;
// Each pair is a caption and its value field; null marks a caption that stands alone.
const char* const ROWS[][2] = {{P::LBL_FILE, P::TXT_FILE}, {P::LBL_LCTN, P::TXT_LCTN}, {P::LBL_SIZE, P::TXT_SIZE},
                               {P::LBL_DATE, P::TXT_DATE}, {P::LBL_TIME, nullptr},     {P::LBL_T_PRN, P::TXT_T_PRN},
                               {P::LBL_DIR, nullptr},      {P::LBL_DIR_J, P::TXT_DIR_J}};
} // namespace

VxlInfoPanel::VxlInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model))
{
    build();
}

// Keeps only the job folder; the layout argument is ignored.
void VxlInfoPanel::forceSetProperty(std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir>)
{
    i_dirJob = std::move(job);
}

void VxlInfoPanel::_createComponents()
{
    for (const auto& row : ROWS) {
        _createLabel(L(row[0]));
        if (row[1])
            _createText(L(row[1]));
    }
}

void VxlInfoPanel::_layoutComponents()
{
    // The print time and the job folder stand under their captions.
    QList<InfoRow> rows;
    // Compares pointers, not text, which works because ROWS is filled from these same constants.
    for (const auto& row : ROWS)
        rows.append(InfoRow{row[0], row[1], nullptr, row[0] == LBL_T_PRN || row[0] == LBL_DIR_J});
    _layoutRows(rows);
}

void VxlInfoPanel::_dispProperty()
{
    // forceDisp asks only for the document, so a missing job is handled here by blanking its three
    // fields.
    if (i_dirJob) {
        _setText(TXT_FILE, i_dirJob->getInputFileName());
        _setText(TXT_LCTN, QFileInfo(i_dirJob->_getInputFilePath()).path());
        _setText(TXT_DIR_J, i_dirJob->getDir());
    } else {
        for (const char* field : {TXT_FILE, TXT_LCTN, TXT_DIR_J})
            _setText(field, QString());
    }
    const std::optional<qint64> size = i_infVxl->getVxlFileSize();
    // An unknown size is passed on as none, not as 0.
    _setText(TXT_SIZE, UnitUtil::getFileSizeString(size ? std::optional<double>(double(*size)) : std::nullopt));
    _setText(TXT_DATE, cmn::TimeCalc::getListDateString(i_infVxl->getDate()));
    const std::optional<qint64> printTime = i_infVxl->getTimePrn();
    // A print time of 0 is shown blank, like an absent one.
    _setText(TXT_T_PRN, printTime && *printTime != 0 ? UnitUtil::getTimeString(printTime) : QString());
}

} // namespace rip
