/*
 * Keeps the application's environment settings as one XML document per process and derives the
 * program's folders from them. initialize() has to run first: it finds the installation folder,
 * then loads, restores or creates the document and makes it the shared instance. The table in
 * xmlTable() ties the members to their XML names and defaults, and _versionChange() converts the
 * ignore words of older documents. Folder queries build their paths on each call from the
 * installation root, the job root and the model codes, while model attributes come from a source
 * set from outside. A class-wide lock guards the instance and the sources; the document's own lock
 * guards its settings.
 */
#include "rip/properties/XmlEnv.h"

#include "cmn/exception/AbExceptionHandler.h"
#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/InternalError.h"
#include "cmn/util/MessageFormat.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/IfRegistryValues.h"
#include "rip/properties/IfSettingsNatives.h"
#include "cmn/lang/BOOLEAN.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/RegistryLiteral.h"

#include <QDir>
#include <QLocale>
#include <QMutexLocker>
#include <QRecursiveMutex>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
// Paths are built with a forward slash throughout, on Windows too.
const QString SEP = QStringLiteral("/");

// Must be recursive: _create() holds it while the constructor takes it, and the constructor holds
// it while _readInstallDir() takes it again. A plain mutex would block its own thread there.
QRecursiveMutex& classLock()
{
    static QRecursiveMutex m;
    return m;
}

XmlEnv* c_envApp = nullptr;                 // the singleton (set by its constructor)
std::shared_ptr<XmlEnv> c_envOwner;         // its owner, when made by the factory or loaded
// While this is empty the installation folder comes from the registry.
std::function<QString()> c_installDirSource;
// While this is empty the Windows folder comes from the settings natives.
std::function<QString()> c_windowsDirSource;
std::shared_ptr<XmlEnv::ModelSource> c_modelSource;
// Null means that no key was set, and queryRegRootKey() then answers with the standard one.
QString c_sRegRootKey;

// Hands out a counted copy, so a source stays alive during a query even if setModelSource()
// replaces it meanwhile, and the query itself runs without the class lock.
std::shared_ptr<XmlEnv::ModelSource> modelSource()
{
    QMutexLocker lock(&classLock());
    return c_modelSource;
}

// Adds the separator without looking: "C:/R" becomes "C:/R/", but "C:/R/" would become "C:/R//".
// Callers pass a path that does not end in one.
QString withSep(const QString& dir) { return dir + SEP; }

// These are regular expressions: names starting with "AI Temp", names ending in ".tmp" and names
// starting with a dot. Each call makes a new set, so two documents do not share one default set.
std::shared_ptr<XmlEnv::WordSet> defaultIgnoreWords()
{
    return std::make_shared<XmlEnv::WordSet>(
        XmlEnv::WordSet{QStringLiteral("^AI Temp"), QStringLiteral("\\.tmp$"), QStringLiteral("^\\.")});
}

// Inches need both the English language and the United States: en_US gives inches, en_GB and es_US
// give millimetres.
qint32 defaultLengthUnit()
{
    const QLocale l;
    return l.language() == QLocale::English && l.territory() == QLocale::UnitedStates
               ? XmlEnv::IDX_UNIT_LEN_INCH
               : XmlEnv::IDX_UNIT_LEN_MM;
}
} // namespace

// ------------------------------------------------------------------ construction and singleton

XmlEnv::XmlEnv()
{
    // Set before the early return, so bare instances carry the version as well.
    i_sPropVersion = L(MY_VERSION);
    QMutexLocker lock(&classLock());
    // With an instance registered, further ones get neither root folder nor path here. Whoever
    // makes them has to supply these, as copy() does for the root.
    if (c_envApp) return;   // a later construction stays bare
    const QString root = _readInstallDir();
    // Thrown before the object is registered, so a failed construction leaves no dangling pointer
    // in c_envApp.
    if (root.isEmpty()) throw cmn::InternalError(NO_INSTALL_DIR);
    i_sRootDir = root;
    // Needs i_sRootDir from the line above, because queryEnvDir_() starts from it.
    i_sMyFullPath = queryEnvDir_() + L(MY_FILE_NAME);
    i_sFileVersion = L(MY_VERSION);
    c_envApp = this;
}

XmlEnv::~XmlEnv()
{
    QMutexLocker lock(&classLock());
    // Only the registered instance clears the pointer; the end of a bare copy must not unregister
    // the real one.
    if (c_envApp == this) c_envApp = nullptr;
}

// Factory named in the table. Holding the lock across construction and the test keeps another
// thread from registering or disposing an instance in between.
std::shared_ptr<XmlEnv> XmlEnv::_create()
{
    QMutexLocker lock(&classLock());
    auto env = std::make_shared<XmlEnv>();
    // True only if the constructor has just registered this object. A bare one belongs to the
    // caller alone.
    if (c_envApp == env.get()) c_envOwner = env;
    return env;
}

// A source that was set wins over the registry, even if it returns an empty string. With neither
// source nor registry the result is null, which the callers treat as no installation. The
// constructor calls this with the class lock held, so a source must not wait for another thread
// that needs that lock.
QString XmlEnv::_readInstallDir()
{
    std::function<QString()> source;
    {
        QMutexLocker lock(&classLock());
        source = c_installDirSource;
    }
    if (source) return source();
    IfRegistryValues* reg = IfSettingsNatives::registry();
    if (!reg) return QString();
    return reg->getSzEntry(IfRegistryValues::HKEY_LOCAL_MACHINE, RegistryLiteral::getRootKey(),
                           QString::fromLatin1(RegistryLiteral::RENT_ROOT_DIR));
}

