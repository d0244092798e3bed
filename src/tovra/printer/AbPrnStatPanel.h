#pragma once

#include "rip/printer/IfStatusPanelParent.h"
#include "rip/ui/AbMappablePanel.h"

#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

class QPushButton;
class QTabWidget;

namespace rip {
class AbPropModel;
class AbStatusPanel;
class PortControler;
class PrinterEnv;
} // namespace rip

namespace tovra {

// The status panel of one printer: the tabbed pages of what the printer last reported
// (general, media, ink, heater, version; only those the port and the model call for) with a
// refresh button under them. The printer's status controller makes it once and keeps it.
//
// Each page listens to the printer's status events and redisplays itself when it is the page
// shown; selecting a tab redisplays that page. The refresh button reads the printer's status
// on a thread of its own; it stays disabled until that reading has ended, whatever its outcome.
//
// One panel class serves the 32 models that have a status panel; the class registry knows it
// under each model's name ("StatPanel" + model key, registerClasses).
class AbPrnStatPanel : public rip::AbMappablePanel, public rip::IfStatusPanelParent {
public:
    static constexpr const char* CLASS_PREFIX = "StatPanel";
    static constexpr const char* TAB_STAT = "tp_______";
    static constexpr const char* BTN_RFRH = "bt100o023";
    static constexpr const char* PNL_GEN = "pl___t100";
    static constexpr const char* PNL_MDA = "pl___c203";
    static constexpr const char* PNL_INK = "pl___t102";
    static constexpr const char* PNL_HTR = "pl___t101";
    static constexpr const char* PNL_VER = "pl___c842";

    // The model keys (code and sub code) that have a status panel: every printer model.
    static const QStringList& getModelKeys();
    // Registers the panel under the window-class name of every model key.
    static void registerClasses(const QString& package);

    // Makes the panel, builds it and displays its first page.
    static AbPrnStatPanel* newInstance(const QString& name, std::shared_ptr<rip::PrinterEnv> printer,
                                       rip::AbPrnStatControler* stat, rip::PortControler* port);

    AbPrnStatPanel(const QString& name, std::shared_ptr<rip::PrinterEnv> printer, rip::AbPrnStatControler* stat,
                   rip::PortControler* port);
    // Waits for a refresh still running.
    ~AbPrnStatPanel() override;

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // Selects the page of that component name and redisplays it; an unknown name changes
    // nothing.
    virtual void changeCurrentTab(const QString& name);
    // The main window's guidance pane (null without a main window).
    virtual QWidget* getGuidance();

    rip::AbPrnStatControler* getPrnStatControler() override { return i_ctlrStat; }
    bool isActivePanel(const rip::AbStatusPanel* page) override;
    void reportInkSetupChanged() override;
    void reportMediaSetupChanged() override;

    virtual void showAdvice(const QString& text);
    virtual void showError(const QString& text);
    virtual void showInfo(const QString& text);
    virtual void showQuietInfo(const QString& text);
    virtual void showWarning(const QString& text);

    rip::AbStatusPanel* getCurrentPanel() const { return i_curPnl; }
    QTabWidget* getTabbedPane() const;
    QPushButton* getRefreshButton() const;
    // The pages in tab order.
    QList<rip::AbStatusPanel*> getPages() const;
    // Whether a refresh is running.
    bool isRefreshing() const { return i_bRefreshing.load(); }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    virtual void _processRefreshActionPerformed(QObject* component);
    virtual void _processTabChanged(QObject* component);

private:
    // On the GUI thread, after the refresh thread's reading.
    void _refreshDone(bool succeeded);
    void _joinRefresh();

    std::shared_ptr<rip::PrinterEnv> i_envPrn;
    std::shared_ptr<rip::AbPropModel> i_propModel;
    rip::AbPrnStatControler* i_ctlrStat;
    rip::PortControler* i_ctlrPort;
    rip::AbStatusPanel* i_curPnl = nullptr;
    std::thread i_thrRefresh;
    std::atomic<bool> i_bRefreshing{false};
};

} // namespace tovra
