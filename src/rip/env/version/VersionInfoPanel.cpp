/*
 * Shows the recorded versions in a two-column grid, in two stages. While the panel is built, the
 * fixed rows get their labels and grid places from the tables below, and the "modules" title
 * closes the grid. forceDisp then fills the fixed value labels by name and appends one row per
 * remaining key. i_nmRow is shared by both stages as the next free grid row, so the layout has to
 * be done before forceDisp runs.
 */
#include "rip/env/version/VersionInfoPanel.h"

#include "rip/ui/ShellLayout.h"
#include "rip/properties/PropVersion.h"
#include "rip/ui/ComponentFactory.h"

#include <QGridLayout>
#include <QLabel>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }

// The fixed rows below their group titles: caption name, caption text (null: localised),
// value name, version key.
struct FixedRow
{
    const char* caption;
    const char* text;
    const char* value;
    const char* key;
};

// Group titles. _layoutComponents tells the groups apart by these pointers, not by the text behind
// them.
const char* const LBL_WINDOWS = "lb___c859";
const char* const LBL_DRIVER = "lb___c862";
const char* const LBL_PORT = "lb___c863";
const char* const LBL_MODULES = "lb___c864";

const FixedRow WINDOWS_ROWS[] = {
    {"lb___c860", nullptr, "lb____wpv", VersionInfoPanel::WIN_PRODUCT},
    {"lb___c861", nullptr, "lb____wsv", VersionInfoPanel::WIN_SERVICE_PACK},
    {"lb___c842", nullptr, "lb____wvv", VersionInfoPanel::WIN_VERSION},
};
const FixedRow DRIVER_ROWS[] = {
    {"lb____p5l", VersionInfoPanel::FILE_PSCRIPT5, "lb____p5v", VersionInfoPanel::FILE_PSCRIPT5},
    {"lb____5ul", VersionInfoPanel::FILE_PS5UI, "lb____5uv", VersionInfoPanel::FILE_PS5UI},
};
const FixedRow PORT_ROWS[] = {
    {"lb____fwl", VersionInfoPanel::FILE_FWPORT, "lb____fwv", VersionInfoPanel::FILE_FWPORT},
    {"lb____udl", VersionInfoPanel::FILE_USB20D, "lb____udv", VersionInfoPanel::FILE_USB20D},
    {"lb____usl", VersionInfoPanel::FILE_USB20S, "lb____usv", VersionInfoPanel::FILE_USB20S},
};

// Creating, placing and filling the fixed rows all go through this one walk, so a row added to a
// table above appears in all three. f gets the row and the title of its group.
template <class F>
void forEachFixed(F f)
{
    for (const FixedRow& r : WINDOWS_ROWS)
        f(r, LBL_WINDOWS);
    for (const FixedRow& r : DRIVER_ROWS)
        f(r, LBL_DRIVER);
    for (const FixedRow& r : PORT_ROWS)
        f(r, LBL_PORT);
}
} // namespace

VersionInfoPanel::VersionInfoPanel(VersionDialog* root, const QString& name) : AbMappablePanel(name), i_mdtrRoot(root)
{
    // Called here and not left to the base constructor, because virtual calls made while the base
    // is being constructed would not reach this class's overrides.
    build();
}

