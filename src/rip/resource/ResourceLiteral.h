/*
 * Collects the picture file names of the operator interface as compile-time strings, so that code
 * refers to a constant instead of repeating a name. Names that are already complete are also
 * gathered in FIXED_PICTURES, which lets a caller walk through them in one loop. Templates stay
 * out of that array because they name no file until their placeholders are filled. The class has
 * no state and loads nothing itself.
 */
#pragma once

namespace rip {

// File names of the pictures the operator interface loads from the installation's image
// folder; no picture is compiled into the program.
//  - A picture of a selectable button has a twin for its selected state, with "Sel" before the
//    extension (constant name followed by "_SEL").
//  - Placement positions are two letters, horizontal then vertical: L, C or R and T, C or B
//    ("LT" the top-left corner, "CC" the centre).
//  - Print orders are the start corner followed by the end corner ("LBRT": from left bottom to
//    right top).
//  - Templates are message patterns the image loader fills: {0} of IMG_ACTION_ICON is the action
//    key, the others take vendor, product or model names.
class ResourceLiteral final
{
public:
    // The constants are reached through the class name, so no object is needed. Static constexpr
    // members are implicitly inline, so the header can be included in many places without a
    // definition in a source file.
    ResourceLiteral() = delete;

    // Templates filled at run time.
    static constexpr const char* IMG_ACTION_ICON = "ActionIcon_{0}.png";
    // The placeholder is at the front, so the filled-in name decides how the file name starts:
    // "Abc" gives "AbcLogo.png". The braces are not QString::arg() markers, which are written %1,
    // so arg() would leave them untouched.
    static constexpr const char* IMG_LOGO = "{0}Logo.png";
    // Takes two arguments and puts nothing between them: "Abc" and "12" give "ModelAbc12.jpg". A
    // separator, if one is wanted, has to be part of an argument.
    static constexpr const char* IMG_MODEL = "Model{0}{1}.jpg";
    // Takes the same two places as IMG_MODEL but ends in .png, not .jpg, so one name can't be made
    // from the other by adding "Icon" alone.
    static constexpr const char* IMG_MODEL_ICON = "ModelIcon{0}{1}.png";
    // The space before "Icon" belongs to the file name and is all that separates this pattern from
    // IMG_VENDOR_ICON: "Abc" gives "Abc Icon.png" here and "AbcIcon.png" there. Trimming it would
    // make both patterns lead to the same file.
    static constexpr const char* IMG_PRODUCT_ICON = "{0} Icon.png";
    // This template and IMG_VERSION are the GIF files of the class; the loader must handle that
    // format besides PNG and JPEG.
    static constexpr const char* IMG_STARTUP = "{0}Startup.gif";
    static constexpr const char* IMG_VENDOR_ICON = "{0}Icon.png";
    static constexpr const char* IMG_VERSION = "{0}Version.gif";

