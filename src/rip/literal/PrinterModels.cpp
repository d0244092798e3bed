/*
 * Holds the constant table of printer models and looks rows up in it. A full model key is split
 * into code and sub code and handed to the two-part lookup, which scans the table from the start.
 * Callers get pointers or a span into the table itself, not copies, so a row can be kept for the
 * whole run and must not be freed. The table is built at compile time and never changes, so
 * lookups need no set-up and no locking.
 */
#include "rip/literal/PrinterModels.h"

#include "rip/literal/ModelLiteral.h"

#include <algorithm>

namespace rip {

namespace {

using M = ModelLiteral;
using Area = PrinterModels::Area;
// Shape and table go together in ROWS: a ROLL row has a null area and names a media page, while a
// FLAT row points to one of the tables below and has a null media page. Keep both in step when
// adding a row, since code that gets a flatbed's area has only this pairing to rely on.
constexpr PrinterModels::Shape ROLL = PrinterModels::Shape::ROLL;
constexpr PrinterModels::Shape FLAT = PrinterModels::Shape::FLATBED;
constexpr qint32 COLOR = PrinterModels::METHODS_COLOR;
// This set contains the colour bit as well, so hasMethod() also accepts MethodLiteral::IDX_COLOR
// for a SEPARATION row.
constexpr qint32 SEPARATION = PrinterModels::METHODS_SEPARATION;

// The flatbed tables: width x height, margins (top, bottom, left, right), placement sample.
constexpr Area TABLE_1890X1050{1890.0, 1050.0, 25.0, 15.0, 15.0, 15.0, 300, 300, Area::CORNER};
// The margins leave a largest printable area of 620 - 5 - 5 = 610 mm by 500 - 15 - 65 = 420 mm.
constexpr Area TABLE_620X500{620.0, 500.0, 15.0, 65.0, 5.0, 5.0, 150, 150, Area::CORNER};
// Same size, margins and sample as TABLE_620X500; only the default origin differs. A change to the
// dimensions of one has to be made in the other too if they are to stay alike.
constexpr Area TABLE_620X500_CENTRED{620.0, 500.0, 15.0, 65.0, 5.0, 5.0, 150, 150, Area::CENTRE};
constexpr Area TABLE_629X529{629.0, 529.0, 12.0, 12.0, 12.0, 12.0, 150, 150, Area::CORNER};
constexpr Area TABLE_1324X2624{1324.0, 2624.0, 12.0, 12.0, 12.0, 12.0, 300, 300, Area::CORNER};
constexpr Area TABLE_1624X2624{1624.0, 2624.0, 12.0, 12.0, 12.0, 12.0, 300, 300, Area::CORNER};
constexpr Area TABLE_1624X3124{1624.0, 3124.0, 12.0, 12.0, 12.0, 12.0, 300, 300, Area::CORNER};

// Code, sub code, media shape, methods, head units, table, status pages (general, ink, media,
// heater).
constexpr PrinterModels::Row ROWS[] = {
    {M::MODEL_0102, "01", ROLL, SEPARATION, 0, nullptr, {nullptr, nullptr, "Media010201", nullptr}},
    {M::MODEL_0103, "01", ROLL, COLOR, 0, nullptr, {"General010301", "Ink040201", "AbMediaPanel", "Heater010301"}},
    {M::MODEL_0103, "02", ROLL, COLOR, 0, nullptr, {"General010301", "Ink040201", "AbMediaPanel", "Heater010301"}},
    {M::MODEL_0104, "01", ROLL, SEPARATION, 0, nullptr, {"General010401", "Ink010401", "AbMediaPanel", nullptr}},
    {M::MODEL_0105, "01", ROLL, COLOR, 2, nullptr, {"General010501", "Ink010501", "Media010501", "Heater010501"}},
    {M::MODEL_0105, "02", ROLL, COLOR, 2, nullptr, {"General010501", "Ink010501", "Media010501", "Heater010501"}},
    {M::MODEL_0122, "01", ROLL, SEPARATION, 0, nullptr, {"General010301", "Ink040201", "AbMediaPanel", nullptr}},
    {M::MODEL_0133, "01", ROLL, COLOR, 0, nullptr, {"AbGeneralPanel", "Ink040201", "Media010501", "Heater010501"}},
    {M::MODEL_0133, "02", ROLL, COLOR, 0, nullptr, {"AbGeneralPanel", "Ink010501", "Media010501", "Heater010501"}},
    {M::MODEL_0133, "03", ROLL, COLOR, 0, nullptr, {"AbGeneralPanel", "Ink040201", "Media010501", "Heater010501"}},
    {M::MODEL_0202, "01", ROLL, COLOR, 0, nullptr, {"General010401", "Ink010401", "AbMediaPanel", nullptr}},
    {M::MODEL_0202, "02", ROLL, COLOR, 0, nullptr, {"General010401", "Ink010401", "AbMediaPanel", nullptr}},
    {M::MODEL_0202, "03", ROLL, COLOR, 0, nullptr, {"General010401", "Ink010401", "AbMediaPanel", nullptr}},
    {M::MODEL_0203, "01", ROLL, COLOR, 0, nullptr, {"General020301", "Ink040201", "AbMediaPanel", nullptr}},
    {M::MODEL_0205, "01", ROLL, COLOR, 4, nullptr, {"General020501", "Ink010501", "Media010501", "Heater010501"}},
    {M::MODEL_0302, "01", FLAT, COLOR, 0, &TABLE_1890X1050, {"General010301", "Ink030201", nullptr, nullptr}},
    {M::MODEL_0302, "02", FLAT, COLOR, 0, &TABLE_1890X1050, {"General010301", "Ink030201", nullptr, nullptr}},
    {M::MODEL_0302, "03", FLAT, COLOR, 0, &TABLE_1890X1050, {"General010301", "Ink030201", nullptr, nullptr}},
    {M::MODEL_0302, "04", FLAT, COLOR, 0, &TABLE_1890X1050, {"General010301", "Ink030201", nullptr, nullptr}},
    {M::MODEL_0402, "01", FLAT, COLOR, 0, &TABLE_620X500_CENTRED, {"General010301", "Ink040201", nullptr, "Heater040201"}},
    {M::MODEL_0402, "02", FLAT, COLOR, 0, &TABLE_620X500, {"General010301", "Ink040201", nullptr, "Heater040201"}},
    {M::MODEL_0402, "03", FLAT, COLOR, 0, &TABLE_620X500_CENTRED, {"General010301", "Ink040201", nullptr, "Heater040201"}},
    {M::MODEL_0501, "01", ROLL, COLOR, 0, nullptr, {"AbGeneralPanel", "Ink040201", "AbMediaPanel", nullptr}},
    {M::MODEL_0502, "01", ROLL, COLOR, 0, nullptr, {"AbGeneralPanel", "Ink040201", "AbMediaPanel", nullptr}},
    {M::MODEL_0601, "01", FLAT, COLOR, 0, &TABLE_629X529, {"AbGeneralPanel", "Ink040201", nullptr, nullptr}},
    {M::MODEL_0601, "02", FLAT, COLOR, 0, &TABLE_629X529, {"AbGeneralPanel", "Ink040201", nullptr, nullptr}},
    {M::MODEL_0601, "03", FLAT, COLOR, 0, &TABLE_1324X2624, {"AbGeneralPanel", "Ink040201", nullptr, nullptr}},
    {M::MODEL_0601, "04", FLAT, COLOR, 0, &TABLE_1624X2624, {"AbGeneralPanel", "Ink040201", nullptr, nullptr}},
    {M::MODEL_0601, "05", FLAT, COLOR, 0, &TABLE_1624X3124, {"AbGeneralPanel", "Ink040201", nullptr, nullptr}},
    {M::MODEL_0601, "06", FLAT, COLOR, 0, &TABLE_629X529, {"AbGeneralPanel", "Ink040201", nullptr, nullptr}},
    {M::MODEL_0602, "01", FLAT, COLOR, 0, &TABLE_1624X3124, {"AbGeneralPanel", "Ink040201", nullptr, nullptr}},
    {M::MODEL_0701, "01", ROLL, COLOR, 0, nullptr, {"General010401", "Ink010401", "AbMediaPanel", nullptr}},
};

} // namespace

// Joins the two parts without a separator, which is the form find(modelKey) takes apart again:
// "0402" and "02" give "040202".
QString PrinterModels::Row::getKey() const
{
    return QString::fromLatin1(code) + QString::fromLatin1(subCode);
}

std::span<const PrinterModels::Row> PrinterModels::getRows()
{
    // The span refers to the static array, so it stays valid after the call and copying it copies
    // no rows.
    return ROWS;
}

const PrinterModels::Row* PrinterModels::find(const QString& code, const QString& subCode)
{
    // Both parts must match exactly, because a code such as "0601" occurs in several rows that
    // differ in table. With a duplicate code and sub code the first row would win.
    const auto it = std::find_if(std::begin(ROWS), std::end(ROWS), [&](const Row& row) {
        return code == QLatin1String(row.code) && subCode == QLatin1String(row.subCode);
    });
    // Turns the iterator into a plain pointer to the row. The end position must not be
    // dereferenced, so a failed search is answered with null first, and callers have to check for
    // it.
    return it == std::end(ROWS) ? nullptr : &*it;
}

const PrinterModels::Row* PrinterModels::find(const QString& modelKey)
{
    // The key is cut by length, not at a separator. With a four-character code, "030204" becomes
    // "0302" and "04".
    const qsizetype codeLength = ModelLiteral::getModelLength();
    // Keys of any other length, the empty key included, are turned away before the split, so
    // left() and mid() work on a key of the full length.
    if (modelKey.size() != ModelLiteral::getModelsLength())
        return nullptr;
    return find(modelKey.left(codeLength), modelKey.mid(codeLength));
}

} // namespace rip