// A plain pointer without ownership: it is null before the first instance and after
// disposeInstance(), and it does not keep the object alive.
XmlEnv* XmlEnv::getInstance()
{
    QMutexLocker lock(&classLock());
    return c_envApp;
}

// Gives null when no instance is registered, and also when the registered one was constructed
// directly and so has no shared owner.
std::shared_ptr<XmlEnv> XmlEnv::getSharedInstance()
{
    QMutexLocker lock(&classLock());
    if (c_envOwner && c_envOwner.get() == c_envApp) return c_envOwner;
    return nullptr;
}

// Unregisters the instance and drops the owning reference. Others who hold a shared pointer keep a
// working object that is no longer the shared instance.
void XmlEnv::disposeInstance()
{
    std::shared_ptr<XmlEnv> owner;
    {
        QMutexLocker lock(&classLock());
        c_envApp = nullptr;
        // Swapped into a local declared outside the block, so that the destructor, if this was the
        // last reference, runs after the lock is released.
        owner.swap(c_envOwner);
    }
}

void XmlEnv::setInstallDirSource(std::function<QString()> source)
{
    QMutexLocker lock(&classLock());
    c_installDirSource = std::move(source);
}

void XmlEnv::setWindowsDirSource(std::function<QString()> source)
{
    QMutexLocker lock(&classLock());
    c_windowsDirSource = std::move(source);
}

void XmlEnv::setModelSource(std::shared_ptr<ModelSource> source)
{
    QMutexLocker lock(&classLock());
    c_modelSource = std::move(source);
}

// Passing a null string removes the key again. An empty but non-null string counts as a key.
void XmlEnv::setRegRootKey(const QString& key)
{
    QMutexLocker lock(&classLock());
    c_sRegRootKey = key;
}

QString XmlEnv::getXmlSubPath()
{
    return cmn::MessageFormat::format(L("{0}{1}{2}"), L(SUB_FOLDER_ENV), SEP, L(MY_FILE_NAME));
}

// Tries three ways in turn: load the file, load it again after restoring the copy from the backup
// folder, and write a new document with defaults. Returns false if the new one cannot be saved. An
// exception goes to the handler, whose answer is returned.
bool XmlEnv::initialize(cmn::AbExceptionHandler& handler)
{
    try {
        const QString root = _readInstallDir();
        if (root.isEmpty()) throw cmn::InternalError(NO_INSTALL_DIR);
        const QString path = root + SEP + getXmlSubPath();
        // Must come before loading. With an instance still registered, the constructor of the
        // loaded one would take its early return and stay bare.
        disposeInstance();

        // Turns a loaded or new document into the shared instance. Null or a document of another
        // type gives null and changes nothing.
        auto adopt = [&](std::shared_ptr<AbXmlProperty> d) -> std::shared_ptr<XmlEnv> {
            auto env = std::dynamic_pointer_cast<XmlEnv>(d);
            if (!env) return nullptr;
            QMutexLocker lock(&classLock());
            // Sets root and path again after loading, so they match this start whatever the
            // document held before.
            env->i_sRootDir = root;
            env->setXmlPath(path);
            c_envApp = env.get();
            c_envOwner = env;
            return env;
        };

        std::shared_ptr<XmlEnv> env;
        // Two answers count: the call must have succeeded and the flag must be true. A failed
        // check is treated as no file.
        auto exists = [&handler](const QString& p) {
            cmn::BOOLEAN b;
            return FileOperation::isExist(p, b, handler) && b.booleanValue();
        };
        // The backup beside the file is enough to try a load, even when the file itself is gone.
        const bool existed = exists(path) || exists(backupPathOf(path));
        if (existed) {
            env = adopt(AccessXml::loadProperty(path));
            if (!env) {
                // The failed load may have registered an instance by its constructor. It is
                // dropped so that the next one is set up in full.
                disposeInstance();
                const QString copy = root + SEP + L(SUB_FOLDER_BAK) + SEP + L(MY_FILE_NAME);
                // The second load runs only if the copy exists and could be put in place. If this
                // fails too, env stays null and a new document is made.
                if (exists(copy) && FileOperation::copyFile(copy, path))
                    env = adopt(AccessXml::loadProperty(path));
            }
        }
        if (!env) {
            disposeInstance();
            // The name is the one the table in xmlTable() carries.
            env = adopt(AccessXml::newProperty(L("XmlEnv")));
            if (!env || !env->saveProperty(path)) {
                // A new document that could not be written is not kept as the instance, so
                // getInstance() gives null after this failure.
                disposeInstance();
                return false;
            }
        }
        // The two folders can only be named once the root is known. The results are not looked at,
        // so a folder that cannot be made does not change the return value.
        FileOperation::makeDirs(env->queryAppLogDir(), handler);
        FileOperation::makeDirs(env->queryTmpDir(), handler);
        return true;
    } catch (...) {
        return handler.handleCurrentException();
    }
}

// ------------------------------------------------------------------ table