    // Print area and origin layout (LED pointer and print area).
    static constexpr const char* IMG_LED_AREA_FIT_BOTH = "LedAreaFitBoth.png";
    // The FIT pictures come as a set of three, for the feed direction, the scan direction and
    // both. They have no selected twin, so no name with "Sel" may be derived from them.
    static constexpr const char* IMG_LED_AREA_FIT_FEED = "LedAreaFitFeed.png";
    static constexpr const char* IMG_LED_AREA_FIT_SCAN = "LedAreaFitScan.png";
    // Nine pictures cover each pairing of the three horizontal with the three vertical letters.
    // The horizontal letter comes first, so CB is centred at the bottom, while LC is at the left
    // edge, halfway up. Swapping the letters of LC would give CL, which is no position.
    static constexpr const char* IMG_LED_AREA_LAYOUT_CB = "LedAreaLayoutCB.png";
    static constexpr const char* IMG_LED_AREA_LAYOUT_CC = "LedAreaLayoutCC.png";
    static constexpr const char* IMG_LED_AREA_LAYOUT_CT = "LedAreaLayoutCT.png";
    static constexpr const char* IMG_LED_AREA_LAYOUT_LB = "LedAreaLayoutLB.png";
    static constexpr const char* IMG_LED_AREA_LAYOUT_LC = "LedAreaLayoutLC.png";
    static constexpr const char* IMG_LED_AREA_LAYOUT_LT = "LedAreaLayoutLT.png";
    static constexpr const char* IMG_LED_AREA_LAYOUT_RB = "LedAreaLayoutRB.png";
    static constexpr const char* IMG_LED_AREA_LAYOUT_RC = "LedAreaLayoutRC.png";
    static constexpr const char* IMG_LED_AREA_LAYOUT_RT = "LedAreaLayoutRT.png";
    // The same nine positions as for the LED area, under "LedOrgLayout". This family has no FIT
    // pictures, so code that switches between the families by name can do so for the positions
    // only.
    static constexpr const char* IMG_LED_ORG_LAYOUT_CB = "LedOrgLayoutCB.png";
    static constexpr const char* IMG_LED_ORG_LAYOUT_CC = "LedOrgLayoutCC.png";
    static constexpr const char* IMG_LED_ORG_LAYOUT_CT = "LedOrgLayoutCT.png";
    static constexpr const char* IMG_LED_ORG_LAYOUT_LB = "LedOrgLayoutLB.png";
    static constexpr const char* IMG_LED_ORG_LAYOUT_LC = "LedOrgLayoutLC.png";
    static constexpr const char* IMG_LED_ORG_LAYOUT_LT = "LedOrgLayoutLT.png";
    static constexpr const char* IMG_LED_ORG_LAYOUT_RB = "LedOrgLayoutRB.png";
    static constexpr const char* IMG_LED_ORG_LAYOUT_RC = "LedOrgLayoutRC.png";
    static constexpr const char* IMG_LED_ORG_LAYOUT_RT = "LedOrgLayoutRT.png";
    // The print area repeats the LED area's whole set, three FIT pictures and nine positions. The
    // two sets differ just in the prefix: "LedAreaLayoutRT.png" corresponds to
    // "PrintAreaLayoutRT.png".
    static constexpr const char* IMG_PRINT_AREA_FIT_BOTH = "PrintAreaFitBoth.png";
    static constexpr const char* IMG_PRINT_AREA_FIT_FEED = "PrintAreaFitFeed.png";
    static constexpr const char* IMG_PRINT_AREA_FIT_SCAN = "PrintAreaFitScan.png";
    static constexpr const char* IMG_PRINT_AREA_LAYOUT_CB = "PrintAreaLayoutCB.png";
    static constexpr const char* IMG_PRINT_AREA_LAYOUT_CC = "PrintAreaLayoutCC.png";
    static constexpr const char* IMG_PRINT_AREA_LAYOUT_CT = "PrintAreaLayoutCT.png";
    static constexpr const char* IMG_PRINT_AREA_LAYOUT_LB = "PrintAreaLayoutLB.png";
    static constexpr const char* IMG_PRINT_AREA_LAYOUT_LC = "PrintAreaLayoutLC.png";
    static constexpr const char* IMG_PRINT_AREA_LAYOUT_LT = "PrintAreaLayoutLT.png";
    static constexpr const char* IMG_PRINT_AREA_LAYOUT_RB = "PrintAreaLayoutRB.png";
    static constexpr const char* IMG_PRINT_AREA_LAYOUT_RC = "PrintAreaLayoutRC.png";
    static constexpr const char* IMG_PRINT_AREA_LAYOUT_RT = "PrintAreaLayoutRT.png";

