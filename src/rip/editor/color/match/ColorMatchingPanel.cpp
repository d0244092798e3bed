/*
 * Shows and edits the colour matching settings of a document on one tab page made of five
 * sub-panels. ColorMatchingPanel builds them, hands them the edit and print settings, asks them to
 * redisplay, and passes device profile changes to the two that depend on the profile. A sub-panel
 * reads the shared XmlEdit when it displays and writes each user change straight back in update,
 * where the widget is recognised by its object name. Display code mostly stops the listeners while
 * it sets widgets, so that showing a value is not taken for input. The components must exist
 * before any display or update call, because widgets are looked up by name.
 */
#include "rip/editor/color/match/ColorMatchingPanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/AbColorEditPanel.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/ui/RadioButtonGroupFactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMutexLocker>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// Looks a widget up by name and casts it to the wanted class. The cast gives null when the widget
// is of another class, and nearly all callers use the result directly, so name and class must
// match what _createComponents registered.
template <class W>
W* at(const ComponentMapper& map, const char* name)
{
    return dynamic_cast<W*>(map.getComponent(L(name)));
}

// A bordered group with its title label and the widgets one per row.
void boxed(QWidget* panel, QWidget* title, std::initializer_list<QWidget*> widgets, int columns = 1)
{
    // Passing the panel to the layout's constructor installs it, so boxed may run only once per
    // panel.
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox();
    outer->addWidget(box);
    auto* grid = new QGridLayout(box);
    int row = 0;
    if (title != nullptr)
        grid->addWidget(title, row++, 0, 1, columns);
    int i = 0;
    for (QWidget* w : widgets) {
        // Fills row by row. With a title and two columns, row is 1, so widgets 0 and 1 go to row 1
        // and widgets 2 and 3 to row 2.
        grid->addWidget(w, row + i / columns, i % columns);
        ++i;
    }
    // The division rounds up to the first row below the widgets, which takes all spare height and
    // keeps the rest at the top. Four widgets in two columns under a title give 1 + 5 / 2 = 3.
    grid->setRowStretch(row + (i + columns - 1) / columns, 1);
}

// Checks a radio button with its listener stopped, so the caller must store the matching value
// itself. With on false the state stays as it is, since this never unchecks; a null button is
// ignored.
void checkQuietly(cmn::StoppableRadioButton* button, bool on)
{
    if (button == nullptr)
        return;
    button->stopListener();
    if (on)
        button->setChecked(true);
    button->startListener();
}

} // namespace

// ------------------------------------------------------------------ rendering

RenderingPanel::RenderingPanel(ColorMatchingPanel* match, const QString& name) : AbMatchDocumentPanel(name), i_mdtrMatch(match) {}

void RenderingPanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_TITLE)));
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create({L(RDO_8BIT), L(RDO_16BIT)}, this);
    // Gives the button group to the panel, which then deletes it along with its other children.
    group->setParent(this);
    for (QAbstractButton* b : group->buttons())
        i_mprCmp.addComponent(b);
}

void RenderingPanel::_layoutComponents()
{
    boxed(this, i_mprCmp.getComponent(L(LBL_TITLE)), {i_mprCmp.getComponent(L(RDO_8BIT)), i_mprCmp.getComponent(L(RDO_16BIT))}, 2);
}

// Shows the stored mode, taking 0 when there is no document or no stored value.
void RenderingPanel::forceDisp()
{
    const qint32 mode = i_prmEdit ? i_prmEdit->getRenderingMode().value_or(0) : 0;
    auto* b8 = at<cmn::StoppableRadioButton>(i_mprCmp, RDO_8BIT);
    auto* b16 = at<cmn::StoppableRadioButton>(i_mprCmp, RDO_16BIT);
    // Both listeners stop before either button changes, because checking one can also uncheck the
    // other.
    b8->stopListener();
    b16->stopListener();
    // Neither for another value: the group lets both go.
    b8->group()->setExclusive(false);
    // An exclusive QButtonGroup refuses to uncheck its checked button, so this works only while
    // exclusivity is off. It comes back on before the listeners do.
    b8->setChecked(mode == XmlEdit::IDX_RENDERING_8BIT);
    b16->setChecked(mode == XmlEdit::IDX_RENDERING_16BIT);
    b8->group()->setExclusive(true);
    b8->startListener();
    b16->startListener();
}

