/*
 * Runs the media page, where the operator sets the media width and the two margins and sees the
 * remaining length and a picture of the media. Values travel in two directions: _disp writes the
 * setup and status into the widgets, and update takes the operator's input, limits it, stores it
 * in the setup and reports the change. The width in force is either the detected or the typed one,
 * and _getMediaScan makes that choice for both directions. i_dMediaScan holds the width that the
 * margins were last matched to, and _crctMargin compares against it when the media gets narrower.
 */
#include "rip/printer/media/AbMediaPanel.h"

#include "cmn/widgets/StoppableRadioButton.h"
#include "cmn/widgets/TextField.h"
#include "rip/literal/PrnStatLiteral.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/IfStatusPanelParent.h"
#include "rip/printer/media/MediaImagePanel.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/PropPrnStatWindow.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

AbMediaPanel::AbMediaPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent,
                           AbPrnStat* status, AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model,
                           std::shared_ptr<AbPropOutPort> port)
    : AbStatusPanel(name, parentTab, parent, status, setup, std::move(model), std::move(port))
{
}

void AbMediaPanel::_createComponents()
{
    LabelFactory& labels = LabelFactory::getInstance();
    for (const char* name : {LBL_MEDIA, LBL_WIDTH, LBL_HEIGHT, LBL_RIGHT, LBL_LEFT})
        i_mprCmp.addComponent(labels.create(L(name)));
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create({L(RDO_AUTO), L(RDO_SPECIFY)}, this);
    // The buttons are taken by position, so the order of the names passed to the factory decides
    // which one is automatic.
    i_rdoAuto = dynamic_cast<cmn::StoppableRadioButton*>(group->buttons().value(0));
    i_rdoSpecify = dynamic_cast<cmn::StoppableRadioButton*>(group->buttons().value(1));
    i_mprCmp.addComponent(i_rdoAuto);
    i_mprCmp.addComponent(i_rdoSpecify);
    LengthSpinnerExPanelFactory& spinners = LengthSpinnerExPanelFactory::getInstance();
    i_spnWidth = spinners.create(L(TXT_W_SPECIFY), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnRight = spinners.create(L(TXT_RIGHT), this, SPIN_DECIMALS, SPIN_COLUMNS);
    i_spnLeft = spinners.create(L(TXT_LEFT), this, SPIN_DECIMALS, SPIN_COLUMNS);
    for (QWidget* spinner : {static_cast<QWidget*>(i_spnWidth), static_cast<QWidget*>(i_spnRight),
                             static_cast<QWidget*>(i_spnLeft)})
        i_mprCmp.addComponent(spinner);
    cmn::TextField* height = TextFieldFactory::getInstance().create(L(TXT_HEIGHT));
    height->setReadOnly(true);
    height->setAlignment(Qt::AlignRight);
    i_txtHeight = height;
    i_mprCmp.addComponent(height);
    i_pnlImage = new MediaImagePanel(L(PNL_MEDIA_IMAGE), i_statPrn, i_propModel);
    i_pnlImage->build();
    i_mprCmp.addComponent(i_pnlImage);
}

void AbMediaPanel::_layoutComponents()
{
    // The row counter goes up with the last widget of each row, so an inserted widget must go
    // before the one that carries the increment.
    i_grid = _createFrameGrid();
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    i_grid->addWidget(at(LBL_MEDIA), i_nRow++, 0, 1, 2);
    i_grid->addWidget(at(LBL_WIDTH), i_nRow, 0);
    i_grid->addWidget(i_rdoAuto, i_nRow, 1);
    // The picture spans five rows, from the width row down to the left margin row.
    i_grid->addWidget(i_pnlImage, i_nRow++, 2, 5, 1);
    i_grid->addWidget(i_rdoSpecify, i_nRow, 0);
    i_grid->addWidget(i_spnWidth, i_nRow++, 1);
    i_grid->addWidget(at(LBL_HEIGHT), i_nRow, 0);
    i_grid->addWidget(i_txtHeight, i_nRow++, 1);
    i_grid->addWidget(at(LBL_RIGHT), i_nRow, 0);
    i_grid->addWidget(i_spnRight, i_nRow++, 1);
    i_grid->addWidget(at(LBL_LEFT), i_nRow, 0);
    i_grid->addWidget(i_spnLeft, i_nRow++, 1);
    i_grid->setColumnStretch(1, 1);
    i_grid->setColumnStretch(2, 2);
    _addFiller(i_grid, 3);
}

// The step sizes of the spinners live in the window properties, not in the printer setup;
// updateProperty writes the same three keys back.
void AbMediaPanel::loadProperty()
{
    const PropPrnStatWindow& window = PropPrnStatWindow::getInstance();
    i_spnWidth->setStepSize(window.getDouble(L(PropPrnStatWindow::MEDIA_INC_WIDTH)));
    i_spnRight->setStepSize(window.getDouble(L(PropPrnStatWindow::MEDIA_INC_RIGHT_MARGIN)));
    i_spnLeft->setStepSize(window.getDouble(L(PropPrnStatWindow::MEDIA_INC_LEFT_MARGIN)));
    AbStatusPanel::loadProperty();
}

void AbMediaPanel::updateProperty()
{
    PropPrnStatWindow& window = PropPrnStatWindow::getInstance();
    window.set(L(PropPrnStatWindow::MEDIA_INC_WIDTH), i_spnWidth->getStepSize());
    window.set(L(PropPrnStatWindow::MEDIA_INC_RIGHT_MARGIN), i_spnRight->getStepSize());
    window.set(L(PropPrnStatWindow::MEDIA_INC_LEFT_MARGIN), i_spnLeft->getStepSize());
    AbStatusPanel::updateProperty();
}

bool AbMediaPanel::_isAutoMediaWidth() const
{
    return _isSetupOn(AbPropPrnSetup::AUTO_MEDIA_WIDTH);
}

// Without a setup the value reads as 0, and _setSetup does nothing.
double AbMediaPanel::_getSetup(const char* key) const
{
    return i_propSetup != nullptr ? i_propSetup->getDouble(L(key)) : 0.0;
}

void AbMediaPanel::_setSetup(const char* key, double value)
{
    if (i_propSetup != nullptr)
        i_propSetup->set(L(key), value);
}

void AbMediaPanel::_setAutoMediaWidth(bool on)
{
    _setSetupOn(AbPropPrnSetup::AUTO_MEDIA_WIDTH, on);
}

// In automatic mode a missing status gives a width of 0; in the other mode the status is not
// looked at.
double AbMediaPanel::_getMediaScan(const AbPrnStat* status) const
{
    if (_isAutoMediaWidth())
        return status != nullptr ? double(status->getScan()) : 0.0;
    return _getSetup(AbPropPrnSetup::USER_MEDIA_WIDTH);
}

// Adapts the margins to media that became narrower; an equal or greater width changes nothing. The
// whole difference comes off the left margin, down to 0: from 1000 to 900, a left margin of 150
// becomes 50 and one of 60 becomes 0.
void AbMediaPanel::_crctMargin(const AbPrnStat* status)
{
    if (i_propSetup == nullptr)
        return;
    const double width = _getMediaScan(status);
    if (!(width < i_dMediaScan))
        return;
    const double left = _getSetup(AbPropPrnSetup::MARGIN_LEFT);
    const double newLeft = std::max(0.0, left - (i_dMediaScan - width));
    if (newLeft != left)
        _setSetup(AbPropPrnSetup::MARGIN_LEFT, newLeft);
    // The right margin is reduced only when it is wider than the media itself.
    if (_getSetup(AbPropPrnSetup::MARGIN_RIGHT) > width)
        _setSetup(AbPropPrnSetup::MARGIN_RIGHT, width);
    // The margins now fit this width: a later media event of the same media (its remaining
    // length changes with every print, and a setup change comes back as one) must not take the
    // difference off again.
    i_dMediaScan = width;
}

void AbMediaPanel::_processStatusEvent(const std::shared_ptr<const AbPrnStat>& status)
{
    // Must run before a redisplay: _disp sets i_dMediaScan to the new width, after which no
    // difference would be left to correct.
    _crctMargin(status.get());
    AbStatusPanel::_processStatusEvent(status);
}

void AbMediaPanel::_dispStatus(const AbPrnStat* status)
{
    _disp(status);
}

void AbMediaPanel::_disp(const AbPrnStat* status)
{
    // Returns before the listeners are stopped, so every stop below is matched by a start at the
    // end.
    if (i_propSetup == nullptr || status == nullptr)
        return;
    i_dMediaScan = _getMediaScan(status);
    // The lengths set below are not operator input; with the listeners running they could come
    // back through update as changes.
    for (AbLengthSpinnerExPanel* spinner : {i_spnWidth, i_spnRight, i_spnLeft})
        spinner->stopListener();
    const bool statusActive = _isStatusActive();
    bool autoWidth = _isAutoMediaWidth();
    // Without an active status there is no detected width to follow, so the setup itself is
    // switched to the typed width, not just the display.
    if (autoWidth && !statusActive) {
        _setAutoMediaWidth(false);
        autoWidth = false;
    }
    if (autoWidth)
        _selectQuietly(i_rdoAuto, i_rdoSpecify);
    else
        _selectQuietly(i_rdoSpecify, i_rdoAuto);
    i_rdoAuto->setEnabled(statusActive);
    i_spnWidth->setLength(_getSetup(AbPropPrnSetup::USER_MEDIA_WIDTH));
    // The margins are locked when a twin roll model follows the detected width and reports more
    // than one media; with a typed width they stay editable.
    const bool twin = i_propModel && i_propModel->getBoolean(L(AbPropModel::A_TWIN_ROLL)) && autoWidth &&
                      status->getMediaCount() > 1;
    i_spnRight->setEnabled(!twin);
    i_spnLeft->setEnabled(!twin);
    if (i_ctlrStat != nullptr)
        i_txtHeight->setText(PrnStatLiteral::getMediaHeightString(i_ctlrStat->getValidFeed()));
    i_spnRight->setLength(_getSetup(AbPropPrnSetup::MARGIN_RIGHT));
    i_spnLeft->setLength(_getSetup(AbPropPrnSetup::MARGIN_LEFT));
    // The picture gets its own copy, so it does not depend on how long the caller's status lives.
    i_pnlImage->forceDisp(std::shared_ptr<const AbPrnStat>(status->clone()));
    for (AbLengthSpinnerExPanel* spinner : {i_spnWidth, i_spnRight, i_spnLeft})
        spinner->startListener();
}

void AbMediaPanel::_redisplay()
{
    forceDisp();
}

// For changes made by the operator, where no status event brings a status along.
void AbMediaPanel::_crctMarginNow()
{
    const std::shared_ptr<const AbPrnStat> status = _copyStatus();
    _crctMargin(status.get());
}

void AbMediaPanel::_reportChanged()
{
    if (i_mdtrRoot != nullptr)
        i_mdtrRoot->reportMediaSetupChanged();
}

// Handles the radio buttons first, then the width, then the margins. Each branch writes to the
// setup before it reports, so that those who react to the report find the new values.
void AbMediaPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source == nullptr || i_propSetup == nullptr)
        return;
    const QString name = source->objectName();
    if (_switchSetupFlag(name, RDO_AUTO, RDO_SPECIFY, AbPropPrnSetup::AUTO_MEDIA_WIDTH)) {
        // Switching modes can make the width in force smaller, for instance from a typed 1000 to a
        // detected 900, so the margins are corrected before the report.
        _crctMarginNow();
        _reportChanged();
        return;
    }
    if (event.getType() != cmn::ComponentEvent::StateChanged)
        return;
    if (name == QLatin1String(TXT_W_SPECIFY)) {
        const double typed = i_spnWidth->getLength();
        // Without a model the typed value serves as its own maximum, which leaves just the lower
        // limit of 0.
        const double max = i_propModel ? i_propModel->getDouble(L(AbPropModel::MAX_MEDIA_SCAN_SIZE)) : typed;
        // The inner max keeps the upper bound from falling below 0, since std::clamp needs its
        // bounds in order.
        const double value = std::clamp(typed, 0.0, std::max(0.0, max));
        // Remembered because the spinner still shows the typed number. With a maximum of 1600, an
        // entry of 1700 is stored as 1600 and the redisplay puts 1600 into the spinner.
        const bool clamped = value != typed;
        if (value != _getSetup(AbPropPrnSetup::USER_MEDIA_WIDTH)) {
            _setSetup(AbPropPrnSetup::USER_MEDIA_WIDTH, value);
            // While the detected width is in force, a typed width is just stored for later; it
            // affects neither the margins nor the report.
            if (!_isAutoMediaWidth()) {
                _crctMarginNow();
                _reportChanged();
                if (clamped)
                    _redisplay();
                return;
            }
        }
        if (clamped)
            _redisplay();
        return;
    }
    const bool right = name == QLatin1String(TXT_RIGHT);
    if (!right && name != QLatin1String(TXT_LEFT))
        return;
    const std::shared_ptr<const AbPrnStat> status = _copyStatus();
    AbLengthSpinnerExPanel* spinner = right ? i_spnRight : i_spnLeft;
    const char* key = right ? AbPropPrnSetup::MARGIN_RIGHT : AbPropPrnSetup::MARGIN_LEFT;
    const char* other = right ? AbPropPrnSetup::MARGIN_LEFT : AbPropPrnSetup::MARGIN_RIGHT;
    // The two margins together may not exceed the width in force: at a width of 1000 and a left
    // margin of 300, the right one can go up to 700. If the other margin already takes up the
    // whole width, the limit is 0.
    const double limit = std::max(0.0, _getMediaScan(status.get()) - _getSetup(other));
    const double typed = spinner->getLength();
    const double value = std::clamp(typed, 0.0, limit);
    // An entry that is limited back to the stored value is not reported as a change, but the
    // spinner is still corrected below.
    if (value != _getSetup(key)) {
        _setSetup(key, value);
        _reportChanged();
    }
    if (value != typed)
        _redisplay();
}

} // namespace rip
