/*
 * Adds the colour controls to the shared print-mode panel and keeps them in step with the job's
 * print parameters and device profile. The _init steps fill the controls from those two sources,
 * and some also write derived values back. update() carries an operator's change into the
 * parameters and reruns the steps that depend on it. Order matters: the pass is settled before
 * fast print is derived from it, and the special colour set before the clear UV and smooth
 * gradation steps read it. Listeners are stopped wherever filling a control must not count as an
 * operator's change.
 */
#include "rip/editor/print/mode/ClPrintModePanel.h"

#include "cmn/util/NameItem.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/HalftoneGroup.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/mode/PrintModeRules.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>

#include <cmath>
#include <stdexcept>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

QString lit(const char* key)
{
    return LiteralLocalizer::getInstance().getString(L(key));
}

cmn::StoppableList* listOf(QWidget* w)
{
    // The cast gives null both for a missing control and for one that is not a list pane.
    auto* pane = dynamic_cast<cmn::ListPane*>(w);
    return pane ? pane->getList() : nullptr;
}

// Names the controls of the clear UV rows: index 0 gives the plain name followed by 0. update()
// cuts the number off again to find the row.
QString indexed(const char* name, int n)
{
    return L(name) + QString::number(n);
}

} // namespace

ClPrintModePanel::ClPrintModePanel(AbConditionsPanel* mediator, const QString& name, QTabWidget* pane)
    : AbPrintModePanel(mediator, name, pane)
{
    // The profiles of the tab, which are the colour profiles of the job's printer.
    i_ctlrProf = mediator != nullptr ? mediator->getProfileControler() : EditorControler::getInstance().getClProfileControler();
    // Called here and not in the base constructor, where virtual calls would not yet reach this
    // class's overrides. The profile controller has to be set by then.
    build();
}

// The one condition shared by the layout and both UV steps, so that the steps leave the UV
// controls alone when their groups were not placed.
bool ClPrintModePanel::_uvPlaced() const
{
    return i_propModel && i_propModel->isColorReplaceable() && _option(AbPropModel::O_UV_IRRADIATION);
}

void ClPrintModePanel::_createComponents()
{
    AbPrintModePanel::_createComponents();
    auto label = [this](const QString& name) { i_mprCmp.addComponent(LabelFactory::getInstance().create(name)); };
    // The buttons are registered one by one, because _cmp looks up single controls by name and not
    // their group.
    auto radios = [this](const QStringList& names) {
        QButtonGroup* group = RadioButtonGroupFactory::getInstance().create(names, this);
        for (QAbstractButton* b : group->buttons())
            i_mprCmp.addComponent(b);
    };
    auto times = [this](const char* name, int maximum) {
        cmn::NumberSpinner* spinner = NumberSpinnerFactory::getInstance().create(L(name), this, 0, 1);
        // Setting the range can move the spinner's value, and that must not arrive in update() as
        // a change made by the operator.
        spinner->stopListener();
        spinner->setMinimum(1);
        spinner->setMaximum(maximum);
        spinner->startListener();
        i_mprCmp.addComponent(spinner);
    };
    QStringList illumination{lit("v016")};
    // Without a property model the combo boxes still get the single v016 entry set above.
    if (i_propModel)
        illumination = PrintModeRules::illuminationTexts(lit("v016"), i_propModel->getUvIlluminationString(), lit("u111"));

    label(L(LBL_PASS));
    i_mprCmp.addComponent(ListPaneFactory::getInstance().create(L(LST_PASS), this, 3));
    label(L(LBL_SP_COLOR));
    i_mprCmp.addComponent(ListPaneFactory::getInstance().create(L(LST_SP_COLOR), this, 3));
    label(L(LBL_COLOR));
    label(L(LBL_COLOR_UV));
    radios({L(RDO_COLOR_UV_PNL), L(RDO_COLOR_UV_PRINT)});
    label(L(LBL_COLOR_UV_ILL));
    i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(L(CMB_COLOR_UV_ILL), this, 5, illumination, -1));
    label(L(LBL_CLEAR));
    label(L(LBL_CLEAR_TIMES));
    times(NUM_CLEAR_TIMES, 9);
    label(L(LBL_CLEAR_UV));
    radios({L(RDO_CLEAR_UV_PNL), L(RDO_CLEAR_UV_PRINT), L(RDO_CLEAR_UV_TIMES)});
    times(NUM_CLEAR_UV_TIMES, CLEAR_UV_PASSES);
    // A row is created for every possible pass, whatever the current count. Each has its own
    // widget, so that one setVisible call shows or hides the label and the combo box together.
    for (int n = 0; n < CLEAR_UV_PASSES; ++n) {
        auto* row = new QWidget();
        row->setObjectName(indexed(PNL_CLEAR_UV_ILL, n));
        i_mprCmp.addComponent(row);
        QLabel* passLabel = LabelFactory::getInstance().create(indexed(LBL_CLEAR_UV_ILL, n));
        i_mprCmp.addComponent(passLabel);
        i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(indexed(CMB_CLEAR_UV_ILL, n), this, 5, illumination, -1));
    }
    label(L(LBL_HALF));
    i_mprCmp.addComponent(ListPaneFactory::getInstance().create(L(LST_HALF), this, 2));
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_SMOOTH), this));
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_FAST), this));
}

