/*
 * Shows two ink sets, rear and front, each with a combo box and its own lines and colour table. In
 * automatic mode the codes come from the printer's record and the boxes are locked; in specify
 * mode they come from the setup and the user picks them. A redisplay settles the mode first, then
 * the tables, the lists, the selections and finally the lines. User input arrives in update, which
 * writes the setup. The code lists i_cdInktype_a and i_cdColorset_a run parallel to the combo
 * entries, so an index into one serves for the other.
 */
#include "rip/printer/ink/Ink010401.h"

#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/db/DbRecord.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/IfStatusPanelParent.h"
#include "rip/printer/ink/InkComponent.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

constexpr int INKSETS = 2;

} // namespace

Ink010401::Ink010401(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent, AbPrnStat* status,
                     AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model, std::shared_ptr<AbPropOutPort> port)
    : AbInkPanel(name, parentTab, parent, status, setup, std::move(model), std::move(port))
{
    // The base makes one table when the controller reports no more than one ink set, but tables 0
    // and 1 are both used below, so the list is filled up to two.
    while (i_rcrdsColor_a.size() < INKSETS)
        i_rcrdsColor_a.append(std::make_shared<DbRecords>());
    for (int s = 0; s < INKSETS; ++s) {
        i_cdInktypeBak_a.append(-1);
        i_cdColorsetBak_a.append(-1);
    }
}

bool Ink010401::_isAutoInkset() const
{
    return _isSetupOn(AbPropPrnSetup::AUTO_INKSET);
}

void Ink010401::_setAutoInkset(bool on)
{
    _setSetupOn(AbPropPrnSetup::AUTO_INKSET, on);
}

// The one place, with _getColorset, that decides between record and setup. Callers therefore
// compare and display the codes of the current mode without asking for it; a missing source counts
// as code 0.
qint32 Ink010401::_getInktype(const AbPrnStat* status, int s) const
{
    if (_isAutoInkset())
        return status != nullptr ? status->getInktypeCode(s) : 0;
    return i_propSetup != nullptr ? i_propSetup->getInktype(s) : 0;
}

qint32 Ink010401::_getColorset(const AbPrnStat* status, int s) const
{
    if (_isAutoInkset())
        return status != nullptr ? status->getColorsetCode(s) : 0;
    return i_propSetup != nullptr ? i_propSetup->getColorset(s) : 0;
}

cmn::StoppableComboBox* Ink010401::_getCombo(int s) const
{
    return s == IDX_REAR ? i_cmbRear : i_cmbFront;
}

void Ink010401::_createComponents()
{
    // Slots are numbered through both ink sets: first by ink, then by headset. With 4 inks and 4
    // headsets there are 2 headsets per set, so slots 1 and 2 use colour 0, slots 3 and 4 colour
    // 1, and the second set starts at slot 9.
    const int perInkset = i_nHeadsets / INKSETS;
    int slot = 0;
    for (int s = 0; s < INKSETS; ++s) {
        QList<InkComponent*> lines;
        for (int k = 1; k <= i_nHeadsetInks; ++k)
            for (int j = 1; j <= perInkset; ++j) {
                ++slot;
                lines.append(
                    _addInkLine(L(INK_INF_) + QString::number(slot), QString::number(slot), slot, s, k - 1));
            }
        i_inkLinesOf.append(lines);
    }
    LabelFactory& labels = LabelFactory::getInstance();
    for (const char* name : {LBL_DTCT, LBL_REAR, LBL_FRNT})
        i_mprCmp.addComponent(labels.create(L(name)));
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create({L(RDO_AUTO), L(RDO_SPECIFY)}, this);
    // The buttons are taken in the order of the names given to the factory, automatic first. A
    // button of another type would leave a null pointer.
    i_rdoAuto = dynamic_cast<cmn::StoppableRadioButton*>(group->buttons().value(0));
    i_rdoSpecify = dynamic_cast<cmn::StoppableRadioButton*>(group->buttons().value(1));
    i_mprCmp.addComponent(i_rdoAuto);
    i_mprCmp.addComponent(i_rdoSpecify);
    i_cmbRear = ComboBoxFactory::getInstance().create(L(CMB_REAR), this, COMBO_ROWS);
    i_cmbFront = ComboBoxFactory::getInstance().create(L(CMB_FRNT), this, COMBO_ROWS);
    i_mprCmp.addComponent(i_cmbRear);
    i_mprCmp.addComponent(i_cmbFront);
}