const XmlTable<XmlEnv>& XmlEnv::xmlTable()
{
    // Built once, on first use, and shared by all instances; C++ makes the initialization of a
    // function-level static thread-safe.
    static const XmlTable<XmlEnv> t = [] {
        XmlTable<XmlEnv> t(QStringLiteral("XmlEnv"), true, &XmlEnv::_create);
        // Comes first, so the properties of the base stand ahead of the ones added here.
        addBaseProperties(t);
        const QString empty = QLatin1String("");
        t.field(QStringLiteral("modelCode"), &XmlEnv::i_sCdModel, empty);
        t.field(QStringLiteral("modelSubCode"), &XmlEnv::i_sSubCdModel, empty);
        t.field(QStringLiteral("modelInnerCode"), &XmlEnv::i_sInnerCdModel, QStringLiteral("00"));
        t.field(QStringLiteral("modelName"), &XmlEnv::i_sModelName, empty);
        t.field(QStringLiteral("modelInnerName"), &XmlEnv::i_sInnerModelName, empty);
        t.field(QStringLiteral("outputPort"), &XmlEnv::i_nOutputPort, -1);
        t.field(QStringLiteral("jobRootDirectory"), &XmlEnv::i_sJobRootDirectory, empty);
        t.field(QStringLiteral("diskKeepGb"), &XmlEnv::i_nDiskKeepGb, 1);
        t.field(QStringLiteral("longEdgePreviewSize"), &XmlEnv::i_nLongEdgePreviewSize, 428);
        t.field(QStringLiteral("cpsiMemoryLevel"), &XmlEnv::i_nCpsiMemoryLevel, 0);
        t.field(QStringLiteral("cpsiMemoryUnit"), &XmlEnv::i_nCpsiMemoryUnit, 20);
        t.field(QStringLiteral("jobThreading"), &XmlEnv::i_nJobThreading, IDX_JOB_THRD_LV2);
        t.field(QStringLiteral("jobMaxPreRipParallel"), &XmlEnv::i_nJobMaxPreRipParallel, 1);
        t.field(QStringLiteral("jobMaxRipParallel"), &XmlEnv::i_nJobMaxRipParallel, 1);
        t.field(QStringLiteral("jobMaxPrintParallel"), &XmlEnv::i_nJobMaxPrintParallel, 1);
        t.field(QStringLiteral("checkPrintOnline"), &XmlEnv::i_bCheckPrintOnline, false);
        t.field(QStringLiteral("jobDeleteFlags"), &XmlEnv::i_nJobDeleteFlags, FLG_JOB_DEL_NONE);
        t.field(QStringLiteral("ripPrintCreateCmyk"), &XmlEnv::i_bRipPrintCreateCmyk, false);
        t.field(QStringLiteral("ripPrintCreateBinary"), &XmlEnv::i_bRipPrintCreateBinary, false);
        t.field(QStringLiteral("calculateInkConsumption"), &XmlEnv::i_bCalculateInkConsumption, false);
        // The default depends on the machine's locale, so it is passed as a function and not as a
        // fixed value.
        t.fieldWithDefault(QStringLiteral("lengthUnit"), &XmlEnv::i_nLengthUnit,
                           std::function<std::optional<qint32>()>([] { return std::optional<qint32>(defaultLengthUnit()); }));
        t.field(QStringLiteral("temperatureUnit"), &XmlEnv::i_nTemperatureUnit, IDX_UNIT_TMPR_C);
        t.field(QStringLiteral("printerStatusInterval"), &XmlEnv::i_nPrinterStatusInterval, 10);
        t.field(QStringLiteral("showToolTip"), &XmlEnv::i_bShowToolTip, true);
        t.field(QStringLiteral("printerSendErrorRetryCounts"), &XmlEnv::i_nPrinterSendErrorRetryCounts, 3);
        t.field(QStringLiteral("printerSendErrorRetryInterval"), &XmlEnv::i_nPrinterSendErrorRetryInterval, 300);
        t.field(QStringLiteral("conditionPrintFontSize"), &XmlEnv::i_nConditionPrintFontSize, 10);
        // A function again, so that each document filled with defaults gets a set of its own.
        t.fieldWithDefault(QStringLiteral("ignoreHotDetectionWords"), &XmlEnv::i_setIgnoreHotDetectionWords,
                           std::function<std::shared_ptr<WordSet>()>(&defaultIgnoreWords));
        t.field(QStringLiteral("printerPowerOffTimer"), &XmlEnv::i_nPrinterPowerOffTimer, 5);
        t.field(QStringLiteral("ripNotifySleep"), &XmlEnv::i_nRipNotifySleep, 0);
        return t;
    }();
    return t;
}

std::shared_ptr<AbXmlProperty> XmlEnv::clone() const
{
    return AbXmlProperty::clone();
}

// The root folder is not among the table's fields, so it is carried over here. A copy without it
// would build its folders from an empty root. A target of another type gets only what the base
// copies.
void XmlEnv::copy(cmn::Copiable* target) const
{
    AbXmlProperty::copy(target);
    if (auto* t = dynamic_cast<XmlEnv*>(target); t && t != this) t->i_sRootDir = i_sRootDir;
}

void XmlEnv::_setDefaults()
{
    _fillTableDefaults();
}

void XmlEnv::_versionChange(const QString& oldVersion, const QString& newVersion)
{
    if (_isOlder(oldVersion, "1.09")) _upTo_1_09();
    if (_isOlder(oldVersion, "1.10")) _upTo_1_10();
    AbXmlProperty::_versionChange(oldVersion, newVersion);
}

