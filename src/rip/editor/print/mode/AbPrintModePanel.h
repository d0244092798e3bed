#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/print/IfConditionColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QList>

#include <memory>

class QGridLayout;
class QGroupBox;
class QScrollArea;

namespace rip {

class AbConditionsPanel;
class AbDeviceProfileControler;
class AbProcessUseHeadunit;
class AbPropModel;
class DeviceProfile;

// The print-mode tab of the print-settings tab ("pl___p000"): how the printer lays the ink
// down for the layout (direction, layers, drying pause, margins and feeds, cut and form feed,
// suction fan, heaters, head units, dot sizes, head height, feed correction, mask pattern).
// Every change goes into the layout's print parameters at once. The colour and the separation
// panels add their own controls and arrange the groups; this class places only the scrolling
// frame the groups flow in.
class AbPrintModePanel : public AbTabablePanel, public IfConditionColleague, public IfDeviceProfileRelatedColleague
{
public:
    static constexpr const char* PNL_MODE = "pl____mod";
    static constexpr const char* SPN_MODE = "sp____mod";
    static constexpr const char* LBL_DIRECTION = "lb___p002";
    static constexpr const char* RDO_UNI = "rb600p003";
    static constexpr const char* RDO_BI = "rb601p004";
    static constexpr const char* LBL_BEFORE = "lb___p009";
    static constexpr const char* SPI_BEFORE = "xf600____";
    static constexpr const char* LBL_AFTER = "lb___p010";
    static constexpr const char* SPI_AFTER = "xf601____";
    static constexpr const char* LBL_LAYER = "lb___p005";
    static constexpr const char* SPI_LAYER = "xf602____";
    static constexpr const char* LBL_DRY = "lb___p006";
    static constexpr const char* SPI_DRY = "xf603____";
    static constexpr const char* CHK_CUT = "cb600p008";
    static constexpr const char* CHK_FF = "cb601p012";
    static constexpr const char* LBL_FAN = "lb___p014";
    static constexpr const char* LST_FAN = "lt604____";
    static constexpr const char* LBL_FEED = "lb___p015";
    static constexpr const char* SPI_FEED = "xf607____";
    static constexpr const char* CHK_TAIL = "cb604p017";
    static constexpr const char* LBL_STANDBY = "lb___p019";
    static constexpr const char* RDO_STANDBY_PNL = "rb602v016hs";
    static constexpr const char* RDO_STANDBY_JOB = "rb604v018hs";
    static constexpr const char* CMB_STANDBY = "mx600____";
    static constexpr const char* LBL_STANDBY_UNIT = "lb___u052hs";
    static constexpr const char* LBL_OFF = "lb___p020";
    static constexpr const char* RDO_OFF_PNL = "rb602v016ho";
    static constexpr const char* RDO_OFF_JOB = "rb604v018ho";
    static constexpr const char* CMB_OFF = "mx601____";
    static constexpr const char* LBL_OFF_UNIT = "lb___u052ho";
    static constexpr const char* LBL_HEADUNIT = "lb___p021";
    static constexpr const char* RDO_HEADUNIT_PNL = "rb602v016uh";
    static constexpr const char* RDO_HEADUNIT_JOB = "rb604v018uh";
    // Followed by the unit index from 0.
    static constexpr const char* CHK_HEADUNIT = "cb606____";
    static constexpr const char* LBL_DOT = "lb___p026";
    static constexpr const char* RDO_DOT_PROFILE = "rb603v017ds";
    static constexpr const char* RDO_DOT_JOB = "rb604v018ds";
    static constexpr const char* LBL_DOT_L = "lb___c868";
    static constexpr const char* SPI_DOT_L = "xf610c868";
    static constexpr const char* LBL_DOT_M = "lb___c869";
    static constexpr const char* SPI_DOT_M = "xf611c869";
    static constexpr const char* LBL_DOT_S = "lb___c870";
    static constexpr const char* SPI_DOT_S = "xf612c870";
    static constexpr const char* TXT_DOT_PROFILE = "xf616___p";
    static constexpr const char* SPI_DOT_JOB = "xf616___u";
    static constexpr const char* LBL_HEAD_HEIGHT = "lb___p027";
    static constexpr const char* RDO_HEAD_HEIGHT_PNL = "rb602v016hh";
    static constexpr const char* RDO_HEAD_HEIGHT_JOB = "rb604v018hh";
    static constexpr const char* SPI_HEAD_HEIGHT = "xf613____";
    static constexpr const char* CHK_DISTANCE = "cb607p028";
    static constexpr const char* LBL_DISTANCE = "lb___c871";
    static constexpr const char* SPI_DISTANCE = "xf614____";
    static constexpr const char* LBL_DISTANCE_CORRECT = "lb___c872";
    static constexpr const char* SPI_DISTANCE_CORRECT = "xf615____";
    static constexpr const char* CHK_MASK = "cb608p029";

    ~AbPrintModePanel() override;

    void forceSetTarget(const std::shared_ptr<XmlPrint>& print) override;
    void forceDisp() override;
    void forceDeviceProfileChanged() override;
    using AbTabablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    AbProcessUseHeadunit* getHeadunitRule() const { return i_procHeadunit.get(); }
    int getHeadunitCount() const { return i_iHeadunit; }

protected:
    // The subclass sets the profile controller and then builds the panel.
    AbPrintModePanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane);

    virtual void _dispDotSize();
    virtual void _dispUseHeadunit();
    virtual int _getHeadunitCount();
    virtual void _setEnabled();

    void _createComponents() override;
    void _layoutComponents() override;

    // Helpers of the arrangements: a bordered group added to the flowing panel, and a control
    // of the map by name (null when the model does not have it).
    QGridLayout* _addGroup();
    QWidget* _cmp(const char* name) const;
    QWidget* _cmp(const QString& name) const;
    // Adds a control at a cell when it exists.
    void _place(QGridLayout* grid, const char* name, int row, int column, int rowSpan = 1, int columnSpan = 1);
    // The groups both arrangements share, each added only where the model has it.
    void _addDirectionGroup();
    void _addLayerGroup();
    void _addFanGroups();
    void _addAfterFeedGroup();
    void _addHeaterGroups();
    void _addHeadunitGroup();
    void _addHeadHeightGroup();
    void _addDistanceGroup();

    bool _option(const char* key) const;
    // Whether a control was put into one of the groups.
    bool _isPlaced(const QWidget* w) const;
    std::shared_ptr<DeviceProfile> _getProfile() const;
    // The component name of an event's source (the first named object up its parents).
    static QString _nameOf(QObject* source);

    AbConditionsPanel* i_mdtrPrint;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<AbPropModel> i_propModel;
    QList<qint32> i_iFanValue_a;
    int i_iHeadunit = 0;
    std::shared_ptr<AbProcessUseHeadunit> i_procHeadunit;
    AbDeviceProfileControler* i_ctlrProf = nullptr;
    QWidget* i_pnlDotSize = nullptr;
    QWidget* i_pnlMode = nullptr;
    QScrollArea* i_spnMode = nullptr;

private:
    void _select(const char* name);
    void _setNumber(const char* name, double value);
    void _setNumberQuietly(const char* name, double value);
    void _setChecked(const char* name, bool checked);
    void _setEnabled(const char* name, bool enabled);
    double _number(QObject* source) const;
    void _afterFeedChanged(double typed);
    void _distanceChanged(const char* name);
    void _dotSizeChanged(const char* name);
    void _selectComboText(const char* name, const QString& text);
};

} // namespace rip
