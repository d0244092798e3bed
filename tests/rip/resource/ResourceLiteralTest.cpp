/*
 * Checks the picture name constants in two ways. Patterns are filled in with MessageFormat and
 * compared with file names written out in full, so a changed constant cannot slip through by
 * changing both sides. Names that come in a plain and a selected form are checked against the
 * naming rule that ties the two together.
 */
#include "cmn/util/MessageFormat.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/literal/ProductLiteral.h"
#include "rip/resource/ResourceLiteral.h"

#include <gtest/gtest.h>

#include <QString>

using cmn::MessageFormat;
using rip::ResourceLiteral;

namespace {

// Formats a pattern constant with the given arguments. An empty list is allowed and serves for
// names without placeholders.
QString fill(const char* pattern, const QVariantList& arguments)
{
    return MessageFormat::format(QString::fromLatin1(pattern), arguments);
}

} // namespace

TEST(ResourceLiteralTest, TemplatesGiveTheFileNamesTheImageLoaderOpens)
{
    const QString product = QLatin1String(rip::ProductLiteral::EDITION_IMAGE_KEY_PRO);
    // One row per pattern: the constant, its arguments in placeholder order, and the resulting
    // name. The model patterns take two arguments that are joined without a separator, so "0302"
    // and "04" give "030204".
    const struct {
        const char* pattern;
        QVariantList arguments;
        const char* file;
    } cases[] = {
        {ResourceLiteral::IMG_ACTION_ICON, {QString::fromLatin1(rip::ActionLiteral::M_JOB_RIP)},
         "ActionIcon_ac012o117.png"},
        {ResourceLiteral::IMG_LOGO, {QStringLiteral("Zorvik")}, "ZorvikLogo.png"},
        {ResourceLiteral::IMG_MODEL, {QStringLiteral("0102"), QStringLiteral("01")}, "Model010201.jpg"},
        {ResourceLiteral::IMG_MODEL_ICON, {QStringLiteral("0302"), QStringLiteral("04")}, "ModelIcon030204.png"},
        {ResourceLiteral::IMG_PRODUCT_ICON, {QStringLiteral("Tovra")}, "Tovra Icon.png"},
        {ResourceLiteral::IMG_STARTUP, {product}, "Tovra ProStartup.gif"},
        {ResourceLiteral::IMG_VENDOR_ICON, {QStringLiteral("Zorvik")}, "ZorvikIcon.png"},
        {ResourceLiteral::IMG_VERSION, {product}, "Tovra ProVersion.gif"},
        // A quote or a brace in a filled-in name stays as it is.
        {ResourceLiteral::IMG_LOGO, {QStringLiteral("O'{0}")}, "O'{0}Logo.png"},
    };
    for (const auto& c : cases) {
        // Names the pattern in a failure message; without it a failing row could not be told from
        // the others, as all share one check.
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(fill(c.pattern, c.arguments), QLatin1String(c.file));
    }
}

TEST(ResourceLiteralTest, SelectedTwinsInsertSelBeforeTheExtension)
{
    // A new picture with a selected form needs a row here, since nothing else in this test finds
    // the pairs.
    const struct {
        const char* plain;
        const char* selected;
    } twins[] = {
        {ResourceLiteral::IMG_OVERLAP_BOTTOM, ResourceLiteral::IMG_OVERLAP_BOTTOM_SEL},
        {ResourceLiteral::IMG_OVERLAP_LEFT, ResourceLiteral::IMG_OVERLAP_LEFT_SEL},
        {ResourceLiteral::IMG_OVERLAP_RIGHT, ResourceLiteral::IMG_OVERLAP_RIGHT_SEL},
        {ResourceLiteral::IMG_OVERLAP_TOP, ResourceLiteral::IMG_OVERLAP_TOP_SEL},
        {ResourceLiteral::IMG_PRTODR_LBRT, ResourceLiteral::IMG_PRTODR_LBRT_SEL},
        {ResourceLiteral::IMG_PRTODR_LTRB, ResourceLiteral::IMG_PRTODR_LTRB_SEL},
        {ResourceLiteral::IMG_PRTODR_RBLT, ResourceLiteral::IMG_PRTODR_RBLT_SEL},
        {ResourceLiteral::IMG_PRTODR_RTLB, ResourceLiteral::IMG_PRTODR_RTLB_SEL},
        {ResourceLiteral::IMG_DETECT_MARK_LEAF, ResourceLiteral::IMG_DETECT_MARK_LEAF_SEL},
        {ResourceLiteral::IMG_DETECT_MARK_OFF, ResourceLiteral::IMG_DETECT_MARK_OFF_SEL},
        {ResourceLiteral::IMG_DETECT_MARK_ROLL, ResourceLiteral::IMG_DETECT_MARK_ROLL_SEL},
        {ResourceLiteral::IMG_REG_MARK_INSIDE, ResourceLiteral::IMG_REG_MARK_INSIDE_SEL},
        {ResourceLiteral::IMG_REG_MARK_OFF, ResourceLiteral::IMG_REG_MARK_OFF_SEL},
        {ResourceLiteral::IMG_REG_MARK_OUTSIDE, ResourceLiteral::IMG_REG_MARK_OUTSIDE_SEL},
        {ResourceLiteral::IMG_SEARCH_POSITION_1, ResourceLiteral::IMG_SEARCH_POSITION_1_SEL},
        {ResourceLiteral::IMG_SEARCH_POSITION_2_1, ResourceLiteral::IMG_SEARCH_POSITION_2_1_SEL},
        {ResourceLiteral::IMG_SEARCH_POSITION_2_2, ResourceLiteral::IMG_SEARCH_POSITION_2_2_SEL},
        {ResourceLiteral::IMG_SEARCH_POSITION_3, ResourceLiteral::IMG_SEARCH_POSITION_3_SEL},
        {ResourceLiteral::IMG_SEARCH_POSITION_4, ResourceLiteral::IMG_SEARCH_POSITION_4_SEL},
    };
    const QString ext = QStringLiteral(".png");
    for (const auto& t : twins) {
        SCOPED_TRACE(t.plain);
        const QString plain = QLatin1String(t.plain);
        const QString selected = QLatin1String(t.selected);
        // Has to hold before the ending is cut off: chopped() removes four characters whatever
        // they are, and a name with another ending would give a wrong stem.
        ASSERT_TRUE(plain.endsWith(ext));
        const QString stem = plain.chopped(ext.size());
        // "OverlapTop.png" -> "OverlapTopSel.png"; "Search_Position_1.png" -> "Search_Position_1_Sel.png".
        const QString separator = stem.contains(QLatin1Char('_')) ? QStringLiteral("_") : QString();
        // The expected name is built from the plain one alone, so a wrong pairing in the table
        // fails just as a misspelt constant does.
        EXPECT_EQ(selected, stem + separator + QStringLiteral("Sel") + ext);
        // Plain names pass the loader's formatting unchanged.
        EXPECT_EQ(fill(t.plain, {}), plain);
        // Formatting with no arguments must not alter the name; a stray brace in a constant would
        // be taken for a placeholder and show up here.
        EXPECT_EQ(fill(t.selected, {}), selected);
    }
}