// Before 1.09 the ignore words were plain words; they become patterns. A document without a set
// has nothing to convert: the default filling then gives it the default patterns.
void XmlEnv::_upTo_1_09()
{
    QMutexLocker lock(&getLock());
    if (!i_setIgnoreHotDetectionWords) return;
    // Fills a new set and swaps the pointer at the end. The loop does not alter the set it walks
    // through, and holders of the old set see no change.
    auto set = std::make_shared<WordSet>();
    for (const QString& w : *i_setIgnoreHotDetectionWords) {
        if (w == QLatin1String("AI Temp")) set->insert(QStringLiteral("^AI Temp"));
        else if (w == QLatin1String(".tmp")) set->insert(QStringLiteral(".tmp$"));
        else set->insert(w);
    }
    // Added whether or not a similar word was there; the set drops a duplicate. The old words "AI
    // Temp" and ".tmp" thus become "^AI Temp", ".tmp$" and "^.".
    set->insert(QStringLiteral("^."));
    i_setIgnoreHotDetectionWords = set;
}

// In a regular expression a bare dot matches any character, so "^." would fit every name that is
// not empty. The two patterns written by the 1.09 step get an escaped dot; after both steps the
// former standard words equal defaultIgnoreWords(). Other words stay as they are.
void XmlEnv::_upTo_1_10()
{
    QMutexLocker lock(&getLock());
    if (!i_setIgnoreHotDetectionWords) return;
    auto set = std::make_shared<WordSet>();
    for (const QString& w : *i_setIgnoreHotDetectionWords) {
        if (w == QLatin1String("^.")) set->insert(QStringLiteral("^\\."));
        else if (w == QLatin1String(".tmp$")) set->insert(QStringLiteral("\\.tmp$"));
        else set->insert(w);
    }
    i_setIgnoreHotDetectionWords = set;
}

// ------------------------------------------------------------------ accessors

#define XMLENV_ACCESSORS(Type, Name, member)                                  \
    Type XmlEnv::get##Name() const { QMutexLocker l(&getLock()); return member; } \
    void XmlEnv::set##Name(Type v) { QMutexLocker l(&getLock()); member = v; }
// Like the macro above, but the setter takes the string by reference. In both, getter and setter
// hold the document's lock for this one access only.
#define XMLENV_TEXT_ACCESSORS(Name, member)                                   \
    QString XmlEnv::get##Name() const { QMutexLocker l(&getLock()); return member; } \
    void XmlEnv::set##Name(const QString& v) { QMutexLocker l(&getLock()); member = v; }

// An optional getter returns nothing if the setting is absent, and the query methods further down
// turn that into a plain value. The getter of the ignore words shares the document's own set, so a
// caller who wants changes should set a new one.
XMLENV_TEXT_ACCESSORS(ModelCode, i_sCdModel)
XMLENV_TEXT_ACCESSORS(ModelSubCode, i_sSubCdModel)
XMLENV_TEXT_ACCESSORS(ModelInnerCode, i_sInnerCdModel)
XMLENV_TEXT_ACCESSORS(ModelName, i_sModelName)
XMLENV_TEXT_ACCESSORS(ModelInnerName, i_sInnerModelName)
XMLENV_ACCESSORS(std::optional<qint32>, OutputPort, i_nOutputPort)
XMLENV_TEXT_ACCESSORS(JobRootDirectory, i_sJobRootDirectory)
XMLENV_ACCESSORS(std::optional<qint32>, DiskKeepGb, i_nDiskKeepGb)
XMLENV_ACCESSORS(std::optional<qint32>, LongEdgePreviewSize, i_nLongEdgePreviewSize)
XMLENV_ACCESSORS(std::optional<qint32>, CpsiMemoryLevel, i_nCpsiMemoryLevel)
XMLENV_ACCESSORS(std::optional<qint32>, CpsiMemoryUnit, i_nCpsiMemoryUnit)
XMLENV_ACCESSORS(std::optional<qint32>, JobThreading, i_nJobThreading)
XMLENV_ACCESSORS(std::optional<qint32>, JobMaxPreRipParallel, i_nJobMaxPreRipParallel)
XMLENV_ACCESSORS(std::optional<qint32>, JobMaxRipParallel, i_nJobMaxRipParallel)
XMLENV_ACCESSORS(std::optional<qint32>, JobMaxPrintParallel, i_nJobMaxPrintParallel)
XMLENV_ACCESSORS(std::optional<bool>, CheckPrintOnline, i_bCheckPrintOnline)
XMLENV_ACCESSORS(std::optional<qint32>, JobDeleteFlags, i_nJobDeleteFlags)
XMLENV_ACCESSORS(std::optional<bool>, RipPrintCreateCmyk, i_bRipPrintCreateCmyk)
XMLENV_ACCESSORS(std::optional<bool>, RipPrintCreateBinary, i_bRipPrintCreateBinary)
XMLENV_ACCESSORS(std::optional<bool>, CalculateInkConsumption, i_bCalculateInkConsumption)
XMLENV_ACCESSORS(std::optional<qint32>, LengthUnit, i_nLengthUnit)
XMLENV_ACCESSORS(std::optional<qint32>, TemperatureUnit, i_nTemperatureUnit)
XMLENV_ACCESSORS(std::optional<qint32>, PrinterStatusInterval, i_nPrinterStatusInterval)
XMLENV_ACCESSORS(std::optional<bool>, ShowToolTip, i_bShowToolTip)
XMLENV_ACCESSORS(std::optional<qint32>, PrinterSendErrorRetryCounts, i_nPrinterSendErrorRetryCounts)
XMLENV_ACCESSORS(std::optional<qint32>, PrinterSendErrorRetryInterval, i_nPrinterSendErrorRetryInterval)
XMLENV_ACCESSORS(std::optional<qint32>, ConditionPrintFontSize, i_nConditionPrintFontSize)
XMLENV_ACCESSORS(std::shared_ptr<XmlEnv::WordSet>, IgnoreHotDetectionWords, i_setIgnoreHotDetectionWords)
XMLENV_ACCESSORS(std::optional<qint32>, PrinterPowerOffTimer, i_nPrinterPowerOffTimer)
XMLENV_ACCESSORS(std::optional<qint32>, RipNotifySleep, i_nRipNotifySleep)

