#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTableView;

namespace rip {

class AbDeviceProfileControler;
class CalibrationTableModel;
class XmlPrint;

// Stores the calibration table's column widths whenever a column is resized.
class CalibrationTableColumnModelListener final : public QObject
{
public:
    CalibrationTableColumnModelListener(QTableView* table, QObject* parent);
    void columnMarginChanged();
    void setActive(bool active) { i_bActive = active; }

private:
    QTableView* i_tblCalibration;
    bool i_bActive = true;
};

// The calibration table's widths, under "PrintCalibrationTableW{0,number,##00}" of the
// editor-window settings; a missing width is stored with its default.
class CalibrationTableColumnModel final
{
public:
    static constexpr const char* PTN_WIDTH = "PrintCalibrationTableW{0,number,##00}";

    CalibrationTableColumnModel(QTableView* table, CalibrationTableModel* model);
    void initTableColumns();
    static QString getWidthKey(int column);

private:
    void _setCellWidth();

    QTableView* i_tblCalibration;
    CalibrationTableModel* i_tmdCalibration;
    CalibrationTableColumnModelListener* i_lsnrTableColumnModel;
};

// The controller of the calibration table: lists the calibrations of the document's profile.
class CalibrationTabler final
{
public:
    CalibrationTabler(QTableView* table, AbDeviceProfileControler* profiles);
    ~CalibrationTabler();

    void forceSetTarget(const std::shared_ptr<XmlPrint>& print);
    // The row of the profile's newest calibration; -1 when it has none.
    int forceGetNewestIndex() const;
    CalibrationTableModel* getModel() const { return i_tmdCalibration; }
    AbDeviceProfileControler* getProfileControler() const { return i_ctlrProf; }

private:
    QTableView* i_tblCalibration;
    AbDeviceProfileControler* i_ctlrProf;
    CalibrationTableModel* i_tmdCalibration;   // owned by the table
    std::unique_ptr<CalibrationTableColumnModel> i_tcmCalibration;
    std::shared_ptr<XmlPrint> i_prmPrint;
};

} // namespace rip
