#pragma once

// The print-settings tab in the tests: the editor controller bound to the roll printer of the
// job stores, a device profile controller with three profiles, and the tab made by class name
// as the editor makes it.

#include "rip/editor/EditorTestSupport.h"

#include "rip/adjust/AdjustControlers.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/PrintClasses.h"
#include "rip/localize/ComponentLocalizer.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlPrint.h"

#include "cmn/widgets/StoppableTabbedPane.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace printtest {

using editortest::L;
using editortest::ROLL;

inline QString lit(const char* key)
{
    return rip::LiteralLocalizer::getInstance().getString(L(key));
}

// Gloss (code 1; calibrations 11 of Jan 3 and 12 of Jan 1), Matte (2; none) and Banner (3; 21),
// all of ink set "ES CMYK" and version 2.0; Banner prints at 1440.
class ThreeProfiles final : public rip::AbDeviceProfileControler
{
public:
    ThreeProfiles()
    {
        QMap<qint32, std::shared_ptr<rip::DeviceProfile>> profiles;
        profiles.insert(1, make(1, "Gloss.icc", "Gloss", "720", {{11, QDate(2026, 1, 3)}, {12, QDate(2026, 1, 1)}}, 35));
        profiles.insert(2, make(2, "Matte.icc", "Matte", "720", {}, std::nullopt));
        profiles.insert(3, make(3, "Banner.icc", "Gloss", "1440", {{21, QDate(2025, 6, 1)}}, 0));
        setDeviceProfiles(profiles);
    }

    static std::shared_ptr<rip::DeviceProfile> make(qint32 code, const char* name, const char* media, const char* output,
                                                    const QList<std::pair<qint32, QDate>>& calibrations,
                                                    std::optional<qint32> preHeater)
    {
        auto profile = std::make_shared<rip::DeviceProfile>();
        profile->setCode(code);
        rip::DbRecords rows;
        rows.addRecord();
        rows.set(L(rip::DbRecord::DEVICE_PROFILE_NAME), L(name));
        rows.set(L(rip::DbRecord::INK_TYPE_NAME), L("ES"));
        rows.set(L(rip::DbRecord::COLORSET_NAME), L("CMYK"));
        rows.set(L(rip::DbRecord::MEDIA_NAME), L(media));
        rows.set(L(rip::DbRecord::OUTPUT_NAME), L(output));
        rows.set(L(rip::DbRecord::MAJOR_VERSION), qint32(2));
        rows.set(L(rip::DbRecord::MINOR_VERSION), qint32(0));
        rows.set(L("UserComment"), QStringLiteral("comment of %1").arg(L(name)));
        rows.set(L("ProfileInfo"), QStringLiteral("about %1").arg(L(name)));
        rows.set(L("ReplaceIcc"), code == 1);
        // What the colour tab asks of a profile.
        rows.set(L(rip::DbRecord::IS_GRAY_BALANCE), false);
        rows.set(L(rip::DbRecord::IS_CONVERT_PROFILE), false);
        rows.set(L(rip::DbRecord::INK_TYPE_CODE), qint32(1));
        rows.set(L("InstallDate"), 2026, 1, 5, 10, 30, 0);
        rows.set(L("CreateDate"), 2025, 11, 20, 8, 15, 0);
        profile->setRecord(rows.getRecord());
        rip::DeviceProfile::Calibrations items;
        for (const auto& [c, date] : calibrations)
            items.append(rip::CalibrationItem(c, 1, QDateTime(date, QTime(9, 0)), QStringLiteral("cal %1").arg(c)));
        profile->setCalibrations(items);
        if (preHeater)
            profile->setPreHeaterTemp(cmn::INTEGER(*preHeater));
        return profile;
    }
};

class PrintTabTest : public editortest::EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        rip::PropEditorWindow::disposeInstance();
        // The stores of the adjustment sets belong to this test's installation.
        rip::DeviceAdjustControlers::disposeInstance();
        rip::ClassUtil::setDeviceProfileControlerSources(
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; }, {}, {});
        rip::PrintClasses::registerClasses();
        print = std::make_shared<rip::XmlPrint>();
        print->setDeviceProfile(1, L("Gloss.icc"));
        print->setCalibrationMode(0);
        print->setCalibrationCode(-1);
    }
    void TearDown() override
    {
        delete pane;
        pane = nullptr;
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        for (const char* c : {rip::EditorTabs::CL_CONDITIONS, rip::EditorTabs::AP_CONDITIONS, rip::EditorTabs::RP_CONDITIONS})
            rip::ClassUtil::unregisterClass(L(c));
        rip::PropEditorWindow::disposeInstance();
        rip::DeviceAdjustControlers::disposeInstance();
        EditorTest::TearDown();
    }

    // The tab of the method's class on the roll printer, with the document as its target,
    // shown and redrawn as the editor does.
    rip::AbConditionsPanel* makeTab(qint32 method, bool adjustable = false)
    {
        for (const char* key : {rip::AbPropModel::D_PRE_HEATER_TEMP, rip::AbPropModel::D_PRINT_HEATER_TEMP,
                                rip::AbPropModel::D_MEDIA_FEED_SPEED})
            rollModel->set(L(key), adjustable);
        rollModel->set(L(rip::AbPropModel::MIN_PRE_HEATER_TEMP), qint32(20));
        rollModel->set(L(rip::AbPropModel::MAX_PRE_HEATER_TEMP), qint32(60));
        rollModel->set(L(rip::AbPropModel::MIN_PRINT_HEATER_TEMP), qint32(20));
        rollModel->set(L(rip::AbPropModel::MAX_PRINT_HEATER_TEMP), qint32(60));
        rollModel->set(L(rip::AbPropModel::MIN_MEDIA_FEED_SPEED), qint32(10));
        rollModel->set(L(rip::AbPropModel::MAX_MEDIA_FEED_SPEED), qint32(200));
        controler().setMethod(method);
        controler().setPrinterNo(ROLL);
        delete pane;
        pane = new QTabWidget();
        pane->resize(900, 700);
        const char* classes[] = {rip::EditorTabs::CL_CONDITIONS, rip::EditorTabs::AP_CONDITIONS, rip::EditorTabs::RP_CONDITIONS};
        QWidget* tab = rip::EditorTabs::create(L(classes[method]), nullptr, L(rip::EditorTabs::PNL_CONDITIONS), pane, 0);
        auto* conditions = dynamic_cast<rip::AbConditionsPanel*>(tab);
        if (conditions == nullptr)
            return nullptr;
        // The editor localises its tabs as the window's map.
        rip::ComponentLocalizer::getInstance().localizeFromComponent(tab);
        pane->show();
        QApplication::processEvents();
        conditions->loadProperty();
        conditions->forceSetTarget(print);
        conditions->forceDisp();
        QApplication::processEvents();
        return conditions;
    }

    static QStringList tabNames(QTabWidget* tabs)
    {
        QStringList names;
        for (int i = 0; i < tabs->count(); ++i)
            names << tabs->widget(i)->objectName();
        return names;
    }

    static void clickRow(QTableView* table, int row, int column)
    {
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    }

    static int selectedRow(QTableView* table)
    {
        const QModelIndexList rows = table->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.constFirst().row();
    }

    ThreeProfiles profiles;
    std::shared_ptr<rip::XmlPrint> print;
    QTabWidget* pane = nullptr;
};

} // namespace printtest