#undef XMLENV_ACCESSORS
#undef XMLENV_TEXT_ACCESSORS

void XmlEnv::changeModel(const QString& code, const QString& subCode, const QString& innerCode,
                         const QString& model, const QString& innerModel)
{
    // One lock for all five fields, so no other locked access falls between two of them. Only
    // memory changes here; savePrinterProperty() writes the file. Folders that contain the model
    // codes follow at once, as they are built on each call.
    QMutexLocker l(&getLock());
    i_sCdModel = code;
    i_sSubCdModel = subCode;
    i_sInnerCdModel = innerCode;
    i_sModelName = model;
    i_sInnerModelName = innerModel;
}

bool XmlEnv::savePrinterProperty()
{
    return saveProperty();
}

// ------------------------------------------------------------------ folders

QString XmlEnv::methodDesc(int method)
{
    const QString d = MethodLiteral::getMethodDesc(method);
    return d.isNull() ? QString(QLatin1String("")) : d;
}

// The result has no separator at the end; the variants whose name ends in an underscore add it.
QString XmlEnv::_root(const char* sub) const { return i_sRootDir + SEP + L(sub); }

// Inserts the model codes as the last folder: root "C:/R", sub "s" and codes "12" and "3" give
// "C:/R/s/123".
QString XmlEnv::_rootCodes(const char* sub) const
{
    return cmn::MessageFormat::format(L("{0}{1}{2}{3}"), i_sRootDir + SEP, L(sub), SEP, queryModelCodes());
}

// The same path without the root, for callers that need it relative to the installation.
QString XmlEnv::_prefixCodes(const char* sub) const
{
    return cmn::MessageFormat::format(L("{0}{1}{2}"), L(sub), SEP, queryModelCodes());
}

// Starts at the configured job root, which need not lie below the installation folder.
QString XmlEnv::_jobSub(const char* sub) const { return getJobRootDirectory_() + L(sub); }

// Only names the standard place. The job queries use the stored job root and do not fall back to
// this one.
QString XmlEnv::getDefaultJobRootDir() const { return i_sRootDir + SEP + L(JOB_FOLDER_ROOT); }
QString XmlEnv::getJobRootPrefix() const { return L(JOB_FOLDER_ROOT); }
QString XmlEnv::getJobRootDirectory_() const { return withSep(getJobRootDirectory()); }

// Takes the first character in upper case, so "d:/jobs" gives "D". An empty job root has no drive
// to give.
QString XmlEnv::getJobDrive() const
{
    const QString r = getJobRootDirectory();
    if (r.isEmpty()) return QLatin1String("");
    return r.left(1).toUpper();
}

QString XmlEnv::queryInstallDir() const { return i_sRootDir; }
QString XmlEnv::queryInstallDir_() const { return withSep(i_sRootDir); }

// Makes two methods for a folder below the installation root: one without and one with the
// separator at the end.
#define XMLENV_ROOT_DIR(Name, SUB)                                            \
    QString XmlEnv::Name() const { return _root(SUB); }                       \
    QString XmlEnv::Name##_() const { return withSep(_root(SUB)); }
// Adds a third method that gives the folder relative to the root.
#define XMLENV_ROOT_DIR_PREFIX(Name, SUB)                                     \
    XMLENV_ROOT_DIR(Name, SUB)                                                \
    QString XmlEnv::Name##Prefix() const { return L(SUB); }
// For folders kept apart by model. Their result changes with the model codes, so callers should
// not keep it across changeModel(). The prefix method's name is passed separately and has to match
// the declaration.
#define XMLENV_CODES_DIR(Name, PrefixName, SUB)                               \
    QString XmlEnv::Name() const { return _rootCodes(SUB); }                  \
    QString XmlEnv::Name##_() const { return withSep(_rootCodes(SUB)); }      \
    QString XmlEnv::PrefixName() const { return _prefixCodes(SUB); }