// Stores the chosen mode first and reports it afterwards, so whoever reacts to the report already
// finds the new value. Events from other widgets return early and cause no report.
void RenderingPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_prmEdit)
        return;
    const QString name = source->objectName();
    if (name == L(RDO_8BIT))
        i_prmEdit->setRenderingMode(XmlEdit::IDX_RENDERING_8BIT);
    else if (name == L(RDO_16BIT))
        i_prmEdit->setRenderingMode(XmlEdit::IDX_RENDERING_16BIT);
    else
        return;
    if (i_mdtrMatch != nullptr)
        i_mdtrMatch->reportRenderingModeChanged();
}

// ------------------------------------------------------------------ matching switch

MatchingEnablePanel::MatchingEnablePanel(ColorMatchingPanel*, const QString& name) : AbMatchDocumentPanel(name) {}

void MatchingEnablePanel::_createComponents()
{
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(CHK_ENBL), this));
}

void MatchingEnablePanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 0, 0, 0);
    grid->addWidget(i_mprCmp.getComponent(L(CHK_ENBL)), 0, 0);
}

void MatchingEnablePanel::forceDisp()
{
    // Without a document, or with the switch unset, the box is shown unchecked.
    at<cmn::StoppableCheckBox>(i_mprCmp, CHK_ENBL)->setCheckedQuietly(i_prmEdit && i_prmEdit->getColorMaching().value_or(false));
}

void MatchingEnablePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source != nullptr && i_prmEdit && source->objectName() == L(CHK_ENBL))
        i_prmEdit->setColorMaching(at<cmn::StoppableCheckBox>(i_mprCmp, CHK_ENBL)->isChecked());
}

// ------------------------------------------------------------------ input profiles

InputProfilePanel::InputProfilePanel(ColorMatchingPanel*, const QString& name, AbProfileControler* rgb,
                                     AbProfileControler* cmyk)
    : AbMatchDocumentPanel(name), i_ctlrRgb(rgb), i_ctlrCmyk(cmyk)
{
}

// Cuts the text from the last dot on, so "a.b.icc" becomes "a.b", while a name without a dot is
// returned unchanged. Two profiles that differ only in their extension therefore look the same in
// the list.
QString InputProfilePanel::shownName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

void InputProfilePanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(LBL_TITLE)));
    for (const char* name : {CHK_RGB, CHK_CMYK})
        i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(name), this));
    for (const char* name : {CMB_RGB, CMB_CMYK})
        i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(L(name), this, 8));
    // Comes last because filling the lists needs the combo boxes registered above.
    _initProfileList();
}

void InputProfilePanel::_layoutComponents()
{
    const auto w = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    boxed(this, w(LBL_TITLE), {w(CHK_RGB), w(CMB_RGB), w(CHK_CMYK), w(CMB_CMYK)}, 2);
}

// Rebuilds the map from code to shown name and the combo box together. QMap sorts by key, so item
// i of the box belongs to the i-th key of the map; _show relies on this order.
void InputProfilePanel::_fill(const char* combo, AbProfileControler* controler, QMap<qint32, QString>& map)
{
    map.clear();
    if (controler != nullptr)
        for (qint32 code : controler->getKeyIterator())
            if (controler->isProfileInstalled(std::optional<qint32>(code)))
                map.insert(code, shownName(controler->getProfileName(code)));
    auto* box = at<cmn::StoppableComboBox>(i_mprCmp, combo);
    box->stopListener();
    box->clear();
    box->addItems(map.values());
    // Qt selects the first item when items are added to an empty box. Resetting to -1 avoids
    // showing a profile that the document does not name.
    box->setCurrentIndex(-1);
    box->startListener();
}

