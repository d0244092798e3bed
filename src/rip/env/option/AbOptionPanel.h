#pragma once

#include "rip/ui/AbTabablePanel.h"

#include <initializer_list>

class QGridLayout;
class QLabel;

namespace cmn {
class IfStoppableListener;
class NumberSpinner;
}

namespace rip {

class OptionDialog;
class XmlEnv;

// One page of the option dialog. It edits the dialog's copy of the environment document: every
// widget change goes straight into the copy (update), and forceDisp shows the copy's values
// with the widgets' listeners stopped. The page adds itself to the dialog's tabbed pane when
// it is made; its tab title is the localised text of its name.
class AbOptionPanel : public AbTabablePanel
{
public:
    AbOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab);

    void forceSetTarget(XmlEnv* target) { i_propEnv = target; }
    void forceDisp();

protected:
    virtual void _dispProperty() = 0;
    // Builds the page; the group titles and labels made while it is laid out take their texts
    // then.
    void _buildPanel() override;

    // A group box with the standard panel border: its title label, then the rows added to the
    // returned grid. The group is placed as the page's next row.
    QGridLayout* _addGroup(const char* titleName, QWidget** groupOut = nullptr);
    // A number spinner with its limits set while its listener is stopped.
    cmn::NumberSpinner* _createSpinner(const char* name, int columns, double minimum, double maximum);
    // A horizontal slider with its ticks and, below it, the labels of the given values (a
    // label's text, at the value's place along the slider).
    QWidget* _labelledSlider(QWidget* slider, int minimum, int maximum, const QList<QPair<int, QString>>& labels);
    // The page's rows end with a stretch.
    void _finishLayout();

    // Stops the listeners of the widgets for its lifetime.
    class Quiet final
    {
    public:
        Quiet(std::initializer_list<cmn::IfStoppableListener*> widgets);
        ~Quiet();

    private:
        QList<cmn::IfStoppableListener*> i_lsnr_l;
    };

    OptionDialog* i_mdtrRoot;
    XmlEnv* i_propEnv = nullptr;
    QGridLayout* i_grdPage = nullptr;
    int i_nmRow = 0;
};

} // namespace rip
