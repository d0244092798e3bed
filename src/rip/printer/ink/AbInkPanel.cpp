/*
 * Shows the remaining ink per slot and the name of the ink set in use. Components are created
 * first: the ink set field, which also reads the colour table, and the lines, which share that
 * table. The layout then puts each line in a frame, and every redisplay rereads the table and name
 * if the ink set codes changed before it hands the lines their slots. The tables in i_rcrdsColor_a
 * are refilled in place, so a line and the page keep looking at the same object.
 */
#include "rip/printer/ink/AbInkPanel.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/widgets/TextField.h"
#include "rip/db/DbRecord.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/ink/InkComponent.h"
#include "rip/printer/ink/InkComponentFactory.h"
#include "rip/ui/ComponentFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

AbInkPanel::AbInkPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent, AbPrnStat* status,
                       AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port)
    : AbStatusPanel(name, parentTab, parent, status, setup, std::move(model), std::move(port))
{
    // Without a controller the counts stay 0 and the list of ink sets stays empty.
    if (i_ctlrStat != nullptr) {
        i_rcrdsInkset = i_ctlrStat->getInksets();
        i_nSlots = i_ctlrStat->getInkSlotCount();
        i_nHeadsetInks = i_ctlrStat->getMaxHeadsetInkCount();
        i_nHeadsets = i_ctlrStat->getMaxHeadsetCount();
        i_nInksets = i_ctlrStat->getMaxInksetCount();
    }
    // At least one table is made even for a count of 0, because the single ink set code uses index
    // 0 without a check.
    for (int i = 0; i < std::max(1, i_nInksets); ++i)
        i_rcrdsColor_a.append(std::make_shared<DbRecords>());
}

AbInkPanel::~AbInkPanel() = default;

QList<InkComponent*> AbInkPanel::getInkLines() const
{
    QList<InkComponent*> lines;
    for (const Line& l : i_inkLines)
        lines.append(l.line);
    return lines;
}

InkComponent* AbInkPanel::getInkLine(int slot) const
{
    for (const Line& l : i_inkLines)
        if (l.slot == slot)
            return l.line;
    return nullptr;
}

QString AbInkPanel::_noneText() const
{
    return LiteralLocalizer::getInstance().getString(L(INK_NONE));
}

// The table is emptied before the controller is asked, so colours of the previous ink set do not
// remain when there is no controller. An index outside the list changes nothing and gives false.
bool AbInkPanel::_getInkColorTbl(qint32 inktype, qint32 colorset, int index)
{
    if (index < 0 || index >= i_rcrdsColor_a.size())
        return false;
    DbRecords& table = *i_rcrdsColor_a[index];
    table.clear();
    return i_ctlrStat != nullptr && i_ctlrStat->getInkColorTable(inktype, colorset, table);
}

// The first matching row wins. The null string returned for no match is what callers test with
// isNull; a found name is never null, since the format itself contributes a space.
QString AbInkPanel::_getInksetName(qint32 inktype, qint32 colorset) const
{
    for (int i = 0; i < i_rcrdsInkset.size(); ++i) {
        const DbRecord& record = i_rcrdsInkset.getRecord(i);
        // Caught per row, so that one unreadable row does not end the search through the rest.
        try {
            if (record.getInteger(L(COL_INK_TYPE_CODE)) == inktype && record.getInteger(L(COL_COLORSET_CODE)) == colorset)
                return _getInksetName(record);
        } catch (const std::exception&) {
            // A row without its codes names no ink set.
        }
    }
    return QString();
}

QString AbInkPanel::_getInksetName(const DbRecord& record)
{
    return cmn::MessageFormat::format(L(FRMT_INKSET), record.getString(L(COL_INK_TYPE_NAME)),
                                      record.getString(L(COL_COLORSET_NAME)));
}

InkComponent* AbInkPanel::_addInkLine(const QString& name, const QString& label, int slot, int table, int colorIndex)
{
    // Slots count from 1 and the record from 0: slot 1 reads entry 0.
    std::unique_ptr<InkStat> status = i_statPrn != nullptr ? i_statPrn->getInkStat(slot - 1) : nullptr;
    // The line gets the shared pointer to the table, not a copy of its rows. A table index outside
    // the list gives a null pointer.
    InkComponent* line = InkComponentFactory::getInstance().create(
        name, label, std::move(status), i_rcrdsColor_a.value(table), colorIndex, i_propModel, i_nSlots);
    i_mprCmp.addComponent(line);
    // The holder stays null here; _createLinePanel fills it in once the line has a frame.
    i_inkLines.append({line, slot});
    return line;
}

// Takes two passes, because whether a line is shown depends on all the slots. With reports {yes,
// no, yes} the second line is hidden; with {no, no, no} all three stay visible, so a page without
// any report is not blank.
void AbInkPanel::_dispInkLines(const AbPrnStat* status)
{
    bool anyReported = false;
    QList<bool> reported;
    for (const Line& l : std::as_const(i_inkLines)) {
        std::unique_ptr<InkStat> ink = status != nullptr ? status->getInkStat(l.slot - 1) : nullptr;
        // Noted before the move below, which leaves ink null.
        reported.append(ink != nullptr && ink->isReported());
        anyReported = anyReported || reported.last();
        l.line->setInkStat(std::move(ink));
    }
    for (qsizetype i = 0; i < i_inkLines.size(); ++i) {
        // The frame is hidden rather than the line alone, otherwise its empty border would stay on
        // the page.
        const Line& l = i_inkLines.at(i);
        (l.holder != nullptr ? l.holder : static_cast<QWidget*>(l.line))->setVisible(!anyReported || reported.at(i));
    }
}