void ClPrintModePanel::_layoutComponents()
{
    // This class's own controls exist whatever the model offers; here they are only placed or left
    // out. The steps can therefore look up a control such as CHK_SMOOTH even when no group shows
    // it.
    const bool vertical = i_propModel && i_propModel->isVertical();
    const bool replaceable = i_propModel && i_propModel->isColorReplaceable();
    {
        QGridLayout* g = _addGroup();
        _place(g, LBL_PASS, 0, 0);
        _place(g, LST_PASS, 1, 0);
    }
    if (_option(AbPropModel::O_SELECT_MASK_PATTERN))
        _place(_addGroup(), CHK_MASK, 0, 0);
    if (replaceable) {
        QGridLayout* g = _addGroup();
        _place(g, LBL_SP_COLOR, 0, 0);
        _place(g, LST_SP_COLOR, 1, 0);
    }
    if (_uvPlaced()) {
        QGridLayout* g = _addGroup();
        _place(g, LBL_COLOR, 0, 0, 1, 3);
        _place(g, LBL_COLOR_UV, 1, 0);
        _place(g, RDO_COLOR_UV_PNL, 1, 1);
        _place(g, RDO_COLOR_UV_PRINT, 1, 2);
        _place(g, LBL_COLOR_UV_ILL, 2, 0);
        _place(g, CMB_COLOR_UV_ILL, 2, 1, 1, 2);

        QGridLayout* c = _addGroup();
        // Kept because the whole bordered group is hidden while the chosen special colour set has
        // no clear ink.
        i_pnlUV = c->parentWidget();
        _place(c, LBL_CLEAR, 0, 0, 1, 4);
        _place(c, LBL_CLEAR_TIMES, 1, 0);
        _place(c, NUM_CLEAR_TIMES, 1, 1);
        _place(c, LBL_CLEAR_UV, 2, 0);
        _place(c, RDO_CLEAR_UV_PNL, 2, 1);
        _place(c, RDO_CLEAR_UV_PRINT, 2, 2);
        _place(c, RDO_CLEAR_UV_TIMES, 3, 1);
        _place(c, NUM_CLEAR_UV_TIMES, 3, 2);
        for (int n = 0; n < CLEAR_UV_PASSES; ++n) {
            QWidget* row = _cmp(indexed(PNL_CLEAR_UV_ILL, n));
            auto* line = new QGridLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            // Names count from 0 but the operator reads passes from 1, so the label of index 0
            // ends in 1.
            if (auto* passLabel = qobject_cast<QLabel*>(_cmp(indexed(LBL_CLEAR_UV_ILL, n))))
                passLabel->setText(passLabel->text() + QLatin1Char(' ') + QString::number(n + 1));
            line->addWidget(_cmp(indexed(LBL_CLEAR_UV_ILL, n)), 0, 0);
            line->addWidget(_cmp(indexed(CMB_CLEAR_UV_ILL, n)), 0, 1);
            // Grid rows 0 to 3 hold the fixed controls, so index 0 goes to row 4 and index 1 to
            // row 5, across all four columns.
            c->addWidget(row, 4 + n, 0, 1, 4, Qt::AlignLeft);
        }
    }
    {
        QGridLayout* g = _addGroup();
        _place(g, LBL_HALF, 0, 0);
        _place(g, LST_HALF, 1, 0);
        if (replaceable && PropAppValue::getInstance().getBoolean(L(PropAppValue::ENABLE_GRADATION_INTERPORATION)))
            _place(g, CHK_SMOOTH, 2, 0);
    }
    _addDirectionGroup();
    {
        QGridLayout* g = _addGroup();
        if (vertical) {
            _place(g, LBL_BEFORE, 0, 0);
            _place(g, SPI_BEFORE, 0, 1);
            _place(g, LBL_AFTER, 1, 0);
            _place(g, SPI_AFTER, 1, 1);
        }
        _place(g, CHK_TAIL, 2, 0, 1, 2);
    }
    _addLayerGroup();
    const bool fast = _option(AbPropModel::O_FAST_PRINT);
    const bool cut = _option(AbPropModel::O_MEDIA_CUT);
    // vertical is true only when there is a model, so the pointer is not used when it is null.
    const bool ff = vertical && i_propModel->isPagesJobEditable();
    // The group is added only when at least one of the three boxes goes into it, which avoids an
    // empty border. Each box keeps its own row number whichever of the others are present.
    if (fast || cut || ff) {
        QGridLayout* g = _addGroup();
        if (fast)
            _place(g, CHK_FAST, 0, 0);
        if (cut)
            _place(g, CHK_CUT, 1, 0);
        if (ff)
            _place(g, CHK_FF, 2, 0);
    }
    _addFanGroups();
    _addAfterFeedGroup();
    _addHeaterGroups();
    _addHeadunitGroup();
    if (_option(AbPropModel::O_DOT_SIZE)) {
        QGridLayout* g = _addGroup();
        // The pointer is a member of the base class, but the group is built here, so it stays null
        // for a model without the dot size option.
        i_pnlDotSize = g->parentWidget();
        _place(g, LBL_DOT, 0, 0, 1, 4);
        _place(g, RDO_DOT_PROFILE, 1, 0);
        _place(g, LBL_DOT_L, 1, 1);
        _place(g, SPI_DOT_L, 1, 2);
        _place(g, TXT_DOT_PROFILE, 1, 3);
        _place(g, RDO_DOT_JOB, 2, 0);
        _place(g, LBL_DOT_M, 2, 1);
        _place(g, SPI_DOT_M, 2, 2);
        _place(g, SPI_DOT_JOB, 2, 3);
        _place(g, LBL_DOT_S, 3, 1);
        _place(g, SPI_DOT_S, 3, 2);
    }
    _addHeadHeightGroup();
    _addDistanceGroup();
    // The base part comes last: it places the scrolling frame, and by now the groups that flow in
    // it have been added.
    AbPrintModePanel::_layoutComponents();
}

