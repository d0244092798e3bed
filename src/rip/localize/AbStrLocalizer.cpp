/*
 * Finds the properties file that best fits vendor, language and country, and serves its texts by
 * key. The constructor picks the bundle, _setVendorResourceBundle() may then wrap it in a vendor
 * overlay, and every lookup goes through the shared pointer i_rb. A failed lookup does not throw
 * to the caller: the exception goes to the localize handler and a visible "Undefined" text is
 * returned. Found texts may get their key as a prefix and lose the optional "[{n}]" tokens that no
 * argument filled.
 */
#include "rip/localize/AbStrLocalizer.h"

#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/logging/IfExceptionHandlers.h"
#include "rip/localize/AbVendorResourceBundle.h"
#include "rip/localize/MissingResourceException.h"
#include "rip/localize/PropertyResourceBundle.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/stat/AppStat.h"

#include <QLocale>

namespace rip {

namespace {
// Directory and file name are joined without a separator, so the directory in {0} has to end with
// one.
const char* const PATTERN_VLC = "{0}{1}_{2}_{3}_{4}.properties";
const char* const PATTERN_VL = "{0}{1}_{2}_{3}.properties";
const char* const PATTERN_V = "{0}{1}_{2}.properties";
const char* const PATTERN_B = "{0}{1}.properties";
const char* const PATTERN_OVERLAY = "zorvik.rip.localize.{0}_{1}_{2}_ResourceBundle";
const char* const PATTERN_UNDEFINED = "w(~.~)w  Undefined [{0}]";
const char* const LOG_NOT_FOUND = " not found.";
const char* const LOG_USED = " is used.";
const char* const NULL_TEXT = "null";

QString _languageCode()
{
    return QLocale::languageToCode(QLocale().language());
}

QString _countryCode()
{
    return QLocale::territoryToCode(QLocale().territory());
}

QString _vendor()
{
    // A null vendor becomes the word "null", so the file and overlay names keep their full number
    // of parts.
    const QString v = AppStat::getInstance().getVendor();
    return v.isNull() ? QString::fromLatin1(NULL_TEXT) : v;
}

void _logInfo(const QString& line)
{
    // Logging must not disturb the search in the constructor: an exception after a successful load
    // would be caught there as "not found" and the next file tried, and one from its catch block
    // would leave the constructor.
    try {
        if (FoundationEnv::isEnvLoaded())
            AppLogger::getLogger()->info(line);
    } catch (...) {
    }
}
} // namespace

AbStrLocalizer::AbStrLocalizer(const QString& bundleName) : i_sName(bundleName)
{
    const QString d = FoundationEnv::queryLocalizeDir_();
    const QString v = _vendor();
    const QString l = _languageCode();
    const QString c = _countryCode();
    // Ordered from most to least specific, and vendor files come before general ones. For vendor
    // V, bundle B, "en" and "US" the names are V_B_en_US, V_B_en, V_B, B_en_US, B_en and B. The
    // last three reuse the vendor patterns with the bundle name moved into {1}.
    const QString paths[] = {
        cmn::MessageFormat::format(QString::fromLatin1(PATTERN_VLC), QVariantList{d, v, bundleName, l, c}),
        cmn::MessageFormat::format(QString::fromLatin1(PATTERN_VL), QVariantList{d, v, bundleName, l}),
        cmn::MessageFormat::format(QString::fromLatin1(PATTERN_V), QVariantList{d, v, bundleName}),
        cmn::MessageFormat::format(QString::fromLatin1(PATTERN_VL), QVariantList{d, bundleName, l, c}),
        cmn::MessageFormat::format(QString::fromLatin1(PATTERN_V), QVariantList{d, bundleName, l}),
        cmn::MessageFormat::format(QString::fromLatin1(PATTERN_B), QVariantList{d, bundleName}),
    };
    // The first file that loads wins. If none does, i_rb stays null and the object is still
    // usable: lookups then give the undefined text.
    for (const QString& path : paths) {
        try {
            i_rb = std::make_shared<PropertyResourceBundle>(path);
            _logInfo(path + QLatin1String(LOG_USED));
            break;
        } catch (...) {
            _logInfo(path + QLatin1String(LOG_NOT_FOUND));
        }
    }
}

AbStrLocalizer::~AbStrLocalizer() = default;

void AbStrLocalizer::_setVendorResourceBundle()
{
    if (!i_rb)
        return;
    try {
        const QString name = cmn::MessageFormat::format(
            QString::fromLatin1(PATTERN_OVERLAY), QVariantList{_vendor(), _languageCode(), _countryCode()});
        // The present bundle is passed to the overlay, so this has to run after the constructor
        // has chosen one. On a null result or an exception the plain bundle stays in use.
        if (auto overlay = AbVendorResourceBundle::createOverlay(name, i_rb))
            i_rb = overlay;
    } catch (...) {
    }
}

QString AbStrLocalizer::getUndefinedString(const QString& key)
{
    return cmn::MessageFormat::format(QString::fromLatin1(PATTERN_UNDEFINED), QVariantList{key});
}

bool AbStrLocalizer::IsDefined(const QString& key) const
{
    return _IsDefined(key);
}

bool AbStrLocalizer::_IsDefined(const QString& key) const
{
    try {
        return i_rb && i_rb->containsKey(key);
    } catch (...) {
        return false;
    }
}

bool AbStrLocalizer::_isShowDesc() const
{
    return i_bShowDesc.load();
}

void AbStrLocalizer::setShowDesc(bool show)
{
    i_bShowDesc = show;
}

QString AbStrLocalizer::_getDescShownString(const QString& key, const QString& text) const
{
    if (!_isShowDesc())
        return text;
    // With key "s050" and text "OK" the result is `s050' OK.
    return QLatin1Char('`') + key + QLatin1String("' ") + (text.isNull() ? QString("") : text);
}

QString AbStrLocalizer::_getReplacerRemovedString(const QString& text, qint32 first)
{
    QString out = text;
    qsizetype pos = 0;
    // Removes tokens in rising order from first, each searched for to the right of the last
    // removal, and stops at the first number it does not find. With first = 1, "a[{1}]b[{2}]"
    // becomes "ab", whereas "a[{2}]" stays as it is because 1 is missing.
    for (qint32 i = first; i < MAX_REPLACE; ++i) {
        const QString token = QStringLiteral("[{") + QString::number(i) + QStringLiteral("}]");
        const qsizetype at = out.indexOf(token, pos);
        if (at < 0)
            break;
        out.remove(at, token.size());
        pos = at;
    }
    return out;
}

QString AbStrLocalizer::getString(const QString& key) const
{
    QString text;
    try {
        // A missing bundle is raised as an exception so that it takes the same path as a missing
        // key.
        if (!i_rb)
            throw MissingResourceException(i_sName, key);
        text = i_rb->getString(key);
    } catch (...) {
        IfExceptionHandlers::localize().handleCurrentException();
        text = getUndefinedString(key);
    }
    // No arguments were given, so removal starts at 0. The undefined text passes through here too
    // and can carry the key prefix, unlike in _doFormat().
    return _getReplacerRemovedString(_getDescShownString(key, text), 0);
}

QString AbStrLocalizer::_doFormat(const QString& key, const QVariantList& args) const
{
    try {
        if (!i_rb)
            throw MissingResourceException(i_sName, key);
        const QString text = cmn::MessageFormat::format(i_rb->getString(key), args);
        // The arguments fill {0} up to size - 1, so removal starts at the first unfilled number:
        // with two arguments, at "[{2}]".
        return _getReplacerRemovedString(_getDescShownString(key, text), qint32(args.size()));
    } catch (...) {
        IfExceptionHandlers::localize().handleCurrentException();
        return getUndefinedString(key);
    }
}

QString AbStrLocalizer::getFormatString(const QString& key, const QVariant& a1, const QVariant& a2,
                                        const QVariant& a3, const QVariant& a4) const
{
    return _doFormat(key, {a1, a2, a3, a4});
}

QString AbStrLocalizer::getFormatString(const QString& key, const QVariant& a1, const QVariant& a2,
                                        const QVariant& a3) const
{
    return _doFormat(key, {a1, a2, a3});
}

QString AbStrLocalizer::getFormatString(const QString& key, const QVariant& a1, const QVariant& a2) const
{
    return _doFormat(key, {a1, a2});
}

QString AbStrLocalizer::getFormatString(const QString& key, const QVariant& a1) const
{
    return _doFormat(key, {a1});
}

// A QVariantList argument selects this overload, so its elements fill {0}, {1} and so on instead
// of the list counting as one value.
QString AbStrLocalizer::getFormatString(const QString& key, const QVariantList& args) const
{
    return _doFormat(key, args);
}

} // namespace rip