bool VersionInfoPanel::isModuleKey(const QString& key)
{
    // Keys that already have a fixed row, or that are not modules at all. A new fixed row needs
    // its key here too, or it would be shown a second time among the modules.
    static const char* const NOT_LISTED[] = {FILE_PSCRIPT5,  FILE_PS5UI,       FILE_FWPORT,      FILE_USB20D,
                                             FILE_USB20S,    NOT_LIST_BUILD,   NOT_LIST__VERSION, NOT_LIST_VERSION,
                                             WIN_PRODUCT,    WIN_VERSION,      WIN_SERVICE_PACK, WIN_SUB_VERSION};
    for (const char* skipped : NOT_LISTED)
        if (key.compare(L(skipped), Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

QLabel* VersionInfoPanel::_fixedLabel(const QString& name, const QString& text, bool bordered)
{
    QLabel* label = LabelFactory::getInstance().create(name);
    // A null text means that the label keeps what the factory gave it for its name; an empty but
    // non-null text would overwrite that.
    if (!text.isNull())
        label->setText(text);
    if (bordered)
        ShellLayout::setLoweredBevel(label);
    i_mprCmp.addComponent(label);
    return label;
}

void VersionInfoPanel::_createComponents()
{
    for (const char* title : {LBL_WINDOWS, LBL_DRIVER, LBL_PORT, LBL_MODULES})
        _fixedLabel(L(title), QString(), false);
    forEachFixed([this](const FixedRow& r, const char*) {
        // A caption with a text of its own is a file name and gets the bevel like a value; a
        // localised caption stays plain.
        _fixedLabel(L(r.caption), r.text ? L(r.text) : QString(), r.text != nullptr);
        _fixedLabel(L(r.value), QString(), true);
    });
}

void VersionInfoPanel::_addTitle(const char* name)
{
    i_grid->addWidget(i_mprCmp.getComponent(L(name)), i_nmRow++, 0, 1, 2, Qt::AlignLeft);
}

void VersionInfoPanel::_addRow(QLabel* caption, QLabel* value)
{
    ShellLayout::addCell(i_grid, caption, i_nmRow, 0, QMargins(10, 0, 0, 0), Qt::AlignLeft, ShellLayout::HORIZONTAL);
    ShellLayout::addCell(i_grid, value, i_nmRow, 1, QMargins(), Qt::AlignLeft, ShellLayout::HORIZONTAL);
    ++i_nmRow;
}

void VersionInfoPanel::_layoutComponents()
{
    i_grid = new QGridLayout(this);
    i_grid->setColumnStretch(0, 1);
    i_grid->setColumnStretch(1, 1);
    const char* group = nullptr;
    forEachFixed([&](const FixedRow& r, const char* title) {
        // Comparing pointers is enough, since forEachFixed passes the same constant for every row
        // of a group. The null start value makes the first row open the first group.
        if (title != group) {
            _addTitle(title);
            group = title;
        }
        _addRow(i_mprCmp.get<QLabel>(L(r.caption)), i_mprCmp.get<QLabel>(L(r.value)));
    });
    // Comes last, so that i_nmRow is left at the first module row. With the present tables, three
    // titles and eight rows fill rows 0 to 10, this title takes row 11, and the modules start at
    // row 12.
    _addTitle(LBL_MODULES);
}

// Meant to run once per panel: each call appends the module rows and their i_sModule_l entries
// again.
void VersionInfoPanel::forceDisp()
{
    PropVersion& versions = PropVersion::getInstance();
    auto recorded = [&versions](const char* key) {
        return versions.containsKey(L(key)) ? versions.getString(L(key)) : QString();
    };
    forEachFixed([&](const FixedRow& r, const char*) {
        QString text = recorded(r.key);
        // The sub-version is appended without a separator: "6.1" and "b" show as "6.1b".
        // WIN_SUB_VERSION has no row of its own.
        if (QLatin1String(r.key) == QLatin1String(WIN_VERSION)) {
            const QString sub = recorded(WIN_SUB_VERSION);
            if (!sub.isEmpty())
                text += sub;
        }
        i_mprCmp.get<QLabel>(L(r.value))->setText(text);
    });
    for (const QString& key : versions.getProperty().keys()) {
        const QString value = versions.getString(key);
        // A null value hides the key, while an empty one still gets a row.
        if (value.isNull() || !isModuleKey(key))
            continue;
        // Module labels have no name and are not registered in i_mprCmp, so getValueText cannot
        // find them; i_sModule_l keeps their texts instead.
        QLabel* caption = LabelFactory::getInstance().create(QString());
        caption->setText(key);
        ShellLayout::setLoweredBevel(caption);
        QLabel* label = LabelFactory::getInstance().create(QString());
        label->setText(value);
        ShellLayout::setLoweredBevel(label);
        _addRow(caption, label);
        i_sModule_l.append(key + QLatin1Char('=') + value);
    }
    // The empty row after the last one takes the spare height, which keeps the rows together at
    // the top.
    i_grid->setRowStretch(i_nmRow, 1);
}

QString VersionInfoPanel::getValueText(const QString& name) const
{
    const QLabel* label = i_mprCmp.get<QLabel>(name);
    return label ? label->text() : QString();
}

} // namespace rip