// Controllers given to the constructor take precedence; the shared instances step in only for
// null. The pointers are kept, since _show and _choose need the same controllers later.
void InputProfilePanel::_initProfileList()
{
    if (i_ctlrRgb == nullptr)
        i_ctlrRgb = &RgbProfileControler::getInstance();
    if (i_ctlrCmyk == nullptr)
        i_ctlrCmyk = &CmykProfileControler::getInstance();
    _fill(CMB_RGB, i_ctlrRgb, i_profRgb_m);
    _fill(CMB_CMYK, i_ctlrCmyk, i_profCmyk_m);
}

void InputProfilePanel::_show(const char* check, const char* combo, const std::optional<bool>& on,
                              AbProfileControler* controler, const QMap<qint32, QString>& map, const QString& stored)
{
    at<cmn::StoppableCheckBox>(i_mprCmp, check)->setChecked(on.value_or(false));
    const std::optional<qint32> code = controler != nullptr ? controler->getProfileCode(stored) : std::nullopt;
    auto* box = at<cmn::StoppableComboBox>(i_mprCmp, combo);
    // Turns the profile code into a list position. With keys 2, 5 and 9, code 5 gives index 1. An
    // unknown or uninstalled profile gives -1, so the box shows no selection, but the stored name
    // is not touched.
    box->setCurrentIndex(code && map.contains(*code) ? static_cast<int>(map.keys().indexOf(*code)) : -1);
}

void InputProfilePanel::forceDisp()
{
    // Without a document the widgets keep what they last showed.
    if (!i_prmEdit)
        return;
    _show(CHK_RGB, CMB_RGB, i_prmEdit->getRgbMatching(), i_ctlrRgb, i_profRgb_m, i_prmEdit->getRgbProfileName());
    _show(CHK_CMYK, CMB_CMYK, i_prmEdit->getCmykMatching(), i_ctlrCmyk, i_profCmyk_m, i_prmEdit->getCmykProfileName());
}

// Finds the code behind the selected text, ignoring case, and stores code and name in the RGB or
// CMYK setting. Text that matches no entry changes nothing. The caller must have checked
// i_prmEdit.
void InputProfilePanel::_choose(const char* combo, AbProfileControler* controler, const QMap<qint32, QString>& map, bool rgb)
{
    const QString chosen = at<cmn::StoppableComboBox>(i_mprCmp, combo)->currentText();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it->compare(chosen, Qt::CaseInsensitive) == 0) {
            // The map holds only the shortened name, so the full one is fetched again by code; the
            // document is searched by that name in _show.
            const QString full = controler != nullptr ? controler->getProfileName(it.key()) : *it;
            if (rgb)
                i_prmEdit->setRgbProfile(it.key(), full);
            else
                i_prmEdit->setCmykProfile(it.key(), full);
            // The first match in code order wins when two entries share a shown name.
            return;
        }
}

void InputProfilePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_prmEdit)
        return;
    const QString name = source->objectName();
    if (name == L(CHK_RGB))
        i_prmEdit->setRgbMatching(at<cmn::StoppableCheckBox>(i_mprCmp, CHK_RGB)->isChecked());
    else if (name == L(CHK_CMYK))
        i_prmEdit->setCmykMatching(at<cmn::StoppableCheckBox>(i_mprCmp, CHK_CMYK)->isChecked());
    else if (name == L(CMB_RGB))
        _choose(CMB_RGB, i_ctlrRgb, i_profRgb_m, true);
    else if (name == L(CMB_CMYK))
        _choose(CMB_CMYK, i_ctlrCmyk, i_profCmyk_m, false);
}

// ------------------------------------------------------------------ matching of one object kind

AbMatchingPanel::AbMatchingPanel(const Kind& kind, ColorMatchingPanel* match, const QString& name,
                                 AbDeviceProfileControler* profiles)
    : AbMatchDocumentPanel(name), i_kind(kind), i_mdtrMatch(match), i_ctlrProf(profiles)
{
}

