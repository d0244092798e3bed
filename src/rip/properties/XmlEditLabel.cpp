// The job label of the edit parameter document: the lines that record how a job was produced,
// built just before a RIP from the label settings, the layout's print document, the job folder
// and the job's printer.

#include "rip/properties/XmlEdit.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/INTEGER.h"
#include "cmn/time/TimeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlBoundPrinter.h"
#include "rip/properties/XmlDeviceRecords.h"
#include "rip/properties/XmlDevices.h"
#include "rip/properties/XmlFolders.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlStores.h"

#include <QMutexLocker>

#include <functional>

namespace rip {

namespace {

// Line patterns. Parts that end a line with a space are followed by more parts on the same line
// or mark lines the label prints with a trailing blank.
const char* const PTN_CAPTION = "{0}:[{1}]";
// The trailing blank separates a part from the next one appended to the same line: two parts read
// "a:[1] b:[2] ", and the last one leaves its blank at the end.
const char* const PTN_CAPTION_ = "{0}:[{1}] ";
const char* const PTN_JOINED = "{0}{1}";
// The first two slots touch, so two words form one caption: "A", "B" and value "C" give "AB:[C] ".
const char* const PTN_TWO_CAPTIONS_ = "{0}{1}:[{2}] ";
const char* const PTN_DATE_ = "{0} ";
// Value and unit touch as well: words "A" and "B", a value shown as 50 and the unit "%" give
// "AB:[50%] ".
const char* const PTN_SCALE_ = "{0}{1}:[{2}{3}] ";
const char* const PTN_DOT_SIZE_ = "{0}: [{1}] ";
// The slots run from large to small, while the size array runs the other way, so the caller has to
// pass its entries in reverse.
const char* const PTN_DOT_SIZES_ = "{0}: [L:{1} M:{2} S:{3}] ";
const char* const PTN_COLOR_UV_ = "{0}{1}:[{2} {3}{4}] ";
// The bracket stays open here. PTN_ILLUMINATION_ parts follow and PTN_CLOSE_ ends it, so these
// three patterns belong together and in that order.
const char* const PTN_CLEAR_UV_OPEN_ = "{0}{1}:[{2} {3}{4} ";
const char* const PTN_ILLUMINATION_ = "{0}{1} ";
const char* const PTN_CLOSE_ = "] ";

// Literal keys of the captions and fixed words.
const char* const K_PRINTER = "a102";
const char* const K_DEVICE_PROFILE = "c201";
const char* const K_INPUT_FILE = "e702";
const char* const K_SCALE = "u110";
const char* const K_SCAN = "c817";
const char* const K_FEED = "c818";
const char* const K_UNIT = "u111";
const char* const K_ROTATE = "e020";
const char* const K_MIRROR = "e030";
const char* const K_ON = "v002";
const char* const K_OFF = "v003";
const char* const K_INKSET = "c202";
const char* const K_RESOLUTION = "c204";
const char* const K_PASS = "p001";
const char* const K_DIRECTION = "p002";
const char* const K_DIRECTION_0 = "p003";
const char* const K_DIRECTION_OTHER = "p004";
const char* const K_OVERPRINT = "p005";
const char* const K_FAST_PRINT = "p007";
const char* const K_HALFTONE = "c210";
const char* const K_DOT_SIZE = "p026";
const char* const K_COLOR_INK = "c184";
const char* const K_CLEAR_INK = "p024";
const char* const K_UV = "p022";
const char* const K_UV_MODE_0 = "v041";
const char* const K_UV_MODE_1 = "v042";
const char* const K_NOT_SET = "v016";
const char* const K_TIMES = "u071";
const char* const K_COLOR_MATCHING = "e706";
const char* const K_MATCHING_ON = "v008";
const char* const K_MATCHING_OFF = "v009";
const char* const K_RENDERING = "p140";
const char* const K_RENDERING_8BIT = "v045";
const char* const K_RENDERING_16BIT = "v046";
const char* const K_RGB = "c180";
const char* const K_CMYK = "c181";
const char* const K_INPUT_PROFILE = "c200";
const char* const K_ILLUST = "p103";
const char* const K_IMAGE = "p104";
const char* const K_METHOD_1 = "p112";
const char* const K_METHOD_2 = "p120";
const char* const K_INTENT = "p137";
// Indexed by the intent minus IDX_INTNT_PERCEPTUAL. The order must follow the intent constants,
// and the table must reach as far as IDX_INTNT_ABSOLUTE.
const char* const K_INTENTS[] = {"p121", "p122", "p123", "p124"};
const char* const K_SAVE_BLACK = "p130";
const char* const K_SAVE_CYAN = "p131";
const char* const K_SAVE_MAGENTA = "p132";
const char* const K_SAVE_YELLOW = "p133";
const char* const K_COLOR_ADJUST = "e707";
const char* const K_COLOR_REPLACE = "e708";
const char* const K_SPECIAL_COLOR = "e709";
const char* const K_NO_SET = "v047";
const char* const K_REMARK = "e710";
const char* const K_EMPTY = "";

// Profile and device-adjustment keys.
const char* const HALFTONE_GROUP_CODE = "HalfToneGroupCode";
const char* const DOT_TYPE_CODE = "DotTypeCode";
// The value of DOT_TYPE_CODE in the profile for which the label shows one dot size in place of
// three.
constexpr qint32 ONE_DOT_SIZE = 1;
// The shortest size array accepted, because entries 0 to 2 are then read without a further check.
constexpr qint32 DOT_SIZE_COUNT = 3;

// Why a label cannot be built.
const char* const NO_PROFILE = "Label: no device profile of code [{0}] for printer {1}.";
const char* const NO_HALFTONE = "Label: no halftone group [{0}] for printer {1}.";
const char* const NO_ADJUST_SET = "Label: no device adjustment set [{0}] for printer {1}.";
// This text has one slot only. fail() still takes two values, so the caller passes an empty
// QVariant as the second.
const char* const NO_MODEL = "Label: no model settings for printer [{0}].";

// Asks the localizer on each call and keeps nothing, so a label is worded as the localizer stands
// while it is built.
QString L(const char* key)
{
    return LiteralLocalizer::getInstance().getString(QString::fromLatin1(key));
}

// The slots are numbered from {0} in the order of the arguments, so changing a pattern means
// checking the argument order at its callers too.
template <typename... Args>
QString part(const char* pattern, const Args&... args)
{
    return cmn::MessageFormat::format(QString::fromLatin1(pattern), args...);
}

QString onOff(bool on)
{
    return L(on ? K_ON : K_OFF);
}

// Used for the setting names that may be empty, so that the brackets then hold the fixed "no set"
// word.
QString orNoSet(const QString& name)
{
    return name.isEmpty() ? L(K_NO_SET) : name;
}

// The word of a UV irradiation mode.
QString uvMode(qint32 mode)
{
    // Only modes 0 and 1 have a word. XmlPrint::NOT_SET must be sorted out by the caller before it
    // comes here.
    if (mode == 0) return L(K_UV_MODE_0);
    if (mode == 1) return L(K_UV_MODE_1);
    return QString(QLatin1String(""));
}

// Callers use the pointer they have just tested with no else branch, so this must not come back.
// It relies on abnormalReturn leaving by an exception or similar; returning from a [[noreturn]]
// function is undefined behaviour.
[[noreturn]] void fail(const char* pattern, const QVariant& a, const QVariant& b)
{
    cmn::ExceptionUtil::abnormalReturn(cmn::MessageFormat::format(QString::fromLatin1(pattern), QVariantList{a, b}));
}

// Keeps an absent code apart from code 0 in the message: 7 becomes "7", 0 becomes "0" and no code
// becomes "null".
QVariant codeText(const std::optional<qint32>& code)
{
    return code ? QVariant(QString::number(*code)) : QVariant(QStringLiteral("null"));
}

} // namespace

// The lines are collected in a local list and reach the document only at the end. If a part fails
// on the way, the document keeps its former lines and nothing is saved. The order of the calls is
// the order of the lines on the label.
void XmlEdit::createLabelPrintInfo(const XmlPrint& print, JobDir& dir, const PrinterEnv& printer)
{
    // A panelled job, or one with the label switched off, leaves before anything is touched: lines
    // and count from an earlier call are not cleared, and the folder is not written.
    if (queryPaneling() != IDX_PANEL_OFF || !_bool(i_LabelPrint)) return;

    LabelLines set;
    // No switch guards this part, so a label that is built at all has at least its basic lines.
    _createBasicLabel(print, printer, set);
    if (_bool(i_PrintDate)) _createPrintDateLabel(set);
    if (_bool(i_PrintFileName)) _createFileNameLabel(dir, set);
    if (_bool(i_ImageEditParm)) _createImageEditParmLabel(set);
    // One switch covers two lines. The second appears only when the printer's model has dot sizes
    // or UV settings to show.
    if (_bool(i_PrintMode)) {
        _createPrintModeLabel1(print, dir, printer, set);
        _createPrintModeLabel2(print, dir, printer, set);
    }
    if (_bool(i_DeviceAdjustParm)) _createDeviceAdjustParmLabel(print, dir, printer, set);
    // One switch adds three lines: the general settings, then those for illustrations, then those
    // for images.
    if (_bool(i_ColorMachingParm)) {
        _createColorMatchingBasicParmLabel(set);
        _createColorMatchingIllustParmLabel(set);
        _createColorMatchingImageParmLabel(set);
    }
    if (_bool(i_ColorAdjustName)) _createColorAdjustNameLabel(set);
    if (_bool(i_ColorReplaceName)) _createColorReplaceNameLabel(set);
    if (_bool(i_SpecialColorName)) _createSpecialColorNameLabel(set);
    if (_bool(i_Remark)) _createRecitalLabel(set);

    {
        // Count and array change under one lock, so a reader that holds it cannot pair the count
        // with another array. The array is a new object, so whoever still holds the previous one
        // sees no change in it.
        QMutexLocker lock(&getLock());
        i_PrintLabelStringLine = qint32(set.size());
        i_PrintLabelString_a = std::make_shared<StringArray>(set);
    }
    // Its result is not examined: the lines stay in the document either way.
    IfXmlFolders::get()->saveEditParam(dir);
}

// Keeps a repeated line once, at its first place: adding A, B, A leaves A, B. The comparison is
// exact and includes a trailing blank. The final count can therefore be lower than the number of
// lines offered.
void XmlEdit::_createLabel(LabelLines& set, const QString& line)
{
    if (!set.contains(line)) set.append(line);
}

// The profile is found by two keys from different places: the printer number belongs to the job
// folder, the code to the print document. The result is never null, because a failed lookup ends
// in fail().
std::shared_ptr<const IfXmlDeviceProfile> XmlEdit::_labelProfile(const XmlPrint& print, JobDir& dir)
{
    const int printerNo = IfXmlFolders::get()->getPrinterNo(dir);
    const std::optional<qint32> code = print.getDeviceProfileCode();
    std::shared_ptr<const IfXmlDeviceProfile> profile = IfXmlDevices::get()->getProfileInfo(printerNo, code);
    if (!profile) fail(NO_PROFILE, codeText(code), printerNo);
    return profile;
}

// Never gives null either, so the callers query the model directly. The printer's name is fetched
// only for the message.
std::shared_ptr<const IfXmlModel> XmlEdit::_labelModel(const PrinterEnv& printer)
{
    const std::shared_ptr<const IfXmlDevices> devices = IfXmlDevices::get();
    std::shared_ptr<const IfXmlModel> model = devices->getPropModel(printer);
    if (!model) fail(NO_MODEL, devices->getPrinterName(printer), QVariant());
    return model;
}

void XmlEdit::_createBasicLabel(const XmlPrint& print, const PrinterEnv& printer, LabelLines& set) const
{
    const std::shared_ptr<const IfXmlStores> stores = IfXmlStores::get();
    _createLabel(set, part(PTN_CAPTION, L(K_PRINTER), IfXmlDevices::get()->getPrinterName(printer)));
    // Name and version are joined with nothing between them, so a separator has to be part of one
    // of the two strings.
    _createLabel(set, part(PTN_JOINED, stores->getProductFullName(), stores->getAppVersionString()));
    _createLabel(set, part(PTN_CAPTION, L(K_DEVICE_PROFILE), print.getDeviceProfileName()));
}

void XmlEdit::_createPrintDateLabel(LabelLines& set) const
{
    _createLabel(set, part(PTN_DATE_, cmn::TimeCalc::GetLabelTimeString()));
}

void XmlEdit::_createFileNameLabel(JobDir& dir, LabelLines& set) const
{
    _createLabel(set, part(PTN_CAPTION_, L(K_INPUT_FILE), IfXmlFolders::get()->getInputFileName(dir)));
}

void XmlEdit::_createImageEditParmLabel(LabelLines& set) const
{
    // The width is the scale in scan direction and the height the scale in feed direction.
    // Exchanging them would put each value under the other's caption.
    const cmn::DimDouble ratio = _dim(i_dmScaleRatio);
    QString line = part(PTN_SCALE_, L(K_SCALE), L(K_SCAN), ratio.getWidth(), L(K_UNIT));
    line += part(PTN_SCALE_, L(K_SCALE), L(K_FEED), ratio.getHeight(), L(K_UNIT));
    line += part(PTN_CAPTION_, L(K_ROTATE), queryRotate());
    // The mirror setting is a number here, and every value but 0 counts as on.
    line += part(PTN_CAPTION_, L(K_MIRROR), onOff(queryMirror() != 0));
    _createLabel(set, line);
}

// Brings together names from the device profile and values from the print document. The print
// document only has a code for the halftone, so the profile leads to a halftone group, and the
// group turns that code into a name.
void XmlEdit::_createPrintModeLabel1(const XmlPrint& print, JobDir& dir, const PrinterEnv&, LabelLines& set) const
{
    const std::shared_ptr<const IfXmlDeviceProfile> profile = _labelProfile(print, dir);
    const int printerNo = IfXmlFolders::get()->getPrinterNo(dir);
    const qint32 groupCode = profile->getInteger(QString::fromLatin1(HALFTONE_GROUP_CODE));
    // The halftone groups the method's profiles share are those of the printer's colour-method
    // profile controller.
    const std::shared_ptr<const IfXmlHalftoneGroup> group = IfXmlDevices::get()->getHalftoneGroup(printerNo, groupCode);
    // A missing group stops the whole label instead of leaving the halftone blank.
    if (!group) fail(NO_HALFTONE, groupCode, printerNo);

    QString line = part(PTN_CAPTION_, L(K_INKSET), profile->getInksetName());
    line += part(PTN_CAPTION_, L(K_RESOLUTION), profile->getResolutionName());
    line += part(PTN_CAPTION_, L(K_PASS), print.queryPass());
    // Only 0 has its own word; all other directions share the second one.
    line += part(PTN_CAPTION_, L(K_DIRECTION), L(print.queryDirection() != 0 ? K_DIRECTION_OTHER : K_DIRECTION_0));
    line += part(PTN_CAPTION_, L(K_FAST_PRINT), onOff(print.queryFastPrint() != 0));
    line += part(PTN_CAPTION_, L(K_OVERPRINT), print.queryOverprint());
    line += part(PTN_CAPTION_, L(K_HALFTONE), group->getHalftoneName(print.queryHalftone()));
    _createLabel(set, line);
}

// Both halves of this line depend on what the printer's model can do, so the line may hold dot
// sizes, UV settings, both or nothing.
void XmlEdit::_createPrintModeLabel2(const XmlPrint& print, JobDir& dir, const PrinterEnv& printer,
                                     LabelLines& set) const
{
    const std::shared_ptr<const IfXmlModel> model = _labelModel(printer);
    QString line;

    if (model->getBoolean(QString::fromLatin1(IfXmlModel::O_DOT_SIZE))) {
        const XmlPrint::IntArray d = print.getDotSizeValue();
        // Without the three sizes in effect there is nothing to print for them.
        if (d && d->size() >= DOT_SIZE_COUNT) {
            // Index 2 is the large dot, 1 the medium and 0 the small one. The sizes {10, 20, 30}
            // print as L:30 M:20 S:10, and a one-size profile prints just 30, the entry at index
            // 2.
            if (_labelProfile(print, dir)->getInteger(QString::fromLatin1(DOT_TYPE_CODE)) == ONE_DOT_SIZE)
                line += part(PTN_DOT_SIZE_, L(K_DOT_SIZE), d->at(2));
            else
                line += part(PTN_DOT_SIZES_, L(K_DOT_SIZE), d->at(2), d->at(1), d->at(0));
        }
    }

    // Both model properties are needed. If one is missing, neither the colour nor the clear ink
    // part is printed.
    if (model->isColorReplaceable() && model->getBoolean(QString::fromLatin1(IfXmlModel::O_UV_IRRADIATION))) {
        const qint32 colorMode = print.queryColorUvIrradiation();
        // NOT_SET is tested first because such a mode has neither a word in uvMode() nor an amount
        // to show.
        if (colorMode == XmlPrint::NOT_SET)
            line += part(PTN_TWO_CAPTIONS_, L(K_COLOR_INK), L(K_UV), L(K_NOT_SET));
        else
            line += part(PTN_COLOR_UV_, L(K_COLOR_INK), L(K_UV), uvMode(colorMode), print.queryColorUvIllumination(),
                         L(K_UNIT));

        const qint32 clearMode = print.queryClearUvIrradiation();
        if (clearMode == XmlPrint::NOT_SET) {
            line += part(PTN_TWO_CAPTIONS_, L(K_CLEAR_INK), L(K_UV), L(K_NOT_SET));
        } else {
            const qint32 times = print.queryClearUvTimes();
            line += part(PTN_CLEAR_UV_OPEN_, L(K_CLEAR_INK), L(K_UV), uvMode(clearMode), times, L(K_TIMES));
            // A missing list turns into an empty one, so the loop adds nothing and the bracket is
            // still closed.
            const QList<qint32> values = print.queryClearUvIllumination().value_or(QList<qint32>());
            // Bounded by the number of times and by the list: 3 times with the values {40, 60}
            // prints both, once prints only 40, and 0 times prints none.
            for (qsizetype i = 0; i < times && i < values.size(); ++i)
                line += part(PTN_ILLUMINATION_, values.at(i), L(K_UNIT));
            // Has to follow the loop even when it printed nothing, since the bracket was opened
            // before it. The pattern has no slots and is appended as it is.
            line += QString::fromLatin1(PTN_CLOSE_);
        }
    }

    // A model with neither feature leaves the text empty; without this test a blank line would get
    // onto the label and into the count.
    if (!line.isEmpty()) _createLabel(set, line);
}

// Each setting takes three steps: the model tells whether the printer has it, the adjustment set
// tells where its value comes from, and the value is then read from the set itself or from the
// device profile.
void XmlEdit::_createDeviceAdjustParmLabel(const XmlPrint& print, JobDir& dir, const PrinterEnv& printer,
                                           LabelLines& set) const
{
    const std::shared_ptr<const IfXmlModel> model = _labelModel(printer);
    using Adjust = IfXmlDeviceAdjust;
    using Profile = IfXmlDeviceProfile;
    // One printable setting. The readers are functions because the set gives the feed values by
    // key but the heater values by heater number.
    struct Row {
        const char* modelKey;
        const char* caption;
        std::function<qint32(const Adjust&)> source;
        std::function<qint32(const Adjust&)> own;
        // Hands back a reference into the profile, so the profile must stay alive while it is
        // used. The holder may be empty.
        std::function<const Profile::Holder&(const Profile&)> recommended;
    };
    // Some readers below capture this by reference, so the rows must not be kept beyond this
    // method.
    const auto key = [](const char* k) { return QString::fromLatin1(k); };
    // The row order is the order on the label. The set numbers the heaters 1 for pre, 2 for print
    // and 3 for after; method and value of a row must use the same number.
    const Row rows[] = {
        {IfXmlModel::D_FEED_CORRECTION, "p402",
         [&](const Adjust& a) { return a.getInteger(key(Adjust::FEED_ADJUST_WHICH_USE)); },
         [&](const Adjust& a) { return a.getInteger(key(Adjust::FEED_ADJUST_VALUE)); },
         [](const Profile& p) -> const Profile::Holder& { return p.getFeedCorrection(); }},
        {IfXmlModel::D_PRE_HEATER_TEMP, "p403", [](const Adjust& a) { return a.getHeaterMethod(1); },
         [](const Adjust& a) { return a.getHeaterValue(1); },
         [](const Profile& p) -> const Profile::Holder& { return p.getPreHeaterTemp(); }},
        {IfXmlModel::D_PRINT_HEATER_TEMP, "p404", [](const Adjust& a) { return a.getHeaterMethod(2); },
         [](const Adjust& a) { return a.getHeaterValue(2); },
         [](const Profile& p) -> const Profile::Holder& { return p.getPrintHeaterTemp(); }},
        {IfXmlModel::D_AFTER_HEATER_TEMP, "p405", [](const Adjust& a) { return a.getHeaterMethod(3); },
         [](const Adjust& a) { return a.getHeaterValue(3); },
         [](const Profile& p) -> const Profile::Holder& { return p.getAfterHeaterTemp(); }},
        {IfXmlModel::D_MEDIA_FEED_SPEED, "p408",
         [&](const Adjust& a) { return a.getInteger(key(Adjust::MEDIA_FEED_SPEED_WHICH_USE)); },
         [&](const Adjust& a) { return a.getInteger(key(Adjust::MEDIA_FEED_SPEED_VALUE)); },
         [](const Profile& p) -> const Profile::Holder& { return p.getMediaFeedSpeed(); }},
    };

    // The set and the profile are looked up only when a part needs them.
    std::shared_ptr<const Adjust> adjust;
    std::shared_ptr<const Profile> profile;
    QString line;
    for (const Row& row : rows) {
        // Skipping before the lookup means that a model with none of these settings needs no
        // adjustment set and cannot fail for lack of one.
        if (!model->getBoolean(key(row.modelKey))) continue;
        if (!adjust) {
            const int printerNo = IfXmlFolders::get()->getPrinterNo(dir);
            const QString name = print.getDeviceAdjustSet();
            // Only a set whose file exists.
            adjust = IfXmlDevices::get()->getDeviceAdjust(printerNo, name);
            if (!adjust) fail(NO_ADJUST_SET, name, printerNo);
        }
        const qint32 source = row.source(*adjust);
        // Remains 0 for a source that is none of the three types tested below.
        QVariant value = 0;
        if (source == Adjust::TYPE_OPNL) {
            // Text here, a number in the other cases; the QVariant lets both go into the same
            // slot.
            value = L(K_NOT_SET);
        } else if (source == Adjust::TYPE_USER) {
            value = row.own(*adjust);
        } else if (source == Adjust::TYPE_PROF) {
            // Loaded for the first setting that uses the recommended value and reused by later
            // ones. A missing profile fails the label only if some setting asks for it.
            if (!profile) profile = _labelProfile(print, dir);
            const Profile::Holder& recommended = row.recommended(*profile);
            // A profile without a recommendation for this setting is shown as 0.
            value = recommended ? recommended->intValue() : 0;
        }
        line += part(PTN_CAPTION_, L(row.caption), value);
    }
    if (!line.isEmpty()) _createLabel(set, line);
}

void XmlEdit::_createColorMatchingBasicParmLabel(LabelLines& set) const
{
    const qint32 rendering = queryRenderingMode();
    QString line = part(PTN_CAPTION_, L(K_COLOR_MATCHING), L(queryColorMaching() != 0 ? K_MATCHING_ON : K_MATCHING_OFF));
    line += part(PTN_CAPTION_, L(K_RENDERING),
                 rendering == IDX_RENDERING_8BIT    ? L(K_RENDERING_8BIT)
                 : rendering == IDX_RENDERING_16BIT ? L(K_RENDERING_16BIT)
                                                    : QString(QLatin1String("")));
    // The two profile names go in as they are, without the "no set" word that the adjustment names
    // further down get.
    line += part(PTN_TWO_CAPTIONS_, L(K_RGB), L(K_INPUT_PROFILE), getRgbProfileName());
    line += part(PTN_TWO_CAPTIONS_, L(K_CMYK), L(K_INPUT_PROFILE), getCmykProfileName());
    _createLabel(set, line);
}

// Shared by the illustration and the image line, which differ only in the caption and in the three
// stored numbers passed in.
QString XmlEdit::_colorMatchingObjectLine(const char* caption, qint32 matching, qint32 intent, qint32 saveColor)
{
    const char* method = matching == IDX_MCH_GRAY ? K_METHOD_1 : matching == IDX_MCH_ICM ? K_METHOD_2 : K_EMPTY;
    // The range test guards the table index: the perceptual intent reads entry 0 and the next one
    // entry 1, while a value outside the range would read past K_INTENTS.
    const char* intentKey = intent >= IDX_INTNT_PERCEPTUAL && intent <= IDX_INTNT_ABSOLUTE
                                ? K_INTENTS[intent - IDX_INTNT_PERCEPTUAL]
                                : K_EMPTY;
    QString line = part(PTN_CAPTION_, L(caption), L(method));
    line += part(PTN_TWO_CAPTIONS_, L(K_RENDERING), L(K_INTENT), L(intentKey));
    // saveColor is a set of bits with one mask per ink. With only the black and yellow bits set,
    // the four parts read on, off, off, on.
    line += part(PTN_CAPTION_, L(K_SAVE_BLACK), onOff((saveColor & SAVE_BLACK) != 0));
    line += part(PTN_CAPTION_, L(K_SAVE_CYAN), onOff((saveColor & SAVE_CYAN) != 0));
    line += part(PTN_CAPTION_, L(K_SAVE_MAGENTA), onOff((saveColor & SAVE_MAGENTA) != 0));
    line += part(PTN_CAPTION_, L(K_SAVE_YELLOW), onOff((saveColor & SAVE_YELLOW) != 0));
    return line;
}

void XmlEdit::_createColorMatchingIllustParmLabel(LabelLines& set) const
{
    _createLabel(set, _colorMatchingObjectLine(K_ILLUST, _int(i_nIllustMatching), _int(i_nIllustIntent),
                                               _int(i_nIllustSaveColor)));
}

void XmlEdit::_createColorMatchingImageParmLabel(LabelLines& set) const
{
    _createLabel(set, _colorMatchingObjectLine(K_IMAGE, _int(i_nImageMatching), _int(i_nImageIntent),
                                               _int(i_nImageSaveColor)));
}

void XmlEdit::_createColorAdjustNameLabel(LabelLines& set) const
{
    // This line ends at its bracket, while the two after it end with a blank, so their patterns
    // are not interchangeable if the text has to stay the same.
    _createLabel(set, part(PTN_CAPTION, L(K_COLOR_ADJUST), orNoSet(getColorAdjustFile())));
}

void XmlEdit::_createColorReplaceNameLabel(LabelLines& set) const
{
    _createLabel(set, part(PTN_CAPTION_, L(K_COLOR_REPLACE), orNoSet(getColorReplaceFile())));
}

void XmlEdit::_createSpecialColorNameLabel(LabelLines& set) const
{
    _createLabel(set, part(PTN_CAPTION_, L(K_SPECIAL_COLOR), orNoSet(getSpecialColorAdjustFile())));
}

void XmlEdit::_createRecitalLabel(LabelLines& set) const
{
    // The remark does not pass through orNoSet(), so an empty one gets no substitute word.
    _createLabel(set, part(PTN_CAPTION, L(K_REMARK), _held(i_Recital)));
}

} // namespace rip
