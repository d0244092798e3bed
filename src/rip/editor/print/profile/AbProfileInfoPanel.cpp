/*
 * Shows the device profile named in the print settings as read-only text, in two group boxes side
 * by side. The base class creates, places and fills the common fields; derived classes add their
 * own through _createComponents, _layoutRightRows and _dispOwn. Components are registered in
 * i_mprCmp under their names, and the layout fetches the labels from there, so creation has to
 * come before layout. _dispProperty looks the profile up by name and passes exceptions to the
 * common handler.
 */
#include "rip/editor/print/profile/AbProfileInfoPanel.h"

#include "cmn/time/TimeCalc.h"
#include "cmn/widgets/TextField.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

QString dateText(const DeviceProfile& profile, const char* column)
{
    const QDateTime date = profile.getDate(L(column));
    // A missing or unreadable date shows as an empty field, not as a formatted invalid date.
    return date.isValid() ? cmn::TimeCalc::labelTimeString(date) : QString();
}

} // namespace

AbProfileInfoPanel::AbProfileInfoPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane)
    : AbTabablePanel(name, pane)
    , i_mdtrPrint(mediator)
{
}

QLineEdit* AbProfileInfoPanel::_field(const char* name)
{
    cmn::TextField* field = TextFieldFactory::getInstance().create(L(name));
    field->setReadOnly(true);
    i_mprCmp.addComponent(field);
    return field;
}

QPlainTextEdit* AbProfileInfoPanel::_area(const char* name)
{
    QPlainTextEdit* area = TextAreaFactory::getInstance().create(L(name));
    area->setReadOnly(true);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setFrameShape(QFrame::Box);
    area->setFrameShadow(QFrame::Plain);
    // Works on a copy, since the widget's own palette can only be replaced through setPalette.
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, BK_COLOR_TEXT_AREA);
    area->setPalette(palette);
    i_mprCmp.addComponent(area);
    return area;
}

QLabel* AbProfileInfoPanel::_label(const char* name)
{
    QLabel* label = LabelFactory::getInstance().create(L(name));
    i_mprCmp.addComponent(label);
    return label;
}

void AbProfileInfoPanel::_createComponents()
{
    _label(LBL_INST);
    i_txtInst = _field(TXT_INST);
    _label(LBL_DATE);
    i_txtDate = _field(TXT_DATE);
    _label(LBL_FILE);
    i_txtFile = _field(TXT_FILE);
    _label(LBL_INFO);
    i_txtInfo = _area(TXT_INFO);
    _label(LBL_CMNT);
    i_txtCmnt = _area(TXT_CMNT);
}

void AbProfileInfoPanel::_layoutComponents()
{
    auto* outer = new QGridLayout(this);
    auto* left = new QGroupBox(this);
    auto* right = new QGroupBox(this);
    outer->addWidget(left, 0, 0);
    outer->addWidget(right, 0, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(1, 1);

    auto* l = new QGridLayout(left);
    int row = 0;
    // The casts give all four pairs the same type; without them the braced list could not be
    // deduced, as the members are of different widget classes.
    for (auto [label, field] : {std::pair{LBL_INST, static_cast<QWidget*>(i_txtInst)}, std::pair{LBL_DATE, static_cast<QWidget*>(i_txtDate)},
                                std::pair{LBL_FILE, static_cast<QWidget*>(i_txtFile)}, std::pair{LBL_INFO, static_cast<QWidget*>(i_txtInfo)}}) {
        l->addWidget(i_mprCmp.getComponent(L(label)), row, 0, Qt::AlignLeft | Qt::AlignTop);
        l->addWidget(field, row, 1);
        ++row;
    }
    l->setColumnStretch(1, 1);
    // After the loop row is 4, so row 3, the profile information, takes the spare height.
    l->setRowStretch(row - 1, 1);

    auto* r = new QGridLayout(right);
    row = 0;
    // row goes in by reference: a derived class that adds rows moves it on, and the comment area
    // follows beneath. With the one row of ClProfileInfoPanel the comment lands in row 1.
    _layoutRightRows(r, row);
    r->addWidget(i_mprCmp.getComponent(L(LBL_CMNT)), row, 0, Qt::AlignLeft | Qt::AlignTop);
    r->addWidget(i_txtCmnt, row, 1);
    r->setColumnStretch(1, 1);
    r->setRowStretch(row, 1);
}

void AbProfileInfoPanel::_dispProperty()
{
    try {
        // Without print settings or a profile controller the fields keep their present text;
        // neither case is reported as an error.
        if (!i_prmPrint)
            return;
        AbDeviceProfileControler* profiles = i_mdtrPrint->getProfileControler();
        if (profiles == nullptr)
            return;
        const std::shared_ptr<DeviceProfile> profile = profiles->getProfileInfo(i_prmPrint->getDeviceProfileName());
        // Caught below, so an unknown name is reported by the handler and does not leave this
        // method. It is thrown before the first setText, so the fields still show the previous
        // profile.
        if (!profile)
            throw std::invalid_argument("no device profile of the name " + i_prmPrint->getDeviceProfileName().toStdString());
        i_txtInst->setText(dateText(*profile, "InstallDate"));
        i_txtDate->setText(dateText(*profile, "CreateDate"));
        i_txtFile->setText(profile->getName());
        i_txtInfo->setPlainText(profile->getString(L("ProfileInfo")));
        i_txtCmnt->setPlainText(profile->getString(L("UserComment")));
        // Inside the try block, so that exceptions from a derived class reach the same handler.
        // The common fields are already filled by then.
        _dispOwn(*profile);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

ClProfileInfoPanel::ClProfileInfoPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane)
    : AbProfileInfoPanel(mediator, name, pane)
{
    // The base constructor leaves build() to the concrete classes, because their overrides take
    // part in virtual calls only once the base part is complete.
    build();
}

void ClProfileInfoPanel::_createComponents()
{
    AbProfileInfoPanel::_createComponents();
    _label(LBL_HCRI);
    i_txtHcri = _field(TXT_HCRI);
}

void ClProfileInfoPanel::_layoutRightRows(QGridLayout* grid, int& row)
{
    grid->addWidget(i_mprCmp.getComponent(L(LBL_HCRI)), row, 0, Qt::AlignLeft);
    grid->addWidget(i_txtHcri, row, 1);
    // Moves on past the row just filled; otherwise the comment area would be placed in the same
    // cells.
    ++row;
}

void ClProfileInfoPanel::_dispOwn(const DeviceProfile& profile)
{
    // The flag is shown as a localized text: v004 when ReplaceIcc is true, v005 when it is false.
    i_txtHcri->setText(LiteralLocalizer::getInstance().getString(L(profile.getBoolean(L("ReplaceIcc")) ? "v004" : "v005")));
}

SpProfileInfoPanel::SpProfileInfoPanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane)
    : AbProfileInfoPanel(mediator, name, pane)
{
    build();
}

} // namespace rip
