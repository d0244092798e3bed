/*
 * Supplies the job editor window's default numbers and brings older state files up to date.
 * _versionChange compares the stored version with each threshold in rising order and runs every
 * step that is newer than the file, then hands over to the base class. Some steps add keys that a
 * later one removes or resets, so their order matters.
 */
#include "rip/properties/PropEditorWindow.h"

#include "rip/properties/AbXmlProperty.h"

namespace rip {

PropEditorWindow::PropEditorWindow()
    : AbPropWindow(QString::fromLatin1(MY_FILE_NAME), QStringLiteral("Job Editor window setting"))
{}

QList<QPair<QString, qint32>> PropEditorWindow::_defaultValues() const
{
    // The keys repeat the header's constants as literals, so a renamed key must change in both
    // places, and in any upgrade step that names it.
    return {{QStringLiteral("X"), 0},
            {QStringLiteral("Y"), 0},
            {QStringLiteral("Width"), 900},
            {QStringLiteral("Height"), 750},
            {QStringLiteral("EditorSplit"), 610},
            {QStringLiteral("ImageSplitMain"), 500},
            {QStringLiteral("ImageSplitEdit"), 100},
            {QStringLiteral("ImagePlaceAlignment"), 0},
            {QStringLiteral("ImagePlaceMarginScan"), 0},
            {QStringLiteral("ImagePlaceMarginFeed"), 0},
            {QStringLiteral("TileSplitSetup"), 300},
            {QStringLiteral("TileSplitLayout"), 300},
            {QStringLiteral("TilePlaceAlignment"), 0},
            {QStringLiteral("TilePlaceMarginScan"), 0},
            {QStringLiteral("TilePlaceMarginFeed"), 0},
            {QStringLiteral("ColorSplitH"), 100},
            {QStringLiteral("ColorClAdjustSplitV"), 200},
            {QStringLiteral("ColorReplaceSplitTable"), 200},
            {QStringLiteral("ColorReplaceSplitGradationTable"), 200},
            {QStringLiteral("ColorReplaceSplitPreview"), 425},
            {QStringLiteral("SpecialColorAdjustSplitV"), 200},
            {QStringLiteral("PrintSplitV"), 300},
            {QStringLiteral("PrintAdjustSplitH"), 400},
            {QStringLiteral("CutSplitH"), 100},
            {QStringLiteral("CutLineSplitTable"), 200},
            {QStringLiteral("CutLineSplitPreview"), 425},
            {QStringLiteral("AreaSplitMain"), 300},
            {QStringLiteral("AreaSplitEdit"), 400}};
}

namespace {
void fillAbsent(AbTextProperty& p, const QList<QPair<QString, qint32>>& values)
{
    // A value already stored is left alone; only missing keys are set.
    for (const QPair<QString, qint32>& v : values)
        if (!p.containsKey(v.first)) p.set(v.first, v.second);
}
} // namespace

void PropEditorWindow::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    // Separate tests, not an else chain: a file at 1.05 skips the first three steps and runs 1.06
    // and all later ones.
    if (AbXmlProperty::_isOlder(storedVersion, "1.02")) _upTo_1_02();
    if (AbXmlProperty::_isOlder(storedVersion, "1.04")) _upTo_1_04();
    if (AbXmlProperty::_isOlder(storedVersion, "1.05")) _upTo_1_05();
    if (AbXmlProperty::_isOlder(storedVersion, "1.06")) _upTo_1_06();
    // From here on the steps discard saved column widths. The same table recurs, so widths stored
    // after an earlier reset are dropped again: a file at 1.09 loses the widths of both tables,
    // one at 1.10 only those of the replace table.
    if (AbXmlProperty::_isOlder(storedVersion, "1.07")) _removeIndexedKeys(COLOR_REPLACE_TABLE_W);
    if (AbXmlProperty::_isOlder(storedVersion, "1.08")) _removeIndexedKeys(PRINT_CL_TABLE_W);
    if (AbXmlProperty::_isOlder(storedVersion, "1.09")) _removeIndexedKeys(COLOR_REPLACE_TABLE_W);
    if (AbXmlProperty::_isOlder(storedVersion, "1.10")) _removeIndexedKeys(PRINT_CL_TABLE_W);
    if (AbXmlProperty::_isOlder(storedVersion, "2.00")) _removeIndexedKeys(COLOR_REPLACE_TABLE_W);
    AbPropWindow::_versionChange(storedVersion, currentVersion);
}

void PropEditorWindow::_upTo_1_02()
{
    for (const char* key : {"TileSplitMain", "TileSplitPreview", "TileSplitEdit"})
        remove(QString::fromLatin1(key));
    fillAbsent(*this, {{QStringLiteral("TileSplitSetup"), 300}, {QStringLiteral("TileSplitLayout"), 300},
                       {QStringLiteral("TilePlaceAlignment"), 0}, {QStringLiteral("TilePlaceMarginScan"), 0},
                       {QStringLiteral("TilePlaceMarginFeed"), 0}});
}

void PropEditorWindow::_upTo_1_04()
{
    remove(QStringLiteral("ColorClSplitV"));
}

void PropEditorWindow::_upTo_1_05()
{
    // Interim values: a file older than 1.05 without these keys gets 350 and 275 for table and
    // preview here, then 200 and 425 from the next step.
    fillAbsent(*this, {{QStringLiteral("ColorReplaceSplitList"), 150}, {QStringLiteral("ColorReplaceSplitTable"), 350},
                       {QStringLiteral("ColorReplaceSplitPreview"), 275}, {QStringLiteral("ColorReplaceSplitInfo"), 175}});
}

// Overwrites the table and preview sizes even if they were changed by hand, leaving the same 200
// and 425 as _defaultValues.
void PropEditorWindow::_upTo_1_06()
{
    remove(QStringLiteral("ColorReplaceSplitList"));
    remove(QStringLiteral("ColorReplaceSplitInfo"));
    set(QStringLiteral("ColorReplaceSplitTable"), qint32(200));
    set(QStringLiteral("ColorReplaceSplitPreview"), qint32(425));
}

} // namespace rip