// ----- the steps

void ClPrintModePanel::forceDisp()
{
    // The base shows its own controls first and copes with a missing document itself; the steps
    // below read i_prmPrint without checking, hence the return.
    AbPrintModePanel::forceDisp();
    if (!i_prmPrint)
        return;
    // Pass and halftone run in show mode, so displaying a job does not replace its stored values
    // by ones the profile offers. Other steps may still store something, for example the density
    // setting.
    _initPass(false, true);
    _initSpColorset();
    _initColorUvIrradiation();
    _initClearUvIrradiation();
    _initHalftone(false, true);
    _initSmoothGradation();
    _initFastPrint(false);
    _initDensity2Layer();
}

void ClPrintModePanel::forceDeviceProfileChanged()
{
    if (!i_prmPrint)
        return;
    // With true, pass, halftone and fast print start from the new profile's defaults instead of
    // the document's values. The pass comes before fast print, which looks up its flag by the
    // stored pass.
    _initPass(true);
    _initSpColorset();
    _initClearUvIrradiation();
    _initHalftone(true);
    _initSmoothGradation();
    _initFastPrint(true);
    _initSelectMaskPattern();
    _initDensity2Layer();
    AbPrintModePanel::forceDeviceProfileChanged();
}

QList<qint32> ClPrintModePanel::_offeredPasses(const DeviceProfile& profile) const
{
    // An unset mask flag counts as off. The flag is read from the document each time, so the
    // result can differ before and after a change of CHK_MASK.
    return PrintModeRules::offeredPasses(profile.getPasses(), profile.getSelectMaskPasses(),
                                         i_prmPrint->getSelectMaskPattern().value_or(false));
}

