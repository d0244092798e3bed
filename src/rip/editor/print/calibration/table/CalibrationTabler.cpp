/*
 * Connects the calibration table to its model, its stored column widths and the document's device
 * profile. Construction sets the model and then applies the widths; from then on each resize of a
 * column stores them. forceSetTarget fills the model from the profile named in the document, and
 * forceGetNewestIndex finds that profile's newest calibration among the listed rows, so it has to
 * be called after the filling.
 */
#include "rip/editor/print/calibration/table/CalibrationTabler.h"

#include "cmn/util/MessageFormat.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/print/calibration/table/CalibrationTableModel.h"
#include "rip/editor/print/ColumnWidths.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlPrint.h"

#include <QHeaderView>
#include <QTableView>

namespace rip {

CalibrationTableColumnModelListener::CalibrationTableColumnModelListener(QTableView* table, QObject* parent)
    : QObject(parent)
    , i_tblCalibration(table)
{
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { columnMarginChanged(); });
}

void CalibrationTableColumnModelListener::columnMarginChanged()
{
    if (!i_bActive)
        return;
    storeColumnWidths(i_tblCalibration, QString::fromLatin1(CalibrationTableColumnModel::PTN_WIDTH));
}

CalibrationTableColumnModel::CalibrationTableColumnModel(QTableView* table, CalibrationTableModel* model)
    : i_tblCalibration(table)
    , i_tmdCalibration(model)
    , i_lsnrTableColumnModel(new CalibrationTableColumnModelListener(table, table))
{
}

QString CalibrationTableColumnModel::getWidthKey(int column)
{
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_WIDTH), QVariantList{column});
}

void CalibrationTableColumnModel::initTableColumns()
{
    // The resizes made here would otherwise reach columnMarginChanged and store widths while later
    // columns have not yet received theirs.
    i_lsnrTableColumnModel->setActive(false);
    _setCellWidth();
    i_lsnrTableColumnModel->setActive(true);
}

void CalibrationTableColumnModel::_setCellWidth()
{
    PropEditorWindow& settings = PropEditorWindow::getInstance();
    const QStringList keys = i_tmdCalibration->getKeys();
    QHeaderView* header = i_tblCalibration->horizontalHeader();
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = getWidthKey(i);
        int width;
        // On first use the defaults are written too, 200, 200 and 300 for the three columns, so
        // the next start finds the keys.
        if (!settings.containsKey(key)) {
            width = CalibrationTableModel::defaultWidth(keys.at(i));
            settings.set(key, static_cast<qint32>(width));
        } else {
            width = settings.getInteger(key);
        }
        header->resizeSection(i, width);
    }
}

CalibrationTabler::CalibrationTabler(QTableView* table, AbDeviceProfileControler* profiles)
    : i_tblCalibration(table)
    , i_ctlrProf(profiles)
    , i_tmdCalibration(new CalibrationTableModel())
{
    // The table as parent deletes the model, so the raw pointer is good only while the table
    // lives.
    i_tmdCalibration->setParent(table);
    // The header has sections to resize only once a model with columns is set, so this comes
    // before initTableColumns.
    table->setModel(i_tmdCalibration);
    i_tcmCalibration = std::make_unique<CalibrationTableColumnModel>(table, i_tmdCalibration);
    i_tcmCalibration->initTableColumns();
}

CalibrationTabler::~CalibrationTabler() = default;

void CalibrationTabler::forceSetTarget(const std::shared_ptr<XmlPrint>& print)
{
    i_prmPrint = print;
    const std::shared_ptr<DeviceProfile> profile =
        i_ctlrProf != nullptr && print ? i_ctlrProf->getProfileInfo(print->getDeviceProfileName()) : nullptr;
    // Spans clearing and refilling, so that no other holder of the lock meets a half-filled list.
    // Without a document or profile the table ends up empty.
    QMutexLocker guard(&i_tmdCalibration->getLock());
    i_tmdCalibration->clearCalibration();
    if (profile)
        for (const CalibrationItem& item : profile->getCalibrations())
            i_tmdCalibration->addCalibration(CalibrationInfo(item));
    i_tmdCalibration->fireTableDataChanged();
}

// Matches by code, so the result follows the current sort order and goes stale with the next sort.
// It is also -1 when the newest calibration has no code or is not listed.
int CalibrationTabler::forceGetNewestIndex() const
{
    const std::shared_ptr<DeviceProfile> profile =
        i_ctlrProf != nullptr && i_prmPrint ? i_ctlrProf->getProfileInfo(i_prmPrint->getDeviceProfileName()) : nullptr;
    if (!profile)
        return -1;
    const std::optional<CalibrationItem> newest = profile->getNewestCalibration();
    if (!newest || !newest->getCode())
        return -1;
    return i_tmdCalibration->getCalibrationIndex(*newest->getCode());
}

} // namespace rip