    // Tile overlaps, paneling and print order.
    static constexpr const char* IMG_OVERLAP_BOTTOM = "OverlapBottom.png";
    // The selected twin has its own constant, so both states can be checked for presence through
    // FIXED_PICTURES. The four sides follow this pairing: "OverlapBottom.png" becomes
    // "OverlapBottomSel.png".
    static constexpr const char* IMG_OVERLAP_BOTTOM_SEL = "OverlapBottomSel.png";
    static constexpr const char* IMG_OVERLAP_LEFT = "OverlapLeft.png";
    static constexpr const char* IMG_OVERLAP_LEFT_SEL = "OverlapLeftSel.png";
    static constexpr const char* IMG_OVERLAP_RIGHT = "OverlapRight.png";
    static constexpr const char* IMG_OVERLAP_RIGHT_SEL = "OverlapRightSel.png";
    static constexpr const char* IMG_OVERLAP_TOP = "OverlapTop.png";
    static constexpr const char* IMG_OVERLAP_TOP_SEL = "OverlapTopSel.png";
    // The paneling pictures have no selected twins, although they stand between two groups that
    // do.
    static constexpr const char* IMG_PANEL_A = "PanelingA.png";
    static constexpr const char* IMG_PANEL_B = "PanelingB.png";
    static constexpr const char* IMG_PANEL_C = "PanelingC.png";
    // Off is a picture of its own, not the lack of one, so this state needs its file just as A, B
    // and C do.
    static constexpr const char* IMG_PANEL_OFF = "PanelingOff.png";
    // Each order runs between diagonally opposite corners, which makes four of them. LBRT and RTLB
    // follow the same diagonal in opposite directions, as do LTRB and RBLT. An order along one
    // edge, such as LBRB, has no picture.
    static constexpr const char* IMG_PRTODR_LBRT = "PrintOrderLBRT.png";
    static constexpr const char* IMG_PRTODR_LBRT_SEL = "PrintOrderLBRTSel.png";
    static constexpr const char* IMG_PRTODR_LTRB = "PrintOrderLTRB.png";
    static constexpr const char* IMG_PRTODR_LTRB_SEL = "PrintOrderLTRBSel.png";
    static constexpr const char* IMG_PRTODR_RBLT = "PrintOrderRBLT.png";
    static constexpr const char* IMG_PRTODR_RBLT_SEL = "PrintOrderRBLTSel.png";
    static constexpr const char* IMG_PRTODR_RTLB = "PrintOrderRTLB.png";
    static constexpr const char* IMG_PRTODR_RTLB_SEL = "PrintOrderRTLBSel.png";

    // Register marks, mark detection and search positions.
    static constexpr const char* IMG_DETECT_MARK_LEAF = "DetectMarkLeaf.png";
    // Leaf, off and roll each have a normal and a selected picture.
    static constexpr const char* IMG_DETECT_MARK_LEAF_SEL = "DetectMarkLeafSel.png";
    static constexpr const char* IMG_DETECT_MARK_OFF = "DetectMarkOff.png";
    static constexpr const char* IMG_DETECT_MARK_OFF_SEL = "DetectMarkOffSel.png";
    static constexpr const char* IMG_DETECT_MARK_ROLL = "DetectMarkRoll.png";
    static constexpr const char* IMG_DETECT_MARK_ROLL_SEL = "DetectMarkRollSel.png";
    static constexpr const char* IMG_REG_MARK_INSIDE = "RegisterMarkInside.png";
    // The "Image" variant is a third picture beside the normal and selected ones, and has no
    // selected twin itself. Inside, off and outside each come with these three files.
    static constexpr const char* IMG_REG_MARK_INSIDE_IMAGE = "RegisterMarkInsideImage.png";
    static constexpr const char* IMG_REG_MARK_INSIDE_SEL = "RegisterMarkInsideSel.png";
    static constexpr const char* IMG_REG_MARK_OFF = "RegisterMarkOff.png";
    static constexpr const char* IMG_REG_MARK_OFF_IMAGE = "RegisterMarkOffImage.png";
    static constexpr const char* IMG_REG_MARK_OFF_SEL = "RegisterMarkOffSel.png";
    static constexpr const char* IMG_REG_MARK_OUTSIDE = "RegisterMarkOutside.png";
    static constexpr const char* IMG_REG_MARK_OUTSIDE_IMAGE = "RegisterMarkOutsideImage.png";
    static constexpr const char* IMG_REG_MARK_OUTSIDE_SEL = "RegisterMarkOutsideSel.png";
    static constexpr const char* IMG_SEARCH_POSITION_1 = "Search_Position_1.png";
    // The search positions put an underscore before "Sel". Inserting plain "Sel" before the
    // extension, as fits the other groups, would give "Search_Position_1Sel.png", which is not the
    // name here; use the constant instead of building the name.
    static constexpr const char* IMG_SEARCH_POSITION_1_SEL = "Search_Position_1_Sel.png";
    // Position 2 comes in two variants, 2_1 and 2_2, and there is no plain
    // "Search_Position_2.png". A loop that builds names from the numbers 1 to 4 would therefore
    // miss these files.
    static constexpr const char* IMG_SEARCH_POSITION_2_1 = "Search_Position_2_1.png";
    static constexpr const char* IMG_SEARCH_POSITION_2_1_SEL = "Search_Position_2_1_Sel.png";
    static constexpr const char* IMG_SEARCH_POSITION_2_2 = "Search_Position_2_2.png";
    static constexpr const char* IMG_SEARCH_POSITION_2_2_SEL = "Search_Position_2_2_Sel.png";
    static constexpr const char* IMG_SEARCH_POSITION_3 = "Search_Position_3.png";
    static constexpr const char* IMG_SEARCH_POSITION_3_SEL = "Search_Position_3_Sel.png";
    static constexpr const char* IMG_SEARCH_POSITION_4 = "Search_Position_4.png";
    static constexpr const char* IMG_SEARCH_POSITION_4_SEL = "Search_Position_4_Sel.png";

