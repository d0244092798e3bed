/*
 * Shows part of a printer's status record on a tab page and keeps it current. A status event
 * copies the record on the thread that fired it and passes the copy to the GUI thread, where it
 * reaches _dispStatus only if the panel shows this page; forceDisp goes there directly with a
 * fresh copy. Text pages collect rows with _addTextRow, place them with _layoutTextPage, and fill
 * or empty them through _dispTextRows.
 */
#include "rip/printer/AbStatusPanel.h"

#include "cmn/util/GuiThread.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "cmn/widgets/TextField.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/IfStatusPanelParent.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/ComponentFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rip {

// Without a panel i_ctlrStat stays null. The page is not added as a listener here.
AbStatusPanel::AbStatusPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent,
                             AbPrnStat* status, AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model,
                             std::shared_ptr<AbPropOutPort> port)
    : AbTabablePanel(name, parentTab), i_statPrn(status), i_mdtrRoot(parent), i_propSetup(setup),
      i_propModel(std::move(model)), i_propPort(std::move(port)),
      i_ctlrStat(parent != nullptr ? parent->getPrnStatControler() : nullptr)
{
}

AbStatusPanel::~AbStatusPanel()
{
    // The controller is held by a plain pointer, so it must still exist when the page is
    // destroyed.
    if (i_ctlrStat != nullptr)
        i_ctlrStat->removePrnStatListener(this);
}

void AbStatusPanel::forceDisp()
{
    const std::shared_ptr<const AbPrnStat> status = _copyStatus();
    _dispStatus(status.get());
}

std::shared_ptr<const AbPrnStat> AbStatusPanel::_copyStatus() const
{
    if (i_statPrn == nullptr)
        return nullptr;
    return std::shared_ptr<const AbPrnStat>(i_statPrn->clone());
}

void AbStatusPanel::_statusEvent()
{
    // Copied before the hand-over, so the page shows this event's values even if a later reading
    // changes the record first; the captured shared pointer keeps the copy alive until the lambda
    // has run.
    std::shared_ptr<const AbPrnStat> status = _copyStatus();
    cmn::GuiThread::invoke(this, [this, status] { _processStatusEvent(status); });
}

void AbStatusPanel::_processStatusEvent(const std::shared_ptr<const AbPrnStat>& status)
{
    if (_isActive())
        _dispStatus(status.get());
}

bool AbStatusPanel::_isActive() const
{
    return i_mdtrRoot != nullptr && i_mdtrRoot->isActivePanel(this);
}

bool AbStatusPanel::_isStatusActive() const
{
    return i_propPort != nullptr && i_propPort->isStatusActive();
}

bool AbStatusPanel::_isAdmin()
{
    return AppStat::getInstance().isAdmin();
}

bool AbStatusPanel::_isSetupOn(const char* key) const
{
    return i_propSetup != nullptr && i_propSetup->getBoolean(QString::fromLatin1(key));
}

void AbStatusPanel::_setSetupOn(const char* key, bool on)
{
    if (i_propSetup != nullptr)
        i_propSetup->set(QString::fromLatin1(key), on);
}

bool AbStatusPanel::_switchSetupFlag(const QString& widget, const char* onName, const char* offName, const char* key)
{
    if (widget != QLatin1String(onName) && widget != QLatin1String(offName))
        return false;
    const bool on = widget == QLatin1String(onName);
    // With the flag already on, the on button changes nothing and gives false; the off button
    // stores false and gives true. Without a setup _isSetupOn answers false, so only the null
    // check keeps the on button from counting as a change.
    if (i_propSetup == nullptr || on == _isSetupOn(key))
        return false;
    _setSetupOn(key, on);
    return true;
}

void AbStatusPanel::_selectQuietly(cmn::StoppableRadioButton* button, cmn::StoppableRadioButton* other)
{
    // Both are stopped because checking one radio button can uncheck its partner, which would
    // signal too.
    button->stopListener();
    other->stopListener();
    button->setChecked(true);
    button->startListener();
    other->startListener();
}

void AbStatusPanel::_clearStatus()
{
    for (const QString& name : i_mprCmp.getKeyIterator())
        if (auto* field = qobject_cast<QLineEdit*>(i_mprCmp.getComponent(name)))
            field->setText(QString(QLatin1String("")));
}

QGridLayout* AbStatusPanel::_createFrameGrid()
{
    // A widget holds only one layout, so this may run once per page.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(3, 5, 3, 0);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(1);
    return grid;
}

void AbStatusPanel::_addFiller(QGridLayout* grid, int columns)
{
    constexpr int FILLER_ROW = 99;
    grid->addWidget(new QWidget, FILLER_ROW, 0, 1, columns);
    // Only a row with a stretch takes the spare height, so the content rows above stay packed at
    // the top.
    grid->setRowStretch(FILLER_ROW, 1);
}

QLineEdit* AbStatusPanel::_addTextRow(const char* label, const char* field,
                                      std::function<QString(const AbPrnStat&)> value)
{
    QLabel* lbl = LabelFactory::getInstance().create(QString::fromLatin1(label));
    cmn::TextField* txt = TextFieldFactory::getInstance().create(QString::fromLatin1(field));
    txt->setReadOnly(true);
    i_mprCmp.addComponent(lbl);
    i_mprCmp.addComponent(txt);
    i_rows_l.append({lbl, txt, std::move(value)});
    return txt;
}

void AbStatusPanel::_layoutTextRows(QGridLayout* grid)
{
    // With i_nRow at 2, three rows take 2, 3 and 4 and leave it at 5. Every collected row is
    // placed, so a second call would place them all again.
    for (const TextRow& row : std::as_const(i_rows_l)) {
        grid->addWidget(row.label, i_nRow, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(row.field, i_nRow, 1);
        ++i_nRow;
    }
    grid->setColumnStretch(1, 1);
}

void AbStatusPanel::_layoutTextPage()
{
    QGridLayout* grid = _createFrameGrid();
    _layoutTextRows(grid);
    _addFiller(grid, 2);
}

bool AbStatusPanel::_dispTextRows(const AbPrnStat* status)
{
    if (status == nullptr || !status->isStatusReady()) {
        // Works through the component map, so text fields registered there without being rows are
        // emptied too.
        _clearStatus();
        return false;
    }
    for (const TextRow& row : std::as_const(i_rows_l))
        row.field->setText(row.value(*status));
    return true;
}

} // namespace rip
