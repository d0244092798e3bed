#pragma once

#include "rip/printer/IfPrnStatListener.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace cmn {
class StoppableRadioButton;
}

class QGridLayout;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace rip {

class AbPrnStat;
class AbPrnStatControler;
class AbPropModel;
class AbPropOutPort;
class AbPropPrnSetup;
class IfStatusPanelParent;

// The base of every page of a printer's status panel: one tab of the panel's tabbed pane that
// shows part of what the printer last reported and listens to the printer's status events.
//
// The page keeps the controller's live status record but never shows it directly: every
// redisplay reads a copy of it (AbPrnStat::clone, taken under the record's lock), so that a
// page never mixes values that a reading is writing at that moment. A status event hands the
// copy taken when it fired (the reading that caused it is complete then) to the GUI thread,
// where the page redisplays from it when it is the page shown; a page that is not shown is
// brought up to date when its tab is selected.
//
// Every page is made with the same seven arguments (component name, tabbed pane, panel, live
// record, setup, model set, current port set) and built in a second phase (build()), which the
// page factory runs.
class AbStatusPanel : public AbTabablePanel, public IfPrnStatListener {
public:
    ~AbStatusPanel() override;

    // Redisplays the page from a copy of the status record taken now.
    virtual void forceDisp();

    // The listener operations; each page reacts to its own kind only.
    void DuplexStatusChanged(const PrnStatEvent&) override {}
    void areaStatusChanged(const PrnStatEvent&) override {}
    void generalStatusChanged(const PrnStatEvent&) override {}
    void heaterStatusChanged(const PrnStatEvent&) override {}
    void inkStatusChanged(const PrnStatEvent&) override {}
    void mediaStatusChanged(const PrnStatEvent&) override {}
    void versionStatusChanged(const PrnStatEvent&) override {}

    AbPrnStat* getStatus() const { return i_statPrn; }
    AbPrnStatControler* getPrnStatControler() const { return i_ctlrStat; }

protected:
    AbStatusPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent, AbPrnStat* status,
                  AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port);

    // The page's redisplay from a copy of the record; null when the printer has no record.
    virtual void _dispStatus(const AbPrnStat* status) = 0;
    // Every text field of the page's component map set to the empty text; labels, buttons and
    // other widgets keep their contents.
    virtual void _clearStatus();

    // A copy of the live record taken now (null without a record).
    std::shared_ptr<const AbPrnStat> _copyStatus() const;
    // The event rule, called by the page's own listener operation on the thread that fired it:
    // the copy of the record is taken at once, _processStatusEvent runs on the GUI thread (at
    // once when the event came on it).
    void _statusEvent();
    // On the GUI thread: redisplays from the copy when this is the page shown.
    virtual void _processStatusEvent(const std::shared_ptr<const AbPrnStat>& status);
    // Whether the panel shows this page now.
    bool _isActive() const;
    // Whether the printer's current port reports status.
    bool _isStatusActive() const;
    static bool _isAdmin();

    // The page's contents: a bevelled frame filling the page, holding a grid whose rows are
    // 1 pixel apart (5 above the first), labels 3 pixels from the left, fields 5 pixels right
    // of their label and 3 from the right edge.
    QGridLayout* _createFrameGrid();
    // An empty filler at row 99 over the given columns that takes the spare height.
    static void _addFiller(QGridLayout* grid, int columns);

    // A boolean of the printer's setup (false without a setup) and its auto-saved change.
    bool _isSetupOn(const char* key) const;
    void _setSetupOn(const char* key, bool on);
    // The radio pair of a setup flag (on, off): when the widget is one of the pair and its
    // selection changes the flag, stores the new value and answers true.
    bool _switchSetupFlag(const QString& widget, const char* onName, const char* offName, const char* key);
    // Selects the button of a pair without telling the page.
    static void _selectQuietly(cmn::StoppableRadioButton* button, cmn::StoppableRadioButton* other);

    // One row of a two-column page: a label and a read-only field filled from the record.
    struct TextRow {
        QLabel* label;
        QLineEdit* field;
        std::function<QString(const AbPrnStat&)> value;
    };
    // Makes the row's label and field, puts both into the component map and keeps the row for
    // _layoutTextRows and _dispTextRows (in the order made).
    QLineEdit* _addTextRow(const char* label, const char* field, std::function<QString(const AbPrnStat&)> value);
    // Lays the rows out from row i_nRow on, increasing it.
    void _layoutTextRows(QGridLayout* grid);
    // A page of text rows: the rows in the bevelled frame with the filler under them.
    void _layoutTextPage();
    // Fills every row from a ready record and answers true; otherwise (no record, or a record
    // not ready) empties every field and answers false.
    bool _dispTextRows(const AbPrnStat* status);

    AbPrnStat* i_statPrn;
    IfStatusPanelParent* i_mdtrRoot;
    AbPropPrnSetup* i_propSetup;
    std::shared_ptr<AbPropModel> i_propModel;
    std::shared_ptr<AbPropOutPort> i_propPort;
    AbPrnStatControler* i_ctlrStat;
    // The next free layout row.
    int i_nRow = 0;
    QList<TextRow> i_rows_l;
};

} // namespace rip