void AbMatchingPanel::_createComponents()
{
    i_mprCmp.addComponent(LabelFactory::getInstance().create(L(i_kind.title)));
    QButtonGroup* group = RadioButtonGroupFactory::getInstance().create({L(RDO_GRAY), L(RDO_ICM)}, this);
    group->setParent(this);
    for (QAbstractButton* b : group->buttons())
        i_mprCmp.addComponent(b);
    i_mprCmp.addComponent(ComboBoxFactory::getInstance().create(L(CMB_ITNT), this, 4));
    for (const char* name : {CHK_K, CHK_C, CHK_M, CHK_Y, CHK_RGB})
        i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(L(name), this));
    // Needs the intent combo box to be registered already.
    _initIntentList();
}

void AbMatchingPanel::_layoutComponents()
{
    const auto w = [this](const char* name) { return i_mprCmp.getComponent(L(name)); };
    // The secondary-colour box is kept in step but not placed.
    w(CHK_RGB)->setParent(this);
    // A child widget outside the layout would otherwise appear in the panel's top left corner.
    w(CHK_RGB)->hide();
    boxed(this, w(i_kind.title), {w(RDO_GRAY), w(RDO_ICM), w(CMB_ITNT), w(CHK_K), w(CHK_C), w(CHK_M), w(CHK_Y)});
}

void AbMatchingPanel::_initIntentList()
{
    // Intent codes start at 1 while list positions start at 0, so code 3 is item 2 and carries the
    // text for "p123". The map keeps both in the same ascending order.
    i_itntIcm_m.clear();
    const char* keys[] = {"p121", "p122", "p123", "p124"};
    for (int i = 0; i < 4; ++i)
        i_itntIcm_m.insert(i + 1, LiteralLocalizer::getInstance().getString(L(keys[i])));
    auto* box = at<cmn::StoppableComboBox>(i_mprCmp, CMB_ITNT);
    box->stopListener();
    box->clear();
    box->addItems(i_itntIcm_m.values());
    box->setCurrentIndex(-1);
    box->startListener();
}

// Looks the profile up anew on each call, so a changed device profile name takes effect without
// any cached state to refresh. Gives null when there is no controller or no print settings, and
// both callers treat that as a profile without the feature.
std::shared_ptr<DeviceProfile> AbMatchingPanel::_profile() const
{
    AbDeviceProfileControler* profiles = i_ctlrProf != nullptr ? i_ctlrProf : EditorControler::getInstance().getClProfileControler();
    return profiles != nullptr && i_prmPrint ? profiles->getProfileInfo(i_prmPrint->getDeviceProfileName()) : nullptr;
}

// Applies only the limits that the new profile imposes; the other widgets are not read again from
// the document.
void AbMatchingPanel::forceDeviceProfileChanged()
{
    _correctMatchingMethod();
    _correctSaveSecondaryColor();
}

// Copies the settings of this object kind from the document to the widgets. All access goes
// through the member pointers in i_kind, so the same code serves images and illustrations.
void AbMatchingPanel::_disp()
{
    if (!i_prmEdit)
        return;
    XmlEdit& e = *i_prmEdit;
    const qint32 method = (e.*i_kind.matching)().value_or(0);
    auto* gray = at<cmn::StoppableRadioButton>(i_mprCmp, RDO_GRAY);
    auto* icm = at<cmn::StoppableRadioButton>(i_mprCmp, RDO_ICM);
    gray->stopListener();
    icm->stopListener();
    // Exclusivity is lifted so that both buttons can end up unchecked when the stored method is
    // neither of the two.
    gray->group()->setExclusive(false);
    gray->setChecked(method == XmlEdit::IDX_MCH_GRAY);
    icm->setChecked(method == XmlEdit::IDX_MCH_ICM);
    gray->group()->setExclusive(true);
    gray->startListener();
    icm->startListener();
    auto* intents = at<cmn::StoppableComboBox>(i_mprCmp, CMB_ITNT);
    const qint32 intent = (e.*i_kind.intent)().value_or(0);
    intents->stopListener();
    // An unset intent counts as 0, which is not among the codes 1 to 4, so nothing is selected.
    intents->setCurrentIndex(i_itntIcm_m.contains(intent) ? static_cast<int>(i_itntIcm_m.keys().indexOf(intent)) : -1);
    intents->startListener();
    const qint32 save = (e.*i_kind.save)().value_or(0);
    const struct {
        const char* name;
        qint32 bit;
    } bits[] = {{CHK_K, XmlEdit::SAVE_BLACK}, {CHK_C, XmlEdit::SAVE_CYAN}, {CHK_M, XmlEdit::SAVE_MAGENTA}, {CHK_Y, XmlEdit::SAVE_YELLOW}};
    // Each ink has its own bit in the saved value, and a box is checked when its bit is set.
    for (const auto& b : bits)
        at<cmn::StoppableCheckBox>(i_mprCmp, b.name)->setCheckedQuietly((save & b.bit) != 0);
    at<cmn::StoppableCheckBox>(i_mprCmp, CHK_RGB)->setCheckedQuietly((e.*i_kind.secondary)().value_or(false));
    // The corrections run after the widgets are filled, as they may override both the values just
    // shown and those in the document.
    _correctMatchingMethod();
    _correctSaveSecondaryColor();
}