void Ink010401::_layoutComponents()
{
    QGridLayout* grid = _createInkInfoPanel();
    const auto at = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    auto* detect = new QWidget;
    auto* row = new QHBoxLayout(detect);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(i_rdoAuto);
    row->addWidget(i_rdoSpecify);
    row->addStretch(1);
    grid->addWidget(at(LBL_DTCT), i_nRow, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(detect, i_nRow++, 1);
    // The order matters: entry 0 is paired with the lines of ink set 0, entry 1 with those of ink
    // set 1.
    const QList<QPair<const char*, cmn::StoppableComboBox*>> sets{{LBL_REAR, i_cmbRear}, {LBL_FRNT, i_cmbFront}};
    for (int s = 0; s < INKSETS; ++s) {
        grid->addWidget(at(sets[s].first), i_nRow, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(sets[s].second, i_nRow++, 1);
        auto* lines = new QWidget;
        auto* box = new QHBoxLayout(lines);
        box->setContentsMargins(18, 10, 0, 0);
        box->addWidget(_createLinePanel(i_inkLinesOf.value(s)));
        grid->addWidget(lines, i_nRow++, 0, 1, 2);
    }
    grid->setColumnStretch(1, 1);
    _addFiller(grid, 2);
}

void Ink010401::_buildPanel()
{
    AbInkPanel::_buildPanel();
    // Each record adds one entry to both code lists, even when its codes cannot be read. Skipping
    // such a row would shift every later entry against the combo boxes, which list all the
    // records.
    for (int i = 0; i < i_rcrdsInkset.size(); ++i) {
        const DbRecord& record = i_rcrdsInkset.getRecord(i);
        qint32 inktype = -1;
        qint32 colorset = -1;
        try {
            inktype = record.getInteger(L(COL_INK_TYPE_CODE));
            colorset = record.getInteger(L(COL_COLORSET_CODE));
        } catch (const std::exception&) {
            // Kept as an entry that names no codes.
        }
        i_cdInktype_a.append(inktype);
        i_cdColorset_a.append(colorset);
    }
    _initInksetList();
    _setInkRemain(_isAutoInkset());
}

void Ink010401::_initInksetList()
{
    // Remembers the mode the lists were filled for; _dispStatus compares it to notice a change
    // made elsewhere.
    i_bListAuto = _isAutoInkset();
    for (cmn::StoppableComboBox* box : {i_cmbRear, i_cmbFront}) {
        // Clearing and filling a combo box moves its current index. The listener is stopped
        // meanwhile so that this is not taken for a choice by the user and written to the setup.
        box->stopListener();
        box->clear();
        for (int i = 0; i < i_rcrdsInkset.size(); ++i)
            box->addItem(_getInksetName(i_rcrdsInkset.getRecord(i)));
        // Only automatic mode gets the extra "none" entry, and it must be the last one:
        // _dispInkset finds it by position.
        if (_isAutoInkset())
            box->addItem(_noneText());
        box->startListener();
    }
}

void Ink010401::_initInkInfo(const AbPrnStat* status)
{
    for (int s = 0; s < INKSETS; ++s) {
        if (_isAutoInkset()) {
            const qint32 inktype = _getInktype(status, s);
            const qint32 colorset = _getColorset(status, s);
            _getInkColorTbl(inktype, colorset, s);
            // Codes that match no known ink set leave the table empty, so its lines get no colours
            // from it.
            if (_getInksetName(inktype, colorset).isNull())
                i_rcrdsColor_a[s]->clear();
            i_cdInktypeBak_a[s] = inktype;
            i_cdColorsetBak_a[s] = colorset;
        } else {
            // Specify mode keeps no colours. Setting the remembered codes to -1 makes the next
            // redisplay in automatic mode see a change and read the tables again, unless the
            // printer itself reports -1.
            i_rcrdsColor_a[s]->clear();
            i_cdInktypeBak_a[s] = -1;
            i_cdColorsetBak_a[s] = -1;
        }
    }
}

// One differing code in either ink set is enough, and _initInkInfo then rereads both.
bool Ink010401::_isInkSetCodeChanged(const AbPrnStat* status) const
{
    for (int s = 0; s < INKSETS; ++s)
        if (_getInktype(status, s) != i_cdInktypeBak_a[s] || _getColorset(status, s) != i_cdColorsetBak_a[s])
            return true;
    return false;
}

void Ink010401::_dispInkset(const AbPrnStat* status, int s)
{
    cmn::StoppableComboBox* box = _getCombo(s);
    const qint32 inktype = _getInktype(status, s);
    const qint32 colorset = _getColorset(status, s);
    int index = -1;
    // The first entry with both codes wins, should an ink set be listed twice.
    for (int i = 0; i < i_cdInktype_a.size(); ++i)
        if (i_cdInktype_a[i] == inktype && i_cdColorset_a[i] == colorset) {
            index = i;
            break;
        }
    box->stopListener();
    if (_isAutoInkset()) {
        box->setEnabled(false);
        // With 3 known ink sets the list has 4 entries, so unknown codes select entry 3, the
        // "none" text. This relies on the list having been filled for automatic mode.
        box->setCurrentIndex(index >= 0 ? index : box->count() - 1);
    } else {
        box->setEnabled(true);
        // An index of -1 clears the selection, as there is no "none" entry in this mode.
        box->setCurrentIndex(index);
    }
    box->startListener();
}

void Ink010401::_setInkRemain(bool show)
{
    for (InkComponent* line : getInkLines())
        line->setInkRemain(show);
}

void Ink010401::_dispStatus(const AbPrnStat* status)
{
    if (status == nullptr)
        return;
    const bool statusActive = _isStatusActive();
    // Automatic mode holds only while the status is active, because its codes come from the
    // printer.
    if (_isAutoInkset() && statusActive) {
        _selectQuietly(i_rdoAuto, i_rdoSpecify);
        if (_isInkSetCodeChanged(status))
            _initInkInfo(status);
    } else {
        // Turns the setup flag itself off, not just the display. Nothing in this method turns it
        // on again, so the page stays in specify mode until the flag is set elsewhere or by the
        // radio button.
        if (_isAutoInkset())
            _setAutoInkset(false);
        _selectQuietly(i_rdoSpecify, i_rdoAuto);
        _initInkInfo(status);
    }
    // The mode may have been changed elsewhere since the lists were filled.
    if (i_bListAuto != _isAutoInkset())
        _initInksetList();
    // The remaining ink is shown in automatic mode only, so this has to follow the mode decision
    // above.
    _setInkRemain(_isAutoInkset());
    // Without an active status automatic mode cannot be chosen; the next redisplay would switch it
    // off again.
    i_rdoAuto->setEnabled(statusActive);
    // Comes after the lists are refilled, since refilling loses the selection and changes which
    // entry is last.
    _dispInkset(status, IDX_REAR);
    _dispInkset(status, IDX_FRNT);
    _dispInkLines(status);
}

void Ink010401::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || i_propSetup == nullptr)
        return;
    const QString name = source->objectName();
    // A mode switch changes the entries as well as the bars, so both are renewed at once, and the
    // parent is told afterwards, when the page already matches the new mode.
    if (_switchSetupFlag(name, RDO_AUTO, RDO_SPECIFY, AbPropPrnSetup::AUTO_INKSET)) {
        _initInksetList();
        _setInkRemain(_isAutoInkset());
        if (i_mdtrRoot != nullptr)
            i_mdtrRoot->reportInkSetupChanged();
        return;
    }
    const int s = name == QLatin1String(CMB_REAR) ? IDX_REAR : name == QLatin1String(CMB_FRNT) ? IDX_FRNT : -1;
    if (s < 0)
        return;
    const int index = _getCombo(s)->currentIndex();
    // Rejects an empty selection and the "none" entry, which lies one past the known ink sets:
    // with 3 sets its index is 3. The setup then keeps its codes.
    if (index < 0 || index >= i_cdInktype_a.size())
        return;
    i_propSetup->setInktype(s, i_cdInktype_a[index]);
    i_propSetup->setColorset(s, i_cdColorset_a[index]);
}

} // namespace rip
