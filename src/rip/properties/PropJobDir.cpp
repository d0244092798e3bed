/*
 * Loads a job folder's attributes, converts the old single input path and refuses names that must
 * not be joined to folders. _refusedNames holds the check for both a normal load, through
 * _checkLoadConcrete, and isSoundFile, which applies it to raw file values without building an
 * object. _splitInputPath is likewise shared by checking, conversion and cleanup, so a path is
 * judged by the same parts that conversion would store.
 */
#include "rip/properties/PropJobDir.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/util/SortedProperties.h"
#include "rip/io/FileOperation.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/AbXmlProperty.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlTable.h"

#include <QDir>
#include <QFileInfo>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }
QString separator() { return QString(QDir::separator()); }

// The stored versions that still keep the input file's full path.
constexpr float INPUT_PATH_VERSION = 1.01f;

bool keepsInputPath(const QString& storedVersion)
{
    // A version that yields no number counts as not keeping the path; 1.00 does keep it, 1.01 does
    // not.
    const std::optional<float> v = AbXmlProperty::versionNumber(storedVersion);
    return v && *v < INPUT_PATH_VERSION;
}

// The keys whose values are joined to folders.
const char* const NAME_KEYS[] = {PropJobDir::INPUT_FILE, PropJobDir::LAYOUT_DIR, PropJobDir::INPUT_DIR};

} // namespace

PropJobDir::PropJobDir(const QString& jobFolder)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    i_sMyFullPath = _filePath(jobFolder, L(MY_FILE_NAME));
    // Runs only when nothing was loaded, to clear refused entries that may still be in the table.
    if (_initInMemory() == InitResult::NOT_LOADED) _dropUnusableValues();
}

bool PropJobDir::isUsableValue(const QString& key, const QString& value)
{
    // ".." is refused anywhere in the text, not just as a whole path step, so "/in/a..b" fails
    // too.
    if (key == QLatin1String(INPUT_DIR))
        return value.isEmpty() || (QDir::isAbsolutePath(value) && !value.contains(QLatin1String("..")) &&
                                   !value.contains(QChar(0)));
    if (key == QLatin1String(INPUT_FILE) || key == QLatin1String(LAYOUT_DIR)) return isSafeStoredName(value);
    return true;
}

void PropJobDir::_setDefaults()
{
    AbTextProperty::_setDefaults();
    const XmlEnv* env = XmlEnv::getInstance();
    const QString empty = QString(QLatin1String(""));
    const auto fill = [this](const char* key, const auto& value) {
        if (!containsKey(L(key))) set(L(key), value);
    };
    fill(INPUT_DIR, empty);
    fill(INPUT_FILE, empty);
    fill(LAYOUT_DIR, empty);
    // Without an environment the model entries are still created, as empty texts.
    fill(MODEL_CODE, env ? env->getModelCode() : empty);
    fill(MODEL_SUB_CODE, env ? env->getModelSubCode() : empty);
    fill(MODEL_INNER_CODE, env ? env->getModelInnerCode() : empty);
    fill(THROUGH_HOT, false);
    fill(THROUGH_HOT_DIR, empty);
    fill(THROUGH_PRINTER_DRIVER, false);
    fill(PRINTER_NO, qint32(1));
}

void PropJobDir::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    // The path is split before the base class handles the version change.
    if (AbXmlProperty::_isOlder(storedVersion, "1.01")) _upTo_1_01();
    AbTextProperty::_versionChange(storedVersion, currentVersion);
}

QStringList PropJobDir::_refusedNames(const std::function<QString(const QString& key)>& get)
{
    QStringList refused;
    for (const char* key : NAME_KEYS) {
        const QString value = get(L(key));
        // A null value means the key is missing, which is accepted; an empty text is still
        // checked.
        if (!value.isNull() && !isUsableValue(L(key), value))
            refused.append(MsgLocalizer::getInstance().getFormatString(L(MSG_NOT_A_NAME), L(key), value));
    }
    const QString path = get(L(INPUT_PATH));
    // The path matters only for versions below 1.01, the ones whose conversion splits it.
    if (!path.isNull() && keepsInputPath(get(L(VERSION)))) {
        const InputLocation at = _splitInputPath(path);
        if (!isUsableValue(L(INPUT_DIR), at.dir) || !isUsableValue(L(INPUT_FILE), at.file))
            refused.append(MsgLocalizer::getInstance().getFormatString(L(MSG_NOT_A_NAME), L(INPUT_PATH), path));
    }
    return refused;
}

bool PropJobDir::_checkLoadConcrete(QString& message)
{
    const QStringList refused = _refusedNames([this](const QString& key) { return getString(key); });
    // Appends to any text already in message, so all refused entries reach the caller together.
    for (const QString& line : refused) message = message.isEmpty() ? line : MsgIssue::concat(message, line);
    return refused.isEmpty();
}

bool PropJobDir::isSoundFile(const QString& jobFolder)
{
    const QFileInfo file(_filePath(jobFolder, L(MY_FILE_NAME)));
    // isFile follows links and is true for a link to a regular file, so links need their own test.
    if (file.isSymLink() || !file.isFile())
        return false;
    cmn::SortedProperties values;
    try {
        values.loadFile(file.filePath());
    } catch (...) {
        return false;
    }
    if (!values.containsKey(L(VERSION)))
        return false;
    return _refusedNames([&](const QString& key) { return values.getProperty(key); }).isEmpty();
}

PropJobDir::InputLocation PropJobDir::_splitInputPath(const QString& path)
{
    // Without a separator cut is -1, so the whole text becomes the file name and the folder is
    // empty. With '/' as separator, "/in/a.pdf" gives "/in" and "a.pdf".
    const qsizetype cut = path.lastIndexOf(separator());
    InputLocation at;
    at.file = path.mid(cut + 1);
    at.dir = cut >= 0 ? path.left(cut) : QString(QLatin1String(""));
    const XmlEnv* env = XmlEnv::getInstance();
    // Without a job root (no environment yet) nothing counts as lying under it. Below it means
    // at a folder boundary and as the file system names it: not "/x/Jobs2/..." for the root
    // "/x/Jobs", nor "/x/jobs/...".
    const QString root = env ? env->getJobRootDirectory() : QString();
    if (!root.isEmpty() && FileOperation::isInside(path, root)) at.dir = QString(QLatin1String(""));
    return at;
}

void PropJobDir::_upTo_1_01()
{
    const QString path = getString(L(INPUT_PATH));
    // No old path means InputDir and InputFile stay untouched.
    if (path.isNull()) return;
    const InputLocation at = _splitInputPath(path);
    set(L(INPUT_DIR), at.dir);
    set(L(INPUT_FILE), at.file);
    // Removed once split, so the location is held in one form only.
    remove(L(INPUT_PATH));
}

void PropJobDir::_dropUnusableValues()
{
    for (const char* key : NAME_KEYS) {
        const QString value = getString(L(key));
        // Set to empty rather than removed, so the key stays present.
        if (!value.isNull() && !isUsableValue(L(key), value)) set(L(key), QString(QLatin1String("")));
    }
    const QString path = getString(L(INPUT_PATH));
    if (!path.isNull()) {
        // Here the path is checked whatever the stored version, and dropped whole if either part
        // is unusable.
        const InputLocation at = _splitInputPath(path);
        if (!isUsableValue(L(INPUT_DIR), at.dir) || !isUsableValue(L(INPUT_FILE), at.file)) remove(L(INPUT_PATH));
    }
}

} // namespace rip