    // Colour and other images.
    static constexpr const char* IMG_COLOR_CMYK = "ColorCMYKImage.png";
    // Constant names may shorten the file name, as DIV_LINE does for "DivisionLine", so a file
    // name can't be worked out from its constant.
    static constexpr const char* IMG_DIV_LINE = "DivisionLine.png";
    static constexpr const char* IMG_EDGE_IMAGE = "EdgeImage.png";
    // One gray picture for each of the letters C, K, M and Y; the combined picture is
    // IMG_COLOR_CMYK, whose name begins with "Color" instead.
    static constexpr const char* IMG_GRAY_C = "GrayCImage.png";
    static constexpr const char* IMG_GRAY_K = "GrayKImage.png";
    static constexpr const char* IMG_GRAY_M = "GrayMImage.png";
    static constexpr const char* IMG_GRAY_Y = "GrayYImage.png";
    // The file is looked up by exactly this spelling, so the string and the file in the image
    // folder can only be renamed together.
    static constexpr const char* IMG_HORISONTAL_ARROW = "HorisontalArrow.png";
    static constexpr const char* IMG_OMIT_RECT = "OmitRect.png";
    static constexpr const char* IMG_PLUS = "Plus.png";
    static constexpr const char* IMG_RIGHT_ARROW = "RightArrow.png";
    // A new fixed name must be added by hand to the array below as well. The array takes its
    // length from its entries, so the compiler doesn't notice one left out, and a loop over the
    // array would pass over that picture.
    static constexpr const char* IMG_VERTICAL_ARROW = "VerticalArrow.png";
    // Every picture of a fixed name above, in the order of the table (the installation ships
    // each of them).
    static constexpr const char* const FIXED_PICTURES[] = {
        IMG_LED_AREA_FIT_BOTH,
        IMG_LED_AREA_FIT_FEED,
        IMG_LED_AREA_FIT_SCAN,
        IMG_LED_AREA_LAYOUT_CB,
        IMG_LED_AREA_LAYOUT_CC,
        IMG_LED_AREA_LAYOUT_CT,
        IMG_LED_AREA_LAYOUT_LB,
        IMG_LED_AREA_LAYOUT_LC,
        IMG_LED_AREA_LAYOUT_LT,
        IMG_LED_AREA_LAYOUT_RB,
        IMG_LED_AREA_LAYOUT_RC,
        IMG_LED_AREA_LAYOUT_RT,
        IMG_LED_ORG_LAYOUT_CB,
        IMG_LED_ORG_LAYOUT_CC,
        IMG_LED_ORG_LAYOUT_CT,
        IMG_LED_ORG_LAYOUT_LB,
        IMG_LED_ORG_LAYOUT_LC,
        IMG_LED_ORG_LAYOUT_LT,
        IMG_LED_ORG_LAYOUT_RB,
        IMG_LED_ORG_LAYOUT_RC,
        IMG_LED_ORG_LAYOUT_RT,
        IMG_PRINT_AREA_FIT_BOTH,
        IMG_PRINT_AREA_FIT_FEED,
        IMG_PRINT_AREA_FIT_SCAN,
        IMG_PRINT_AREA_LAYOUT_CB,
        IMG_PRINT_AREA_LAYOUT_CC,
        IMG_PRINT_AREA_LAYOUT_CT,
        IMG_PRINT_AREA_LAYOUT_LB,
        IMG_PRINT_AREA_LAYOUT_LC,
        IMG_PRINT_AREA_LAYOUT_LT,
        IMG_PRINT_AREA_LAYOUT_RB,
        IMG_PRINT_AREA_LAYOUT_RC,
        IMG_PRINT_AREA_LAYOUT_RT,
        IMG_OVERLAP_BOTTOM,
        IMG_OVERLAP_BOTTOM_SEL,
        IMG_OVERLAP_LEFT,
        IMG_OVERLAP_LEFT_SEL,
        IMG_OVERLAP_RIGHT,
        IMG_OVERLAP_RIGHT_SEL,
        IMG_OVERLAP_TOP,
        IMG_OVERLAP_TOP_SEL,
        IMG_PANEL_A,
        IMG_PANEL_B,
        IMG_PANEL_C,
        IMG_PANEL_OFF,
        IMG_PRTODR_LBRT,
        IMG_PRTODR_LBRT_SEL,
        IMG_PRTODR_LTRB,
        IMG_PRTODR_LTRB_SEL,
        IMG_PRTODR_RBLT,
        IMG_PRTODR_RBLT_SEL,
        IMG_PRTODR_RTLB,
        IMG_PRTODR_RTLB_SEL,
        IMG_DETECT_MARK_LEAF,
        IMG_DETECT_MARK_LEAF_SEL,
        IMG_DETECT_MARK_OFF,
        IMG_DETECT_MARK_OFF_SEL,
        IMG_DETECT_MARK_ROLL,
        IMG_DETECT_MARK_ROLL_SEL,
        IMG_REG_MARK_INSIDE,
        IMG_REG_MARK_INSIDE_IMAGE,
        IMG_REG_MARK_INSIDE_SEL,
        IMG_REG_MARK_OFF,
        IMG_REG_MARK_OFF_IMAGE,
        IMG_REG_MARK_OFF_SEL,
        IMG_REG_MARK_OUTSIDE,
        IMG_REG_MARK_OUTSIDE_IMAGE,
        IMG_REG_MARK_OUTSIDE_SEL,
        IMG_SEARCH_POSITION_1,
        IMG_SEARCH_POSITION_1_SEL,
        IMG_SEARCH_POSITION_2_1,
        IMG_SEARCH_POSITION_2_1_SEL,
        IMG_SEARCH_POSITION_2_2,
        IMG_SEARCH_POSITION_2_2_SEL,
        IMG_SEARCH_POSITION_3,
        IMG_SEARCH_POSITION_3_SEL,
        IMG_SEARCH_POSITION_4,
        IMG_SEARCH_POSITION_4_SEL,
        IMG_COLOR_CMYK,
        IMG_DIV_LINE,
        IMG_EDGE_IMAGE,
        IMG_GRAY_C,
        IMG_GRAY_K,
        IMG_GRAY_M,
        IMG_GRAY_Y,
        IMG_HORISONTAL_ARROW,
        IMG_OMIT_RECT,
        IMG_PLUS,
        IMG_RIGHT_ARROW,
        IMG_VERTICAL_ARROW,
    };
};

} // namespace rip