// Works on ink set 0 and takes both codes as 0 when there is no record. The codes are remembered
// even if no known ink set matches, so the lookup is not repeated at each redisplay while the
// printer keeps reporting the same ones.
void AbInkPanel::_initInkInfo(const AbPrnStat* status)
{
    const qint32 inktype = status != nullptr ? status->getInktypeCode(0) : 0;
    const qint32 colorset = status != nullptr ? status->getColorsetCode(0) : 0;
    _getInkColorTbl(inktype, colorset, 0);
    i_sInksetName = _getInksetName(inktype, colorset);
    // Unknown codes show the "none" text, and the table is emptied so that no colours appear for
    // an ink set that has no name.
    if (i_sInksetName.isNull()) {
        i_sInksetName = _noneText();
        i_rcrdsColor_a[0]->clear();
    }
    i_cdInktypeBak = inktype;
    i_cdColorsetBak = colorset;
}

bool AbInkPanel::_isInkSetCodeChanged(const AbPrnStat* status) const
{
    return status != nullptr &&
           (status->getInktypeCode(0) != i_cdInktypeBak || status->getColorsetCode(0) != i_cdColorsetBak);
}

void AbInkPanel::_dispStatus(const AbPrnStat* status)
{
    _dispSingleInkset(status);
}

void AbInkPanel::_dispSingleInkset(const AbPrnStat* status)
{
    if (status == nullptr)
        return;
    // Must come before the name and the lines are shown, since it replaces both the name and the
    // colour rows.
    if (_isInkSetCodeChanged(status))
        _initInkInfo(status);
    if (auto* field = i_mprCmp.get<QLineEdit>(L(TXT_INK_STAT)))
        field->setText(i_sInksetName);
    _dispInkLines(status);
}

void AbInkPanel::_createInksetField()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_INK_STAT)));
    cmn::TextField* field = TextFieldFactory::getInstance().create(L(TXT_INK_STAT));
    field->setReadOnly(true);
    i_mprCmp.addComponent(field);
    // The copy is held in a local so that the plain pointer passed on stays valid during the call.
    // Reading here fills the table before the first redisplay.
    const std::shared_ptr<const AbPrnStat> status = _copyStatus();
    _initInkInfo(status.get());
}

QGridLayout* AbInkPanel::_createInkInfoPanel()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    QScrollArea* scroll = ScrollPaneFactory::getInstance().create(
        L(SPN_INK), ScrollPaneFactory::HORIZONTAL_SCROLLBAR_AS_NEEDED, ScrollPaneFactory::VERTICAL_SCROLLBAR_AS_NEEDED);
    scroll->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Lets the inner panel grow with the viewport; otherwise it would keep its own size and the
    // stretch settings of the grid would have no effect.
    scroll->setWidgetResizable(true);
    i_mprCmp.addComponent(scroll);
    outer->addWidget(scroll);
    auto* info = new QWidget;
    info->setObjectName(L(PNL_INK_INFO));
    scroll->setWidget(info);
    auto* grid = new QGridLayout(info);
    grid->setContentsMargins(3, 5, 3, 0);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(1);
    return grid;
}

QWidget* AbInkPanel::_createLinePanel(const QList<InkComponent*>& lines, QWidget* caption)
{
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(2, 2, 2, 2);
    box->setSpacing(1);
    if (caption != nullptr)
        box->addWidget(caption);
    for (InkComponent* line : lines) {
        auto* frame = new QFrame;
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        auto* inner = new QVBoxLayout(frame);
        inner->setContentsMargins(1, 1, 1, 1);
        inner->addWidget(line);
        box->addWidget(frame);
        // Remembers the frame as the line's holder, which _dispInkLines shows and hides.
        for (Line& l : i_inkLines)
            if (l.line == line)
                l.holder = frame;
    }
    // Takes up the spare height, so the lines stay together at the top.
    box->addStretch(1);
    return panel;
}

void AbInkPanel::_layoutSingleInkset(const QList<QList<InkComponent*>>& columns, const QList<const char*>& captions)
{
    QGridLayout* grid = _createInkInfoPanel();
    grid->addWidget(i_mprCmp.getComponent(L(LBL_INK_STAT)), i_nRow, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The row number moves on only with the second widget, which keeps label and field on one row.
    grid->addWidget(i_mprCmp.getComponent(L(TXT_INK_STAT)), i_nRow++, 1);
    auto* lines = new QWidget;
    auto* row = new QHBoxLayout(lines);
    row->setContentsMargins(18, 10, 0, 0);
    for (int c = 0; c < columns.size(); ++c) {
        // Captions may be fewer than columns: three columns with two captions leave the third
        // without one.
        QWidget* caption = c < captions.size() ? i_mprCmp.getComponent(L(captions[c])) : nullptr;
        row->addWidget(_createLinePanel(columns[c], caption), 1, Qt::AlignTop);
    }
    grid->addWidget(lines, i_nRow++, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    _addFiller(grid, 2);
}

} // namespace rip