// Decides whether the gray method may be used and moves the document off it if not. A profile
// qualifies through gray balance support, or through major version 3 or higher without being a
// convert profile. A version 2 profile thus needs the support flag, and a missing profile never
// qualifies.
void AbMatchingPanel::_correctMatchingMethod()
{
    const std::shared_ptr<DeviceProfile> profile = _profile();
    const bool allowed = profile && (profile->isSupportGrayBalance() || (profile->getMajorVersion() >= 3 && !profile->isConvertProfile()));
    at<QWidget>(i_mprCmp, RDO_GRAY)->setEnabled(allowed);
    if (allowed || !i_prmEdit)
        return;
    if ((i_prmEdit.get()->*i_kind.matching)().value_or(0) == XmlEdit::IDX_MCH_GRAY) {
        (i_prmEdit.get()->*i_kind.setMatching)(XmlEdit::IDX_MCH_ICM);
        checkQuietly(at<cmn::StoppableRadioButton>(i_mprCmp, RDO_ICM), true);
        EditorControler::getInstance().showAdvice(MsgLocalizer::getInstance().getString(L(i_kind.grayReset)));
    }
}

// Clears the secondary colour setting for a missing profile or one below major version 3, then
// locks or frees the four ink boxes. This writes to the document, even when called just for
// display.
void AbMatchingPanel::_correctSaveSecondaryColor()
{
    const std::shared_ptr<DeviceProfile> profile = _profile();
    auto* secondary = at<cmn::StoppableCheckBox>(i_mprCmp, CHK_RGB);
    if (!profile || profile->getMajorVersion() < 3) {
        secondary->setVisible(false);
        if (i_prmEdit)
            (i_prmEdit.get()->*i_kind.setSecondary)(false);
        secondary->setCheckedQuietly(false);
    }
    // Read after the reset above, so with an older profile this is false and the ink boxes are
    // enabled.
    const bool on = i_prmEdit && (i_prmEdit.get()->*i_kind.secondary)().value_or(false);
    for (const char* name : {CHK_K, CHK_C, CHK_M, CHK_Y})
        at<QWidget>(i_mprCmp, name)->setEnabled(!on);
}

// Changes one bit and keeps the others. A saved value of 5 with bit 4 switched off becomes 1; with
// bit 2 switched on it becomes 7. An unset value starts from 0, and i_prmEdit must not be null.
void AbMatchingPanel::_setBit(qint32 bit, bool on)
{
    const qint32 save = (i_prmEdit.get()->*i_kind.save)().value_or(0);
    (i_prmEdit.get()->*i_kind.setSave)(on ? (save | bit) : (save & ~bit));
}

void AbMatchingPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || !i_prmEdit)
        return;
    const QString name = source->objectName();
    const auto checked = [&](const char* n) { return at<cmn::StoppableCheckBox>(i_mprCmp, n)->isChecked(); };
    if (name == L(RDO_GRAY))
        (i_prmEdit.get()->*i_kind.setMatching)(XmlEdit::IDX_MCH_GRAY);
    else if (name == L(RDO_ICM))
        (i_prmEdit.get()->*i_kind.setMatching)(XmlEdit::IDX_MCH_ICM);
    else if (name == L(CMB_ITNT)) {
        // The entry is found by its localized text, and the code behind it is stored, so the
        // document does not depend on the language.
        const QString chosen = at<cmn::StoppableComboBox>(i_mprCmp, CMB_ITNT)->currentText();
        for (auto it = i_itntIcm_m.cbegin(); it != i_itntIcm_m.cend(); ++it)
            if (*it == chosen)
                (i_prmEdit.get()->*i_kind.setIntent)(it.key());
    } else if (name == L(CHK_K))
        _setBit(XmlEdit::SAVE_BLACK, checked(CHK_K));
    else if (name == L(CHK_C))
        _setBit(XmlEdit::SAVE_CYAN, checked(CHK_C));
    else if (name == L(CHK_M))
        _setBit(XmlEdit::SAVE_MAGENTA, checked(CHK_M));
    else if (name == L(CHK_Y))
        _setBit(XmlEdit::SAVE_YELLOW, checked(CHK_Y));
    else if (name == L(CHK_RGB)) {
        const bool on = checked(CHK_RGB);
        (i_prmEdit.get()->*i_kind.setSecondary)(on);
        // Secondary colours imply all four inks, so their bits are set as well. Switching the
        // option off leaves those bits as they are.
        if (on)
            (i_prmEdit.get()->*i_kind.setSave)(XmlEdit::SAVE_BLACK | XmlEdit::SAVE_CYAN | XmlEdit::SAVE_MAGENTA | XmlEdit::SAVE_YELLOW);
        // Shows the changed ink bits and lets the corrections lock or free the ink boxes.
        _disp();
    }
}

// Ties the shared matching logic to the image settings. The order of the entries must follow the
// members of Kind, because several accessors have the same type and a swap would compile.
ImageMatchingPanel::ImageMatchingPanel(ColorMatchingPanel* match, const QString& name, AbDeviceProfileControler* profiles)
    : AbMatchingPanel(Kind{&XmlEdit::getImageMatching, &XmlEdit::setImageMatching, &XmlEdit::getImageIntent,
                           &XmlEdit::setImageIntent, &XmlEdit::getImageSaveColor, &XmlEdit::setImageSaveColor,
                           &XmlEdit::getImageSaveSecondaryColor, &XmlEdit::setImageSaveSecondaryColor, "lb___p104",
                           "AJ0_EDT011_GRAY_RESET_IMG"},
                      match, name, profiles)
{
}

// The same logic on the illustration settings, with its own title and its own advice text.
IllustMatchingPanel::IllustMatchingPanel(ColorMatchingPanel* match, const QString& name, AbDeviceProfileControler* profiles)
    : AbMatchingPanel(Kind{&XmlEdit::getIllustMatching, &XmlEdit::setIllustMatching, &XmlEdit::getIllustIntent,
                           &XmlEdit::setIllustIntent, &XmlEdit::getIllustSaveColor, &XmlEdit::setIllustSaveColor,
                           &XmlEdit::getIllustSaveSecondaryColor, &XmlEdit::setIllustSaveSecondaryColor, "lb___p103",
                           "AJ0_EDT010_GRAY_RESET_ILL"},
                      match, name, profiles)
{
}

// ------------------------------------------------------------------ the sub-tab

ColorMatchingPanel::ColorMatchingPanel(AbColorEditPanel* tab, const QString& name, QTabWidget* pane,
                                       AbDeviceProfileControler* profiles, AbProfileControler* rgb, AbProfileControler* cmyk)
    : AbTabablePanel(name, pane), i_mdtrColor(tab),
      i_ctlrProf(profiles != nullptr ? profiles : EditorControler::getInstance().getClProfileControler()), i_ctlrRgb(rgb),
      i_ctlrCmyk(cmyk)
{
}