// Each line here defines two to three methods, so a folder added to the list also needs their
// declarations in the class.
XMLENV_ROOT_DIR(queryBinDir, SUB_FOLDER_BIN)
XMLENV_ROOT_DIR(queryDriverDir, SUB_FOLDER_DRIVER)
XMLENV_ROOT_DIR(queryPpdDir, SUB_FOLDER_PPD)
XMLENV_ROOT_DIR_PREFIX(queryConditionTopDir, SUB_FOLDER_CONDITION)
XMLENV_ROOT_DIR_PREFIX(queryProfileDir, SUB_FOLDER_PROFILE)
XMLENV_ROOT_DIR_PREFIX(queryProfileCacheDir, SUB_FOLDER_PROFILE_CACHE)
XMLENV_ROOT_DIR_PREFIX(queryInputProfileDir, SUB_FOLDER_INPUT_PROFILE)
XMLENV_ROOT_DIR_PREFIX(queryDeviceProfileDir, SUB_FOLDER_DEV_PROFILE)
XMLENV_ROOT_DIR_PREFIX(queryAdjustRootDir, SUB_FOLDER_ADJ)
XMLENV_CODES_DIR(queryColorAdjustDir, queryColorAdjustDirPrefix, SUB_FOLDER_ADJ_COLOR)
XMLENV_CODES_DIR(querySeparationAdjustDir, qeurySeparationAdjustDirPrefix, SUB_FOLDER_ADJ_SEP)
XMLENV_CODES_DIR(queryDeviceAdjustDir, queryDeviceAdjustDirPrefix, SUB_FOLDER_ADJ_DEVICE)
XMLENV_CODES_DIR(queryPrintAreaDir, queryPrintAreaDirPrefix, SUB_FOLDER_ADJ_AREA)
XMLENV_CODES_DIR(queryColorReplaceDir, queryColorReplaceDirPrefix, SUB_FOLDER_ADJ_REPLACE)
XMLENV_CODES_DIR(querySpecialColorAdjustDir, querySpecialColorAdjustDirPrefix, SUB_FOLDER_ADJ_SP_COLOR)
XMLENV_CODES_DIR(queryCutDir, queryCutDirPrefix, SUB_FOLDER_ADJ_CUT)
XMLENV_ROOT_DIR_PREFIX(queryEnvDir, SUB_FOLDER_ENV)
XMLENV_ROOT_DIR_PREFIX(queryAppLogDir, SUB_FOLDER_APP_LOG)
XMLENV_ROOT_DIR_PREFIX(queryLocalizeDir, SUB_FOLDER_LOCALIZE)
XMLENV_ROOT_DIR_PREFIX(querySoundDir, SUB_FOLDER_SOUND)
XMLENV_ROOT_DIR_PREFIX(queryImageDir, SUB_FOLDER_IMAGE)
XMLENV_ROOT_DIR_PREFIX(queryHotRootDir, SUB_FOLDER_HOT)
XMLENV_ROOT_DIR_PREFIX(queryKivRootDir, SUB_FOLDER_KIV)
XMLENV_ROOT_DIR_PREFIX(queryBackupDir, SUB_FOLDER_BAK)
XMLENV_ROOT_DIR_PREFIX(queryTmpDir, SUB_FOLDER_TMP)
XMLENV_ROOT_DIR(queryPrinterRootDir, SUB_FOLDER_PRN)
XMLENV_ROOT_DIR(queryCollectionDir, SUB_FOLDER_COLLECTION)

#undef XMLENV_ROOT_DIR
#undef XMLENV_ROOT_DIR_PREFIX
#undef XMLENV_CODES_DIR

QString XmlEnv::queryPpdDesc() const { return L(SUB_FOLDER_PPD); }
// Lies inside the hot folder root and so takes that path with its separator.
QString XmlEnv::getVxlHotDir() const { return queryHotRootDir_() + L(SUB_FOLDER_VXL); }
QString XmlEnv::getVxlDescription() const { return L(SUB_FOLDER_VXL); }

QString XmlEnv::queryPrinterDir(int printerNo) const
{
    // The number is padded to at least two digits: printer 3 gives "03", printer 12 gives "12".
    return cmn::MessageFormat::format(L("{0}{1,number,##00}"), queryPrinterRootDir_(), printerNo);
}
QString XmlEnv::queryPrinterDir_(int printerNo) const { return withSep(queryPrinterDir(printerNo)); }
QString XmlEnv::queryPrinterEnvDir(int printerNo) const { return queryPrinterDir_(printerNo) + L(SUB_FOLDER_ENV); }
QString XmlEnv::queryPrinterEnvDir_(int printerNo) const { return withSep(queryPrinterEnvDir(printerNo)); }
// Conditions lie in the folder of the single printer, unlike the adjustment folders above, which
// are kept by model.
QString XmlEnv::queryConditionRootDir(int printerNo) const
{
    return queryPrinterDir_(printerNo) + L(SUB_FOLDER_CONDITION);
}
QString XmlEnv::queryConditionRootDir_(int printerNo) const { return withSep(queryConditionRootDir(printerNo)); }
QString XmlEnv::queryConditionDir(int printerNo, int method) const
{
    return queryConditionRootDir_(printerNo) + methodDesc(method);
}
QString XmlEnv::queryConditionDir_(int printerNo, int method) const
{
    return withSep(queryConditionDir(printerNo, method));
}
// Ignores the printer number and uses the model codes. This is therefore not the relative form of
// queryConditionRootDir(), which goes through the printer's folder.
QString XmlEnv::queryConditionRootDirPrefix(int) const
{
    return cmn::MessageFormat::format(L("{0}{1}{2}"), L(SUB_FOLDER_CONDITION), SEP, queryModelCodes());
}
QString XmlEnv::queryConditionPrefix(int printerNo, int method) const
{
    return queryConditionRootDirPrefix(printerNo) + SEP + methodDesc(method);
}