// Refills the pass list and selects a row in one of two ways. In show mode the listener stays off
// during the selection, so nothing is stored. Otherwise it is on again before the selection, so
// the new row goes through update(), which stores the pass and derives fast print.
void ClPrintModePanel::_initPass(bool profileChanged, bool show)
{
    try {
        const std::shared_ptr<DeviceProfile> profile = _getProfile();
        if (!profile)
            throw std::runtime_error("no device profile of the job's name");
        cmn::StoppableList* list = listOf(_cmp(LST_PASS));
        // Read before clear() removes the rows. A list of one row left the operator no choice, so
        // its pass is not remembered as a preference.
        std::optional<qint32> remembered;
        if (list->count() > 1 && list->getSelectedIndex() >= 0)
            remembered = list->item(list->getSelectedIndex())->text().toInt();
        const QList<qint32> offered = _offeredPasses(*profile);
        list->stopListener();
        list->clear();
        for (qint32 pass : offered)
            list->addItem(QString::number(pass));
        // With 4, 8 and 16 offered, a stored 8 selects row 1, while a stored 6 gives index -1 and
        // no row.
        if (show) {
            // The document's pass where it is offered; one that is not stays in the document
            // with no row selected, until the operator chooses one.
            const int index = int(offered.indexOf(i_prmPrint->getPass().value_or(-1)));
            if (index >= 0)
                list->setSelectedIndex(index);
            list->startListener();
            return;
        }
        // After a profile change the document's pass was meant for the old profile, so the new
        // default is wanted instead. The remembered pass is handed to the rule beside it.
        const std::optional<qint32> wanted = profileChanged ? std::optional<qint32>(profile->getDefaultPass()) : i_prmPrint->getPass();
        list->startListener();
        const int index = PrintModeRules::selectPass(offered, wanted, remembered);
        // When the rule finds no row, the stored pass is cleared, so that the document does not
        // keep one the list cannot show.
        if (index >= 0)
            list->setSelectedIndex(index);
        else
            i_prmPrint->setPass(std::nullopt);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

// One code per set in profile order. A null set or one without a code still adds a 0, which keeps
// positions aligned with the rows of the colour set list.
QList<qint32> ClPrintModePanel::_setCodes() const
{
    QList<qint32> codes;
    if (const std::shared_ptr<DeviceProfile> profile = _getProfile())
        for (const auto& set : profile->getSpecialInksets())
            codes << (set ? set->getCode().value_or(0) : 0);
    return codes;
}

void ClPrintModePanel::_initSpColorset()
{
    const std::shared_ptr<DeviceProfile> profile = _getProfile();
    cmn::StoppableList* list = listOf(_cmp(LST_SP_COLOR));
    QString remembered;
    // Taken before the list is cleared, because the name is the fallback when the stored code does
    // not occur in the new profile.
    if (list->count() > 1 && list->getSelectedIndex() >= 0)
        remembered = list->item(list->getSelectedIndex())->text();
    const qint32 current = i_prmPrint->querySpecialColorset();
    list->stopListener();
    list->clear();
    list->addItem(lit("v038"));
    // Row 0 is the fixed first entry and stands for code 0; -1 means not found yet. With sets of
    // codes 5 and 9, a current code of 9 selects row 2.
    int select = current == 0 ? 0 : -1;
    if (profile) {
        int row = 1;
        for (const auto& set : profile->getSpecialInksets()) {
            list->addItem(set ? set->getName() : QString());
            // A set without a code matches nothing, since an empty optional is unequal to any
            // number. The loop runs on to list all sets, so of two with the same code the later
            // row is selected.
            if (set && set->getCode() == current)
                select = row;
            ++row;
        }
    }
    // The code is unknown to this profile, but a set of the same name may exist under another
    // code.
    if (select < 0 && !remembered.isNull()) {
        const QList<QListWidgetItem*> found = list->findItems(remembered, Qt::MatchExactly);
        if (!found.isEmpty())
            select = list->row(found.constFirst());
    }
    if (select < 0)
        select = 0;
    // The listener is still off, so update() does not run; the new code is stored and reported
    // below instead.
    list->setSelectedIndex(select);
    list->startListener();
    // The code of the selected position, so that two sets of one name keep their own codes.
    const qint32 code = PrintModeRules::specialSetCode(select, _setCodes());
    // Only a real difference is stored and reported, so displaying a job whose set is still
    // available tells the other panels nothing.
    if (code != current) {
        i_prmPrint->setSpecialColorset(code);
        i_mdtrPrint->reportSpecialColorsetChanged();
    }
}

void ClPrintModePanel::_initHalftone(bool profileChanged, bool show)
{
    try {
        const std::shared_ptr<DeviceProfile> profile = _getProfile();
        if (!profile)
            throw std::runtime_error("no device profile of the job's name");
        // The profile names only a group; the halftones to list come from that group. Without a
        // group the list stays empty and the stored halftone is left alone.
        const std::shared_ptr<HalftoneGroup> group = i_ctlrProf->getHalftoneGroup(profile->getInteger(L("HalfToneGroupCode")));
        cmn::StoppableList* list = listOf(_cmp(LST_HALF));
        list->stopListener();
        list->clear();
        // Codes and names are matched by position, which is why an index into the codes can be
        // used as a list row below.
        const QList<qint32> codes = group ? group->getHalftoneCodes() : QList<qint32>();
        if (group)
            for (const QString& name : group->getHalftoneNames())
                list->addItem(name);
        const qint32 wanted = profileChanged ? profile->getDefaultHalftoneCode() : i_prmPrint->queryHalftone();
        if (show) {
            // As the pass: the document's halftone where the group has it, nothing stored.
            if (const int index = int(codes.indexOf(wanted)); index >= 0)
                list->setSelectedIndex(index);
            list->startListener();
            return;
        }
        // Switched on before the selection, so that the chosen row reaches update() and its code
        // is stored.
        list->startListener();
        // A code the group does not have falls back to the first halftone: with codes 3 and 7, a
        // wanted 9 gives -1, which qMax raises to row 0.
        if (list->count() > 0)
            list->setSelectedIndex(qMax(0, int(codes.indexOf(wanted))));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void ClPrintModePanel::_initFastPrint(bool profileChanged)
{
    try {
        const std::shared_ptr<DeviceProfile> profile = _getProfile();
        if (!profile)
            throw std::runtime_error("no device profile of the job's name");
        auto* box = qobject_cast<QAbstractButton*>(_cmp(CHK_FAST));
        const qint32 pass = i_prmPrint->getPass().value_or(-1);
        // The index is taken in the profile's full pass list and not in the offered one, because
        // the high-speed flags are read at the same position. For passes 4, 8 and 16, pass 8 uses
        // flag 1 counted from 0.
        const int index = profile->getPasses().indexOf(pass);
        // A pass that is not offered (shown without a row) does not decide fast print either.
        if (index < 0 || !_offeredPasses(*profile).contains(pass))
            return;
        // A flag list shorter than the pass list gives -1 for the passes beyond its end.
        const qint32 flag = index < profile->getHighSpeeds().size() ? profile->getHighSpeeds().at(index) : -1;
        const PrintModeRules::FastPrint fast = PrintModeRules::fastPrintForFlag(flag);
        // Both results are optional: an empty one leaves the stored value or the enabled state as
        // it is.
        if (fast.stored)
            i_prmPrint->setFastPrint(*fast.stored);
        if (fast.enabled)
            box->setEnabled(*fast.enabled);
        // Reads the stored value after the rule may have replaced it, so the box reflects what is
        // now in the document.
        box->setChecked(PrintModeRules::fastPrintChecked(profileChanged, profile->getDefaultHighSpeed(),
                                                         i_prmPrint->getFastPrint().value_or(false)));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void ClPrintModePanel::_initSelectMaskPattern()
{
    // For a model without this option the mask flag in the document is left untouched.
    if (!_option(AbPropModel::O_SELECT_MASK_PATTERN))
        return;
    try {
        const std::shared_ptr<DeviceProfile> profile = _getProfile();
        if (!profile)
            throw std::runtime_error("no device profile of the job's name");
        // The flag follows the new profile alone; the document's earlier choice does not enter
        // into it. It is stored even if there is no box to show it.
        const bool on = PrintModeRules::maskPatternAfterProfileChange(profile->getMaskPattern(), profile->getMajorVersion());
        i_prmPrint->setSelectMaskPattern(on);
        if (auto* box = qobject_cast<QAbstractButton*>(_cmp(CHK_MASK)))
            box->setChecked(on);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void ClPrintModePanel::_initSmoothGradation()
{
    try {
        const std::shared_ptr<DeviceProfile> profile = _getProfile();
        // The outcome depends on the special colour set as well as the profile, so this step is
        // repeated after each of them changes. A missing profile counts as major version 0 and is
        // not an error here.
        const PrintModeRules::SmoothGradation smooth = PrintModeRules::smoothGradation(
            i_prmPrint->getSmoothGradation().value_or(false), i_prmPrint->querySpecialColorset(),
            profile ? profile->getMajorVersion() : 0);
        auto* box = qobject_cast<QAbstractButton*>(_cmp(CHK_SMOOTH));
        box->setEnabled(smooth.enabled);
        box->setChecked(smooth.checked);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void ClPrintModePanel::_initDensity2Layer()
{
    try {
        const std::shared_ptr<DeviceProfile> profile = _getProfile();
        if (!profile)
            throw std::runtime_error("no device profile of the job's name");
        const qint32 density = profile->getDensity2Layer();
        i_prmPrint->setDensity2Layer(density);
        auto* layers = dynamic_cast<cmn::NumberSpinner*>(_cmp(SPI_LAYER));
        // Density 1 fixes the job at one layer, so the parameter and the spinner are both set to 1
        // and the spinner is locked. The other branch only unlocks it; a layer count from before
        // is not brought back.
        if (density == 1) {
            i_prmPrint->setOverprint(1);
            layers->setValue(1);
            layers->setEnabled(false);
        } else {
            layers->setEnabled(true);
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void ClPrintModePanel::_selectIllumination(const QString& combo, qint32 value)
{
    auto* box = dynamic_cast<cmn::StoppableComboBox*>(_cmp(combo));
    if (box == nullptr || !i_propModel)
        return;
    // A negative entry means the value has no place among the model's illuminations, and the combo
    // box then keeps its present selection.
    const int entry = PrintModeRules::illuminationEntry(value, i_propModel->getUvIlluminationValue());
    if (entry < 0)
        return;
    // Showing a stored value must not be stored again as an operator's choice.
    box->stopListener();
    box->setCurrentIndex(entry);
    box->startListener();
}

void ClPrintModePanel::_initColorUvIrradiation()
{
    if (!_uvPlaced())
        return;
    auto* panel = qobject_cast<QAbstractButton*>(_cmp(RDO_COLOR_UV_PNL));
    auto* print = qobject_cast<QAbstractButton*>(_cmp(RDO_COLOR_UV_PRINT));
    QWidget* combo = _cmp(CMB_COLOR_UV_ILL);
    // With the listeners on, checking a button here would come back through update(), which calls
    // this method again.
    for (auto* s : {dynamic_cast<cmn::IfStoppableListener*>(panel), dynamic_cast<cmn::IfStoppableListener*>(print)})
        s->stopListener();
    const qint32 uv = i_prmPrint->queryColorUvIrradiation();
    // 0 means the job decides, so the illumination can be chosen; -1 leaves it to the printer's
    // panel and locks the combo box. Any other value changes neither button.
    if (uv == 0) {
        combo->setEnabled(true);
        print->setChecked(true);
    } else if (uv == -1) {
        combo->setEnabled(false);
        panel->setChecked(true);
    }
    for (auto* s : {dynamic_cast<cmn::IfStoppableListener*>(panel), dynamic_cast<cmn::IfStoppableListener*>(print)})
        s->startListener();
    _selectIllumination(L(CMB_COLOR_UV_ILL), i_prmPrint->queryColorUvIllumination());
}

// Looks up the chosen set by its stored code in the current profile and searches its inks for code
// 136 or 137, the two that count as clear here. No profile or no matching set gives false.
bool ClPrintModePanel::_IsContainClear() const
{
    const std::shared_ptr<DeviceProfile> profile = _getProfile();
    if (!profile)
        return false;
    const qint32 code = i_prmPrint->querySpecialColorset();
    for (const auto& set : profile->getSpecialInksets()) {
        if (!set || set->getCode() != code)
            continue;
        for (const std::shared_ptr<cmn::NameItem>& ink : set->getInks())
            if (ink && (ink->getCode() == 136 || ink->getCode() == 137))
                return true;
        // The first set with the code decides; later sets with the same code are not searched.
        return false;
    }
    return false;
}

void ClPrintModePanel::_initClearUvIrradiation()
{
    if (!_uvPlaced() || i_pnlUV == nullptr)
        return;
    XmlPrint& p = *i_prmPrint;
    // -1 is the printer's panel, 0 the print setting, and other values a number of passes of its
    // own. The count is editable only in the last case, the illuminations in all but the first.
    const qint32 v = p.queryClearUvIrradiation();
    _cmp(NUM_CLEAR_UV_TIMES)->setEnabled(v != -1 && v != 0);
    for (int n = 0; n < CLEAR_UV_PASSES; ++n)
        _cmp(indexed(CMB_CLEAR_UV_ILL, n))->setEnabled(v != -1);
    if (_IsContainClear()) {
        i_pnlUV->show();
        // With two passes the rows of index 0 and 1 are visible and the rest are hidden.
        for (int n = 0; n < CLEAR_UV_PASSES; ++n)
            _cmp(indexed(PNL_CLEAR_UV_ILL, n))->setVisible(n < p.queryClearUvTimes());
    } else {
        // Without clear ink the operator cannot reach these controls, so the job goes back to one
        // pass with the default illumination instead of keeping values nobody can see.
        i_pnlUV->hide();
        p.setClearUvTimes(1);
        p.setClearUvIllumination(std::make_shared<QList<qint32>>(QList<qint32>{PrintModeRules::DEFAULT_ILLUMINATION}));
    }
    QList<cmn::IfStoppableListener*> quiet;
    for (const char* name : {NUM_CLEAR_TIMES, RDO_CLEAR_UV_PNL, RDO_CLEAR_UV_PRINT, RDO_CLEAR_UV_TIMES, NUM_CLEAR_UV_TIMES})
        quiet << dynamic_cast<cmn::IfStoppableListener*>(_cmp(name));
    // Several of these controls make update() call this method, so setting them with listeners on
    // would start it again from within itself.
    for (cmn::IfStoppableListener* s : quiet)
        s->stopListener();
    dynamic_cast<cmn::NumberSpinner*>(_cmp(NUM_CLEAR_TIMES))->setValue(p.queryClearPrintTimes());
    const char* radio = v == -1 ? RDO_CLEAR_UV_PNL : v == 0 ? RDO_CLEAR_UV_PRINT : RDO_CLEAR_UV_TIMES;
    qobject_cast<QAbstractButton*>(_cmp(radio))->setChecked(true);
    dynamic_cast<cmn::NumberSpinner*>(_cmp(NUM_CLEAR_UV_TIMES))->setValue(p.queryClearUvTimes());
    for (cmn::IfStoppableListener* s : quiet)
        s->startListener();
    // The count is queried afresh because the branch without clear ink may just have set it to 1.
    // The loop below relies on the rule giving an entry for each pass counted.
    const QList<qint32> list = PrintModeRules::clearUvIllumination(p.queryClearUvIllumination().value_or(QList<qint32>()),
                                                                   p.queryClearUvTimes());
    for (int n = 0; n < CLEAR_UV_PASSES && n < p.queryClearUvTimes(); ++n)
        _selectIllumination(indexed(CMB_CLEAR_UV_ILL, n), list.at(n));
}

// ----- changes

void ClPrintModePanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    if (source == nullptr || !i_prmPrint)
        return;
    // Controls are told apart by component name and not by pointer, as the event may come from a
    // widget inside the named one.
    const QString name = _nameOf(source);
    auto is = [&name](const char* n) { return name == QLatin1String(n); };
    XmlPrint& p = *i_prmPrint;
    auto checked = [source]() {
        auto* b = qobject_cast<QAbstractButton*>(source);
        return b != nullptr && b->isChecked();
    };
    auto selected = [this](const char* list) {
        cmn::StoppableList* l = listOf(_cmp(list));
        return l ? l->getSelectedIndex() : -1;
    };
    auto modelIllumination = [this](int entry) {
        return PrintModeRules::illuminationValue(entry, i_propModel ? i_propModel->getUvIlluminationValue() : QList<qint32>());
    };
    try {
        // A row's text is the pass number itself, so it is stored without consulting the profile.
        if (is(LST_PASS)) {
            cmn::StoppableList* list = listOf(_cmp(LST_PASS));
            const int index = list->getSelectedIndex();
            if (index < 0)
                return;
            p.setPass(list->item(index)->text().toInt());
            // Fast print is derived only once the list holds at least as many rows as are offered.
            // If three passes are offered and one row has been filled in so far, the step is
            // skipped.
            if (const std::shared_ptr<DeviceProfile> profile = _getProfile();
                profile && list->count() >= _offeredPasses(*profile).size())
                _initFastPrint(false);
        } else if (is(LST_SP_COLOR)) {
            const qint32 code = PrintModeRules::specialSetCode(selected(LST_SP_COLOR), _setCodes());
            // Choosing the set already stored must not rerun the steps or notify the other panels.
            if (code == p.querySpecialColorset())
                return;
            // Stored first, because the steps below query the set from the document; the report
            // goes out last, when this panel is up to date.
            p.setSpecialColorset(code);
            _initClearUvIrradiation();
            _initSmoothGradation();
            i_mdtrPrint->reportSpecialColorsetChanged();
        } else if (is(RDO_COLOR_UV_PNL)) {
            // Handing the choice to the printer's panel also resets the illumination. The print
            // button below keeps the stored one.
            p.setColorUvIrradiation(-1);
            p.setColorUvIllumination(PrintModeRules::DEFAULT_ILLUMINATION);
            _initColorUvIrradiation();
        } else if (is(RDO_COLOR_UV_PRINT)) {
            p.setColorUvIrradiation(0);
            _initColorUvIrradiation();
        } else if (is(CMB_COLOR_UV_ILL)) {
            auto* box = dynamic_cast<cmn::StoppableComboBox*>(source);
            // An empty result, as for a combo box without a selection, leaves the stored
            // illumination unchanged.
            if (const auto value = modelIllumination(box ? box->currentIndex() : -1))
                p.setColorUvIllumination(*value);
        } else if (is(NUM_CLEAR_TIMES)) {
            // Rounded and not truncated, so that a floating value just below 3 still gives 3.
            p.setClearPrintTimes(int(std::lround(dynamic_cast<cmn::NumberSpinner*>(_cmp(NUM_CLEAR_TIMES))->getNumber().toDouble())));
        } else if (is(RDO_CLEAR_UV_PNL) || is(RDO_CLEAR_UV_PRINT)) {
            // Both fixed modes go back to one pass with the default illumination; they differ only
            // in the stored -1 or 0.
            p.setClearUvIrradiation(is(RDO_CLEAR_UV_PNL) ? -1 : 0);
            p.setClearUvTimes(1);
            p.setClearUvIllumination(std::make_shared<QList<qint32>>(QList<qint32>{PrintModeRules::DEFAULT_ILLUMINATION}));
            _initClearUvIrradiation();
        } else if (is(RDO_CLEAR_UV_TIMES)) {
            // Any value but -1 and 0 selects the counted mode. Count and illuminations stay as
            // they were and become editable through the step below.
            p.setClearUvIrradiation(1);
            _initClearUvIrradiation();
        } else if (is(NUM_CLEAR_UV_TIMES)) {
            const int passes = int(std::lround(dynamic_cast<cmn::NumberSpinner*>(_cmp(NUM_CLEAR_UV_TIMES))->getNumber().toDouble()));
            // The count and the illumination list change together, so that the list fits the
            // passes before the rows are shown again.
            p.setClearUvTimes(passes);
            p.setClearUvIllumination(std::make_shared<QList<qint32>>(
                PrintModeRules::clearUvIllumination(p.queryClearUvIllumination().value_or(QList<qint32>()), passes)));
            _initClearUvIrradiation();
        } else if (name.startsWith(QLatin1String(CMB_CLEAR_UV_ILL))) {
            // What follows the prefix is the row index: a name ending in 1 after it changes the
            // second pass.
            bool ok = false;
            const int n = name.mid(int(qstrlen(CMB_CLEAR_UV_ILL))).toInt(&ok);
            XmlPrint::IntArray list = p.getClearUvIllumination();
            auto* box = dynamic_cast<cmn::StoppableComboBox*>(source);
            // A row beyond the stored list has no value to replace, so its change is ignored.
            if (!ok || !list || n < 0 || n >= list->size() || box == nullptr)
                return;
            const int entry = box->currentIndex();
            const auto value = modelIllumination(entry);
            if (!value)
                return;
            // The stored list is held through a shared pointer, so a copy is changed and set as a
            // new list rather than altering one that others may hold.
            QList<qint32> changed = *list;
            changed[n] = *value;
            p.setClearUvIllumination(std::make_shared<QList<qint32>>(changed));
        } else if (is(LST_HALF)) {
            const std::shared_ptr<DeviceProfile> profile = _getProfile();
            // The row is the position in the profile's halftone group, in the order _initHalftone
            // filled the list.
            const int index = selected(LST_HALF);
            if (!profile || index < 0)
                return;
            if (const std::shared_ptr<HalftoneGroup> group = i_ctlrProf->getHalftoneGroup(profile->getInteger(L("HalfToneGroupCode"))))
                p.setHalftone(group->getHalftoneCode(index));
        } else if (is(CHK_SMOOTH)) {
            p.setSmoothGradation(checked());
        } else if (is(CHK_FAST)) {
            p.setFastPrint(checked());
        } else if (is(CHK_MASK)) {
            // The mask flag decides which passes are offered, so it has to be stored before the
            // pass list is filled again.
            p.setSelectMaskPattern(checked());
            _initPass(false);
        } else {
            // Controls not handled above are left to the base class, within the same exception
            // handling.
            AbPrintModePanel::update(source, event);
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
