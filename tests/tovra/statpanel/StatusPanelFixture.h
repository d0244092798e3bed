#pragma once

// A printer of any model code on a port with or without status, with a status controller whose
// geometry, ink sets, colour tables and refresh the test sets, and its status panel.

#include "tovra/InstallationFixture.h"

#include "rip/db/DbRecord.h"
#include "rip/db/DbRecords.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/model/PrinterEnv.h"
#include "rip/port/PortControler.h"
#include "rip/port/PortControlers.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/AbStatusPanel.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/stat/AppStat.h"
#include "tovra/printer/AbPrnStatPanel.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>

namespace statpaneltest {

using tovratest::L;

// A widget of a component map by name, of a class of ours.
template <class T>
T* component(const rip::ComponentMapper& map, const QString& name)
{
    return dynamic_cast<T*>(map.getComponent(name));
}

class FakeStat final : public rip::AbPrnStat {
public:
    explicit FakeStat(rip::AbPrnStatControler& controler) : AbPrnStat(controler) {}
};

// One known ink set: codes and names, and its inks (name, colour code) in head-set order.
struct Inkset {
    qint32 inktype;
    qint32 colorset;
    QString inktypeName;
    QString colorsetName;
    QList<QPair<QString, qint32>> inks;
};

class FakeControler final : public rip::AbPrnStatControler {
public:
    FakeControler(int headsetInks, int headsets, int inksets, std::shared_ptr<rip::AbPropPrnSetup> setup)
        : i_nK(headsetInks), i_nH(headsets), i_nI(inksets)
    {
        i_propSetup = std::move(setup);
        i_statPrn = std::make_shared<FakeStat>(*this);
    }

    int getInkSlotCount() override { return i_nK * i_nH; }
    int getMaxHeadsetCount() override { return i_nH; }
    int getMaxHeadsetInkCount() override { return i_nK; }
    int getMaxInksetCount() override { return i_nI; }
    double getValidFeed() override { return -1.0; }

    rip::DbRecords getInksets() const override
    {
        rip::DbRecords rows;
        for (const Inkset& s : inksets) {
            rows.addRecord();
            rows.set(L("InkTypeCode"), s.inktype);
            rows.set(L("ColorsetCode"), s.colorset);
            rows.set(L("InkTypeName"), s.inktypeName);
            rows.set(L("ColorsetName"), s.colorsetName);
        }
        return rows;
    }
    bool getStatusInkset(const QString& name, rip::DbRecords& list) override
    {
        for (const Inkset& s : inksets)
            if (s.inktypeName + " " + s.colorsetName == name) {
                list.addRecord();
                list.set(L("InkTypeCode"), s.inktype);
                list.set(L("ColorsetCode"), s.colorset);
                return true;
            }
        return false;
    }
    bool getInkColorTable(qint32 inktype, qint32 colorset, rip::DbRecords& list) override
    {
        ++colorTableReads;
        for (const Inkset& s : inksets)
            if (s.inktype == inktype && s.colorset == colorset) {
                for (const auto& [name, code] : s.inks) {
                    list.addRecord();
                    list.set(L("InkColorName"), name);
                    list.set(L("InkColorCode"), code);
                }
                return true;
            }
        return false;
    }
    bool refreshStatus(QWidget*) override
    {
        ++refreshes;
        return onRefresh ? onRefresh() : true;
    }
    void fireInkSetupChanged() override { ++inkSetupReports; }
    // Counted, and passed on to the listeners as the controller does.
    void fireMediaSetupChanged() override
    {
        ++mediaSetupReports;
        AbPrnStatControler::fireMediaSetupChanged();
    }

    // A reading: the values the test writes, then ready and the change events.
    void read(const std::function<void(rip::AbPrnStat&)>& write)
    {
        write(*i_statPrn);
        i_statPrn->setStatusReady(true);
        _checkStatusChange();
    }
    rip::AbPrnStat& record() { return *i_statPrn; }

    QList<Inkset> inksets;
    std::function<bool()> onRefresh;
    int refreshes = 0;
    int colorTableReads = 0;
    int inkSetupReports = 0;
    int mediaSetupReports = 0;

private:
    int i_nK;
    int i_nH;
    int i_nI;
};

class StatusPanelTest : public tovratest::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        enablePorts();
    }

    void TearDown() override
    {
        delete i_panel;
        i_panel = nullptr;
        i_stat.reset();
        InstallationTest::TearDown();
    }

    // Printer n of the model on a printer-server port (status) or a file port (none); all printers are
    // written before the first panel is opened.
    void registerPrinter(int n, const QString& model, bool status)
    {
        writePrinterFile(n, "P" + QString::number(n), model,
                         status ? rip::OutPortLiteral::PORT_PSVR : rip::OutPortLiteral::PORT_FILE);
    }

    // The panel of printer n, with a controller of the given ink geometry (the previous panel
    // goes).
    tovra::AbPrnStatPanel& open(int n, int headsetInks = 4, int headsets = 2, int inksets = 1)
    {
        delete i_panel;
        i_panel = nullptr;
        printer = models().getPrinter(n);
        EXPECT_TRUE(printer);
        const QString folder = i_dir.filePath("setup" + QString::number(n));
        EXPECT_TRUE(QDir().mkpath(folder));
        setup = rip::AbPropPrnSetup::newInstance(folder, *printer);
        i_stat = std::make_unique<FakeControler>(headsetInks, headsets, inksets, setup);
        configure(*i_stat);
        port = rip::PortControlers::getInstance().getControler(n);
        i_panel = tovra::AbPrnStatPanel::newInstance(L("pl____s01"), printer, i_stat.get(), port);
        i_panel->resize(500, 400);
        return *i_panel;
    }

    tovra::AbPrnStatPanel& panel(const QString& model, bool status, int headsetInks = 4, int headsets = 2,
                                 int inksets = 1)
    {
        registerPrinter(1, model, status);
        return open(1, headsetInks, headsets, inksets);
    }

    // Sets up the controller before the panel is made.
    virtual void configure(FakeControler&) {}

    FakeControler& stat() { return *i_stat; }

    template <class Page>
    Page* page(const char* name) const
    {
        return dynamic_cast<Page*>(i_panel->getComponentMapper().getComponent(L(name)));
    }

    static QString text(rip::AbStatusPanel* page, const char* field)
    {
        auto* edit = page->getComponentMapper().get<QLineEdit>(L(field));
        return edit != nullptr ? edit->text() : QStringLiteral("<none>");
    }
    static bool has(rip::AbStatusPanel* page, const char* name)
    {
        return page->getComponentMapper().getComponent(L(name)) != nullptr;
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    std::shared_ptr<rip::PrinterEnv> printer;
    std::shared_ptr<rip::AbPropPrnSetup> setup;
    rip::PortControler* port = nullptr;
    tovra::AbPrnStatPanel* i_panel = nullptr;
    std::unique_ptr<FakeControler> i_stat;
};

} // namespace statpaneltest