// From here on come the job folders: a root for each kind and, for most of them, one folder per
// method below it. The history has no folders per method.
QString XmlEnv::getOrgRootDir() const { return _jobSub(SUB_FOLDER_ORG); }
QString XmlEnv::getOrgRootDir_() const { return withSep(getOrgRootDir()); }
QString XmlEnv::getOrgDir(int method) const { return getOrgRootDir_() + methodDesc(method); }
QString XmlEnv::getOrgDir_(int method) const { return withSep(getOrgDir(method)); }
QString XmlEnv::getLayoutRootDir() const { return _jobSub(SUB_FOLDER_LAY); }
QString XmlEnv::getLayoutRootDir_() const { return withSep(getLayoutRootDir()); }
QString XmlEnv::getLayoutDir(int method) const { return getLayoutRootDir_() + methodDesc(method); }
QString XmlEnv::getLayoutDir_(int method) const { return withSep(getLayoutDir(method)); }
QString XmlEnv::getHistoryRootDir() const { return _jobSub(SUB_FOLDER_HST); }
QString XmlEnv::getHistoryRootDir_() const { return withSep(getHistoryRootDir()); }
QString XmlEnv::getErrRootDir() const { return _jobSub(SUB_FOLDER_ERR); }
QString XmlEnv::getErrRootDir_() const { return withSep(getErrRootDir()); }
QString XmlEnv::getErrDir(int method) const { return getErrRootDir_() + methodDesc(method); }
QString XmlEnv::getErrDir_(int method) const { return withSep(getErrDir(method)); }

QString XmlEnv::getOrgRootDirPrefix() const { return L(JOB_FOLDER_ROOT) + SEP + L(SUB_FOLDER_ORG); }
// Gives just the folder name, while the overload with a method starts at the job folder root. One
// cannot be turned into the other by adding the method.
QString XmlEnv::getOrgDirPrefix() const { return L(SUB_FOLDER_ORG); }
QString XmlEnv::getOrgDirPrefix(int method) const { return getOrgRootDirPrefix() + SEP + methodDesc(method); }
QString XmlEnv::getLayoutRootDirPrefix() const { return L(JOB_FOLDER_ROOT) + SEP + L(SUB_FOLDER_LAY); }
QString XmlEnv::getLayoutDirPrefix() const { return L(SUB_FOLDER_LAY); }
QString XmlEnv::getLayoutDirPrefix(int method) const { return getLayoutRootDirPrefix() + SEP + methodDesc(method); }
QString XmlEnv::getHistoryRootDirPrefix() const { return L(JOB_FOLDER_ROOT) + SEP + L(SUB_FOLDER_HST); }
QString XmlEnv::getErrRootDirPrefix() const { return L(JOB_FOLDER_ROOT) + SEP + L(SUB_FOLDER_ERR); }
QString XmlEnv::getErrDirPrefix(int method) const { return getErrRootDirPrefix() + SEP + methodDesc(method); }

// ------------------------------------------------------------------ Windows folders

void XmlEnv::_setWindowsDirectory()
{
    std::function<QString()> source;
    {
        QMutexLocker lock(&classLock());
        source = c_windowsDirSource;
    }
    // The natives are asked only when no source was set; with neither, the folder stays empty.
    const std::shared_ptr<IfSettingsNatives> natives = source ? nullptr : IfSettingsNatives::get();
    const QString win = source ? source() : natives ? natives->getWindowsDir() : QString();
    QMutexLocker l(&getLock());
    // Set even if nothing was found, so the lookup is not repeated on every call and the folders
    // stay empty.
    i_bWindowsResolved = true;
    if (win.isEmpty()) return;
    i_sDirWindows = win;
    i_sDirSystem32 = cmn::MessageFormat::format(L("{0}{1}system32"), win, SEP);
    i_sDirDrivers = i_sDirSystem32 + SEP + QStringLiteral("drivers");
    // Five values go in as a list: the system32 path and a separator for each remaining slot. With
    // "C:/Windows" the result is "C:/Windows/system32/spool/drivers/w32x86/3".
    i_sDirSpoolDriver = cmn::MessageFormat::format(L("{0}{1}spool{2}drivers{3}w32x86{4}3"),
                                                   QVariantList{i_sDirSystem32, SEP, SEP, SEP, SEP});
    i_sDirMedia = win + SEP + QStringLiteral("Media");
}

// Resolves the folders on first use. The document's lock is given up before the lookup, so two
// threads may both do it; each then stores its result under the lock. The underscore variant
// returns a null string for an unknown folder, not a lone separator.
#define XMLENV_WIN_DIR(Name, member)                                          \
    QString XmlEnv::Name()                                                    \
    {                                                                         \
        {                                                                     \
            QMutexLocker l(&getLock());                                       \
            if (i_bWindowsResolved) return member;                            \
        }                                                                     \
        _setWindowsDirectory();                                               \
        QMutexLocker l(&getLock());                                           \
        return member;                                                        \
    }                                                                         \
    QString XmlEnv::Name##_()                                                 \
    {                                                                         \
        const QString d = Name();                                             \
        return d.isEmpty() ? QString() : withSep(d);                          \
    }

XMLENV_WIN_DIR(getWindowsDirectory, i_sDirWindows)
XMLENV_WIN_DIR(getSystem32Directory, i_sDirSystem32)
XMLENV_WIN_DIR(getDriversDirectory, i_sDirDrivers)
XMLENV_WIN_DIR(getSpoolDriverDirectory, i_sDirSpoolDriver)
XMLENV_WIN_DIR(getMediaDirectory, i_sDirMedia)

#undef XMLENV_WIN_DIR

// ------------------------------------------------------------------ engine queries

