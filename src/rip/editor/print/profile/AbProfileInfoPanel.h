/*
 * Shows what is known of the device profile of the current print document. The document arrives
 * through forceSetTarget, which only stores it; the fields change when forceDisp or
 * forceDeviceProfileChanged runs _dispProperty, so a caller sets the target first and displays
 * afterwards. The base class holds the shared fields, and two empty virtual hooks let a subclass
 * add fields and rows of its own without repeating the rest.
 */
#pragma once

#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/print/IfConditionColleague.h"
#include "rip/ui/AbTabablePanel.h"

#include <QColor>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace rip {

class AbConditionsPanel;
class DeviceProfile;
class XmlPrint;

// The profile-information tab ("pl___p407"): what the profile database says about the job's
// device profile, read-only.
class AbProfileInfoPanel : public AbTabablePanel, public IfConditionColleague, public IfDeviceProfileRelatedColleague
{
public:
    static constexpr const char* LBL_INST = "lb___c218";
    static constexpr const char* TXT_INST = "xf____218";
    static constexpr const char* LBL_DATE = "lb___c219";
    static constexpr const char* TXT_DATE = "xf____219";
    static constexpr const char* LBL_FILE = "lb___c217";
    static constexpr const char* TXT_FILE = "xf____217";
    static constexpr const char* LBL_INFO = "lb___w800";
    static constexpr const char* TXT_INFO = "xf____800";
    static constexpr const char* LBL_CMNT = "lb___c220";
    static constexpr const char* TXT_CMNT = "xf____200";
    static constexpr const char* LBL_HCRI = "lb___c224";
    static constexpr const char* TXT_HCRI = "xf____224";
    static inline const QColor BK_COLOR_TEXT_AREA{235, 235, 228};

    void forceDeviceProfileChanged() override { _dispProperty(); }
    void forceDisp() override { _dispProperty(); }
    void forceSetTarget(const std::shared_ptr<XmlPrint>& print) override { i_prmPrint = print; }

protected:
    AbProfileInfoPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane);

    // Fills the fields from the document's profile; a failure keeps what they showed.
    virtual void _dispProperty();
    // The colour panel's own fields.
    virtual void _dispOwn(const DeviceProfile&) {}
    void _createComponents() override;
    void _layoutComponents() override;
    // The right half's rows above the comment (none here).
    virtual void _layoutRightRows(QGridLayout*, int&) {}

    QLineEdit* _field(const char* name);
    QPlainTextEdit* _area(const char* name);
    QLabel* _label(const char* name);

    AbConditionsPanel* i_mdtrPrint;
    std::shared_ptr<XmlPrint> i_prmPrint;
    QLineEdit* i_txtInst = nullptr;
    QLineEdit* i_txtDate = nullptr;
    QLineEdit* i_txtFile = nullptr;
    QPlainTextEdit* i_txtInfo = nullptr;
    QPlainTextEdit* i_txtCmnt = nullptr;
};

// Adds one field to the shared ones by filling both hooks and extending the component creation.
class ClProfileInfoPanel final : public AbProfileInfoPanel
{
public:
    ClProfileInfoPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane);

protected:
    // Virtual calls made while the base constructor runs stop at the base version, so this
    // override can be reached only from this class's own constructor or later.
    void _createComponents() override;
    void _dispOwn(const DeviceProfile& profile) override;
    // The row comes by reference so that rows placed here can move it on for the comment below
    // them.
    void _layoutRightRows(QGridLayout* grid, int& row) override;

private:
    // This initializer runs after the base constructor, so a pointer stored any earlier would be
    // reset to null.
    QLineEdit* i_txtHcri = nullptr;
};

// Leaves both hooks empty and so shows the shared fields alone.
class SpProfileInfoPanel final : public AbProfileInfoPanel
{
public:
    SpProfileInfoPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane);
};

} // namespace rip