void ColorMatchingPanel::_createComponents()
{
    i_pnlRendering = new RenderingPanel(this, L(PNL_RENDERING));
    i_pnlEnable = new MatchingEnablePanel(this, L(PNL_ENBL));
    i_pnlInput = new InputProfilePanel(this, L(PNL_INPUT), i_ctlrRgb, i_ctlrCmyk);
    i_pnlIllust = new IllustMatchingPanel(this, L(PNL_ILLUST), i_ctlrProf);
    i_pnlImage = new ImageMatchingPanel(this, L(PNL_IMAGE), i_ctlrProf);
    // The list type is spelled out because the five pointers have different classes and no common
    // type could be deduced.
    for (AbMappablePanel* p : std::initializer_list<AbMappablePanel*>{i_pnlRendering, i_pnlEnable, i_pnlInput, i_pnlIllust, i_pnlImage}) {
        p->build();
        i_mprCmp.addComponent(p);
    }
    QMutexLocker guard(&i_lock);
    // Until this point the lists hold none of these panels, so calls for a target or a redisplay
    // would not reach them.
    i_clgThis_l = {i_pnlRendering, i_pnlEnable, i_pnlInput, i_pnlIllust, i_pnlImage};
    i_clgProfRel_l = {i_pnlIllust, i_pnlImage};
}

void ColorMatchingPanel::_layoutComponents()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(i_pnlRendering, 0, 0, 1, 2);
    grid->addWidget(i_pnlEnable, 1, 0, 1, 2);
    grid->addWidget(i_pnlIllust, 2, 0);
    grid->addWidget(i_pnlImage, 2, 1);
    grid->addWidget(i_pnlInput, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
}

void ColorMatchingPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    // Stored before anything else, since _checkProfileVersion reads the profile name from it.
    i_prmPrint = print;
    QList<IfColorEditColleague*> colleagues;
    {
        // The list is copied under the lock and walked without it, so the mutex is not held while
        // the sub-panels run their own code.
        QMutexLocker guard(&i_lock);
        colleagues = i_clgThis_l;
    }
    for (IfColorEditColleague* c : colleagues)
        c->forceSetTarget(edit, print);
    // Needed here too, because new print settings can name another device profile.
    _checkProfileVersion();
}

void ColorMatchingPanel::forceDisp()
{
    QList<IfColorEditColleague*> colleagues;
    {
        QMutexLocker guard(&i_lock);
        colleagues = i_clgThis_l;
    }
    for (IfColorEditColleague* c : colleagues)
        c->forceDisp();
}

// Reaches only the illustration and image panels, whose choices depend on the profile, and then
// updates the rendering panel's visibility.
void ColorMatchingPanel::forceDeviceProfileChanged()
{
    QList<IfDeviceProfileRelatedColleague*> colleagues;
    {
        QMutexLocker guard(&i_lock);
        colleagues = i_clgProfRel_l;
    }
    for (IfDeviceProfileRelatedColleague* c : colleagues)
        c->forceDeviceProfileChanged();
    _checkProfileVersion();
}

// Passes the report on only if the owning tab is an AbClColorEditPanel; for any other tab, or
// none, it ends here.
void ColorMatchingPanel::reportRenderingModeChanged()
{
    if (auto* tab = dynamic_cast<AbClColorEditPanel*>(i_mdtrColor))
        tab->reportRenderingModeChanged();
}

// Shows the rendering choice only for profiles of major version 3 or higher: version 2 hides it,
// and so does a name without a profile. Without print settings or a controller the visibility
// stays as it was. Hiding does not change the stored rendering mode.
void ColorMatchingPanel::_checkProfileVersion()
{
    if (!i_prmPrint || i_ctlrProf == nullptr)
        return;
    const std::shared_ptr<DeviceProfile> profile = i_ctlrProf->getProfileInfo(i_prmPrint->getDeviceProfileName());
    i_pnlRendering->setVisible(profile && profile->getMajorVersion() >= 3);
}

} // namespace rip