QString XmlEnv::queryRegRootKey() const
{
    {
        QMutexLocker lock(&classLock());
        // Tests for null and not for empty, so an empty key that was set on purpose is returned.
        if (!c_sRegRootKey.isNull()) return c_sRegRootKey;
    }
    return RegistryLiteral::getRootKey();
}

QString XmlEnv::queryModelCode() const { return getModelCode(); }
QString XmlEnv::queryModelSubCode() const { return getModelSubCode(); }
QString XmlEnv::queryModelInnerCode() const { return getModelInnerCode(); }
QString XmlEnv::queryModelCodes() const
{
    // The two codes are joined with nothing between them: "12" and "3" give "123". The result
    // serves as a folder name.
    return cmn::MessageFormat::format(L("{0}{1}"), getModelCode(), getModelSubCode());
}
// An absent setting reads as 0 here, not as its table default of -1. The other numeric queries
// below also use 0, for example where the table has 428 for the preview size.
qint32 XmlEnv::queryOutputPort() const { return getOutputPort().value_or(0); }
qint32 XmlEnv::queryLongEdgePreviewSize() const { return getLongEdgePreviewSize().value_or(0); }
qint32 XmlEnv::queryDiskKeepGb() const { return getDiskKeepGb().value_or(0); }
// Widened to 64 bits before the shift by 30: 1 GB gives 1073741824, and 2 GB gives 2147483648,
// which no longer fits into a qint32.
qint64 XmlEnv::queryDiskKeepByte() const { return qint64(getDiskKeepGb().value_or(0)) << 30; }
// Callers of this and the next two queries get 1 or 0; an absent setting counts as off.
qint32 XmlEnv::queryCalculateInkConsumption() const { return getCalculateInkConsumption().value_or(false) ? 1 : 0; }
qint32 XmlEnv::queryRipAndPrintCmykFileCreate() const { return getRipPrintCreateCmyk().value_or(false) ? 1 : 0; }
qint32 XmlEnv::queryRipAndPrintBinaryFileCreate() const { return getRipPrintCreateBinary().value_or(false) ? 1 : 0; }
qint32 XmlEnv::queryConditionPrintFontSize() const { return getConditionPrintFontSize().value_or(0); }
qint32 XmlEnv::queryPrinterSendErrorRetryCounts() const { return getPrinterSendErrorRetryCounts().value_or(0); }
qint32 XmlEnv::queryPrinterSendErrorRetryInterval() const { return getPrinterSendErrorRetryInterval().value_or(0); }
QString XmlEnv::queryPortMonitorName() const { return L(KIV_MONITOR_NAME); }
QString XmlEnv::getPortMonitorName() const { return L(KIV_MONITOR_NAME); }
QString XmlEnv::queryPortMonitorFileName() const { return L(KIV_MONITOR_DLL); }
QString XmlEnv::getPortMonitorFileName() const { return L(KIV_MONITOR_DLL); }
QString XmlEnv::queryPortMonitorUiFileName() const { return L(KIV_MONITOR_UI_DLL); }
QString XmlEnv::getPortMonitorUiFileName() const { return L(KIV_MONITOR_UI_DLL); }
// The language part of the file name is fixed to "EN" and does not follow the locale.
QString XmlEnv::queryPpdFileName() const { return cmn::MessageFormat::format(L(KIV_PPD_BASE_NAME), L("EN")); }
QString XmlEnv::getPpdFileName() const { return queryPpdFileName(); }

qint32 XmlEnv::queryMaxHeadsetCount() const
{
    auto s = modelSource();
    // Without a model source the answer is 0. This query and the next also pass the inner code,
    // which the attribute queries below do not.
    return s ? s->getMaxHeadsetCount(getModelCode(), getModelSubCode(), getModelInnerCode()) : 0;
}

bool XmlEnv::queryHighSpeedImageProcrssing() const
{
    auto s = modelSource();
    return s ? s->getHighSpeedImageProcrssing(getModelCode(), getModelSubCode(), getModelInnerCode()) : false;
}

// The plotter flag tells the source which of its two groups of attributes to read. Without a
// source the fallback is returned, so a caller cannot tell a missing source from an attribute with
// that value.
#define XMLENV_MODEL_QUERY(Type, Name, Getter, Plotter, Fallback)             \
    Type XmlEnv::Name(const QString& key) const                               \
    {                                                                         \
        auto s = modelSource();                                               \
        return s ? s->Getter(Plotter, getModelCode(), getModelSubCode(), key) : Fallback; \
    }

// The first four read with the plotter flag off, the last four with it on; otherwise both groups
// are alike.
XMLENV_MODEL_QUERY(bool, queryBooleanModelAttribute, getBoolean, false, false)
XMLENV_MODEL_QUERY(qint32, queryIntegerModelAttribute, getInteger, false, 0)
XMLENV_MODEL_QUERY(float, queryFloatModelAttribute, getFloat, false, 0.0f)
XMLENV_MODEL_QUERY(double, queryDoubleModelAttribute, getDouble, false, 0.0)
XMLENV_MODEL_QUERY(bool, queryBooleanPlotterModelAttribute, getBoolean, true, false)
XMLENV_MODEL_QUERY(qint32, queryIntegerPlotterModelAttribute, getInteger, true, 0)
XMLENV_MODEL_QUERY(float, queryFloatPlotterModelAttribute, getFloat, true, 0.0f)
XMLENV_MODEL_QUERY(double, queryDoublePlotterModelAttribute, getDouble, true, 0.0)

#undef XMLENV_MODEL_QUERY

} // namespace rip
