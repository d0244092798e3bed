#pragma once

#include "rip/ui/AbTabablePanel.h"

#include <QtGlobal>

#include <memory>

class QGridLayout;
class QLabel;
class QPushButton;

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class AbPropOutPort;
class IfPortChangeObserver;
class NumberSpinnerEx;

// One tab page of the port dialogs: the settings of one port kind. The common rows (the
// current-port check box, the output buffer size in kilobytes and the defaults button) are
// the base's; each kind adds its own rows into the area under them.
//
// The page edits the port set handed to forceSetTarget directly; the dialog hands it a copy.
class AbPortPanel : public AbTabablePanel
{
public:
    static constexpr const char* CHK_CRNT = "cb810a128";
    static constexpr const char* LBL_OBUF = "lb___a122";
    static constexpr const char* SPI_OBUF = "sn810____";
    static constexpr const char* UNT_OBUF = "lb___u032";
    static constexpr const char* BTN_DFLT = "bt810o008";
    static constexpr const char* LBL_NMPT = "lb___a127";
    static constexpr const char* SPI_NMPT = "sn812____";
    static constexpr const char* LBL_OOUT = "lb___a123";
    static constexpr const char* SPI_OOUT = "sn811____";
    static constexpr const char* UNT_OOUT = "lb___u053";
    // The buffer spinner shows kilobytes.
    static constexpr qint32 KILO = 1024;
    // The write time-out spinners show seconds of a value stored in milliseconds.
    static constexpr qint32 MILLI = 1000;
    static constexpr double MIN_TMOUT = 1;
    static constexpr double MAX_TMOUT = 3600;

    AbPortPanel(IfPortChangeObserver* observer, const QString& name, QTabWidget* pane, qint32 portCode);

    using AbTabablePanel::update;

    void forceSetTarget(std::shared_ptr<AbPropOutPort> port);
    std::shared_ptr<AbPropOutPort> getTarget() const { return i_propPort; }
    qint32 forceGetPort() const { return i_cdPort; }
    // Shows the values of the port set.
    void forceDisp();
    // Saves the port set when it is bound to a file; one held in memory counts as saved.
    bool forceSaveProperty();

    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    // The kind's own widgets (registered in the map) and their rows in i_pnlProp.
    virtual void _createPortComponents() {}
    virtual void _layoutPortComponents(QGridLayout*) {}
    // Shows the kind's own values; listeners of each widget stopped while it is set.
    virtual void _dispPortProperty() {}
    // A change of one of the kind's own widgets.
    virtual void _updatePort(const QString&, QObject*) {}

    // A label, a field and a unit label (when named) in a row of a grid.
    void _addRow(QGridLayout* grid, int row, const QString& label, QWidget* field, const QString& unit = QString());
    // The port number spinner of the kinds that have one, and its row.
    void _createPortNoSpinner();
    void _dispPortNo();
    // The write time-out spinner shown in seconds of "WriteTmOut".
    void _createTimeoutSpinner();
    void _dispTimeout();
    // Sets a spinner's range and value with its listener stopped.
    static void _setSpinner(NumberSpinnerEx* spinner, double minimum, double maximum, double value);

    template <class W>
    W* _get(const char* name) const { return dynamic_cast<W*>(i_mprCmp.getComponent(QString::fromLatin1(name))); }

    std::shared_ptr<AbPropOutPort> i_propPort;
    IfPortChangeObserver* i_obsvrPort;
    qint32 i_cdPort;
    QWidget* i_pnlProp = nullptr;
    int i_idxRow = 0;

private:
    void _dispProperty();
};

} // namespace rip
