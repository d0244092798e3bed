/*
 * Stands for one job folder on disk: it builds the paths of the folder's files and loads, creates,
 * saves and releases the documents and logs kept there. A document is loaded when first asked for
 * and then held, so callers share one object until it is released, and changes reach the disk
 * through a save call. The folder's property object carries attributes such as printer, layout and
 * input file, and savePropDir() writes it. The lock covers the logger slots; threads that share a
 * job folder must order their document access themselves.
 */
#include "rip/dir/JobDir.h"

#include "cmn/util/NameCheck.h"

#include <QRegularExpression>

#include "rip/dir/DirDocument.h"
#include "cmn/exception/ExceptionUtil.h"
#include "cmn/io/PrefixFilenameFilter.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/Controlers.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/SpoolLiteral.h"
#include "rip/logging/JobLogger.h"
#include "rip/logging/LoggerUtil.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/PropSpotInput.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/properties/XmlVxl.h"
#include "rip/stat/AppStat.h"
#include "rip/dir/StoreSupport.h"

namespace rip {

using store::fail;
using store::handler;

namespace {

QString L(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

JobDir::JobDir(const QString& path, int method)
    : i_sThisDir(path)
    , i_idxMethod(method)
    , i_propDir(std::make_unique<PropJobDir>(path))
{
}

// Defined here, where PropJobDir is a complete type, as the owning pointer needs the full type to
// delete it.
JobDir::~JobDir() = default;

QString JobDir::_path(const QString& fileName) const
{
    return FileOperation::child(i_sThisDir, fileName);
}

// ----- documents -----

template <class D>
bool JobDir::_save(const std::shared_ptr<D>& doc, const QString& fileName)
{
    // Without a document the save gives false; no default is written in its place.
    return doc && doc->saveProperty(_path(fileName));
}

// Replaces the held document in memory and leaves the file alone until saveEditParam(). The new
// document is bound to the job's printer, so on a new job setPrinterNo() has to come first.
std::shared_ptr<XmlEdit> JobDir::createEditParam()
{
    i_prmEdit = dirdocument::create<XmlEdit>("XmlEdit", getPrinterNo());
    return i_prmEdit;
}

std::shared_ptr<XmlVxl> JobDir::createVxlInfo()
{
    i_infVxl = dirdocument::create<XmlVxl>("XmlVxl");
    return i_infVxl;
}

std::shared_ptr<XmlRip> JobDir::createRipInfo()
{
    i_infRip = dirdocument::create<XmlRip>("XmlRip");
    return i_infRip;
}

std::shared_ptr<XmlSpool> JobDir::createSpoolInfo()
{
    i_infSpool = dirdocument::create<XmlSpool>("XmlSpool");
    return i_infSpool;
}

std::shared_ptr<PropSpotInput> JobDir::createSpotInfo()
{
    i_propSpot = std::make_shared<PropSpotInput>(i_sThisDir);
    return i_propSpot;
}

std::shared_ptr<XmlRip> JobDir::createTileInfo(int x, int y)
{
    auto doc = dirdocument::create<XmlRip>("XmlRip");
    if (!doc)
        return nullptr;
    // The document carries its tile number besides the file name it is held under; both must come
    // from the same x and y.
    doc->setTileNumber(std::make_shared<QPoint>(x, y));
    setTileInfo(doc, x, y);
    return doc;
}

std::shared_ptr<XmlEdit> JobDir::getEditParam()
{
    // A failed load leaves the slot null, so the next call tries the disk again.
    if (!i_prmEdit)
        i_prmEdit = dirdocument::load<XmlEdit>(_path(XmlEdit::getFileName()), getPrinterNo());
    return i_prmEdit;
}

std::shared_ptr<XmlVxl> JobDir::getVxlInfo()
{
    if (!i_infVxl)
        i_infVxl = dirdocument::load<XmlVxl>(_path(XmlVxl::getFileName()), 0);
    return i_infVxl;
}

std::shared_ptr<XmlRip> JobDir::getRipInfo()
{
    if (!i_infRip)
        i_infRip = dirdocument::load<XmlRip>(_path(XmlRip::getFileName()), 0);
    return i_infRip;
}

std::shared_ptr<XmlSpool> JobDir::getSpoolInfo()
{
    if (!i_infSpool)
        i_infSpool = dirdocument::load<XmlSpool>(_path(XmlSpool::getFileName()), 0);
    return i_infSpool;
}

std::shared_ptr<PropSpotInput> JobDir::getSpotInfo()
{
    // Spot information is built over the folder when none is held, so unlike the getters of the
    // XML documents this one doesn't answer null.
    return i_propSpot ? i_propSpot : createSpotInfo();
}

std::shared_ptr<XmlRip> JobDir::getTileInfo(int x, int y)
{
    if (!i_infTile_m)
        i_infTile_m = std::make_unique<QMap<QString, std::shared_ptr<XmlRip>>>();
    const QString name = XmlRip::getFileName(x, y);
    // value() gives null for an unknown name, so a null stored through setTileInfo() is treated
    // like a tile that has not been loaded.
    if (const auto found = i_infTile_m->value(name))
        return found;
    cmn::BOOLEAN exists;
    // A failed look gives null, so trouble with the disk is not mistaken for a missing file.
    if (!FileOperation::isExist(_path(name), exists, handler()))
        return nullptr;
    // A tile known to have no file gets a new document, which is held from then on. After this
    // call isExistTileInfo() therefore answers true although nothing has been written; callers who
    // want to know about existence must ask before they fetch.
    if (!exists.booleanValue())
        return createTileInfo(x, y);
    std::shared_ptr<XmlRip> doc = dirdocument::load<XmlRip>(_path(name), 0);
    if (doc)
        i_infTile_m->insert(name, doc);
    return doc;
}

void JobDir::setTileInfo(std::shared_ptr<XmlRip> doc, int x, int y)
{
    if (!i_infTile_m)
        i_infTile_m = std::make_unique<QMap<QString, std::shared_ptr<XmlRip>>>();
    i_infTile_m->insert(XmlRip::getFileName(x, y), std::move(doc));
}

bool JobDir::saveEditParam(std::shared_ptr<XmlEdit> doc)
{
    // The document becomes the held one before it is written, so it stays in use even when the
    // save fails. The other saves that take a document work the same way.
    setEditParam(std::move(doc));
    return saveEditParam();
}

bool JobDir::saveEditParam()
{
    return _save(i_prmEdit, XmlEdit::getFileName());
}

bool JobDir::saveVxlInfo(std::shared_ptr<XmlVxl> doc)
{
    setVxlInfo(std::move(doc));
    return saveVxlInfo();
}

bool JobDir::saveVxlInfo()
{
    return _save(i_infVxl, XmlVxl::getFileName());
}

bool JobDir::saveRipInfo(std::shared_ptr<XmlRip> doc)
{
    setRipInfo(std::move(doc));
    return saveRipInfo();
}

bool JobDir::saveRipInfo()
{
    return _save(i_infRip, XmlRip::getFileName());
}

bool JobDir::saveSpoolInfo(std::shared_ptr<XmlSpool> doc)
{
    setSpoolInfo(std::move(doc));
    return saveSpoolInfo();
}

bool JobDir::saveSpoolInfo()
{
    return _save(i_infSpool, XmlSpool::getFileName());
}

bool JobDir::saveSpotInfo()
{
    // Spot information that was not fetched or created before is not loaded for the save; the
    // result is then false.
    return i_propSpot && i_propSpot->saveProperty();
}

bool JobDir::saveTileInfo(std::shared_ptr<XmlRip> doc, int x, int y)
{
    setTileInfo(std::move(doc), x, y);
    return saveTileInfo(x, y);
}

bool JobDir::saveTileInfo(int x, int y)
{
    // Fetching through getTileInfo() means that a tile neither held nor on disk is written as a
    // new document with its tile number set.
    return _save(getTileInfo(x, y), XmlRip::getFileName(x, y));
}

// ----- releasing -----

PropJobDir& JobDir::_prop() const
{
    // disposeAll() drops the property object, and this brings it back on the next use, so
    // attributes can still be read afterwards.
    if (!i_propDir)
        i_propDir = std::make_unique<PropJobDir>(i_sThisDir);
    return *i_propDir;
}

void JobDir::disposeAll()
{
    // The flag outlasts the release: savePropDir() and isExistDirProperty() answer false once it
    // is set, so a late save doesn't write the property file again. Changes not saved before this
    // call are lost.
    i_bDisposed = true;
    i_propDir.reset();
    disposePreRipLogger();
    disposeRipLogger();
    disposeVxlLogger();
    disposeSpoolInfo();
    disposeRipInfo();
    disposeAllTileInfo();
    disposeEditParam();
    disposeVxlInfo();
    disposeSpotInfo();
}

void JobDir::disposeAllTileInfo()
{
    // A caller that still has a tile document keeps it alive through its shared pointer, but the
    // next getTileInfo() reads the file again and gives a different object.
    i_infTile_m.reset();
}

void JobDir::disposeEditParam()
{
    i_prmEdit.reset();
}

void JobDir::disposeVxlInfo()
{
    i_infVxl.reset();
}

void JobDir::disposeRipInfo()
{
    i_infRip.reset();
}

void JobDir::disposeSpoolInfo()
{
    i_infSpool.reset();
}

void JobDir::disposeSpotInfo()
{
    i_propSpot.reset();
}

void JobDir::disposeTileInfo(int x, int y)
{
    if (i_infTile_m)
        i_infTile_m->remove(XmlRip::getFileName(x, y));
}

// ----- loggers -----

std::shared_ptr<JobLogger> JobDir::_logger(std::shared_ptr<JobLogger>& slot, const QString& fileName)
{
    // Threads asking for the same log at the same moment must get one logger; without the lock two
    // could be built for one file.
    QMutexLocker lock(&i_lockLogger);
    if (!slot)
        slot = std::make_shared<JobLogger>(_path(fileName));
    return slot;
}

void JobDir::_disposeLogger(std::shared_ptr<JobLogger>& slot)
{
    QMutexLocker lock(&i_lockLogger);
    // The underlying logger is reached through the slot, so it is disposed before the slot is
    // cleared. The next getter call builds a new logger.
    if (slot)
        LoggerUtil::disposeLogger(slot->getLogger());
    slot.reset();
}

std::shared_ptr<JobLogger> JobDir::getPreRipLogger()
{
    return _logger(i_lgrPre, JobLogger::getPreRipLogFileName());
}

std::shared_ptr<JobLogger> JobDir::getRipLogger()
{
    return _logger(i_lgrRip, JobLogger::getRipLogFileName());
}

std::shared_ptr<JobLogger> JobDir::getVxlLogger()
{
    return _logger(i_lgrVxl, JobLogger::getVxlLogFileName());
}

void JobDir::disposePreRipLogger()
{
    _disposeLogger(i_lgrPre);
}

void JobDir::disposeRipLogger()
{
    _disposeLogger(i_lgrRip);
}

void JobDir::disposeVxlLogger()
{
    _disposeLogger(i_lgrVxl);
}

// ----- attributes -----

QString JobDir::getSubDir() const
{
    // "jobs/J12" gives "J12". Without a slash lastIndexOf() gives -1, so the cut starts at 0 and
    // the whole path is returned. The path must use forward slashes and not end in one, or the
    // name comes out empty.
    return i_sThisDir.mid(i_sThisDir.lastIndexOf(QLatin1Char('/')) + 1);
}

bool JobDir::isOwnEntryName(const QString& name)
{
    // The pattern covers whole names, with an optional ".bak" after them: "Rip_3.bin" and
    // "Rip_3.bin.bak" match, "Rip_x.bin" doesn't. A new kind of file kept in the job folder needs
    // its name added here, or an input file could be stored under it.
    static const QRegularExpression own(QStringLiteral(
        "^(?:JobDir\\.properties|wrk|SpoolInfo\\.xml|EditParam\\.xml|RipInfo\\.xml|VxlInfo\\.xml|"
        "SpotInput\\.properties|TileInfo_.*\\.xml|page\\d+\\.ppx|Preview_\\d+\\.jpeg|Thumbnail_\\d+\\.jpeg|"
        "Rip_\\d+\\.(?:cmyk|bin)|Cut_\\d+\\.bin|Tile_.*|PreRip\\.log|Rip\\.log|Vxl\\.log)(?:\\.bak)?$"));
    return own.match(name).hasMatch();
}

QString JobDir::makeStoredInputName(const QString& fileName)
{
    QString name = fileName;
    // Separators and null characters would split or end the path, so they become underscores:
    // "a/b.ps" is stored as "a_b.ps".
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0))
            c = QLatin1Char('_');
    }
    // A name that is still not storable, or is empty, is given up as a whole rather than mended
    // further.
    if (!cmn::NameCheck::isStoredName(name) || name.isEmpty())
        name = QStringLiteral("_");
    // The name is tested again after each prefix, so the result can't clash with the folder's own
    // entries. INPUT_PREFIX must lead out of the reserved names: one beginning with "Tile_" would
    // match again and again, and the loop would not end.
    while (isOwnEntryName(name))
        name.prepend(L(INPUT_PREFIX));
    return name;
}

QString JobDir::getWrkDir() const
{
    return _path(L(WRK_DIR));
}

QString JobDir::getFileName() const
{
    return _prop().getString(L(PropJobDir::INPUT_FILE));
}

QString JobDir::getLayoutDir() const
{
    return _prop().getString(L(PropJobDir::LAYOUT_DIR));
}

void JobDir::setLayoutDir(const QString& layoutKey)
{
    _prop().set(L(PropJobDir::LAYOUT_DIR), layoutKey);
}

int JobDir::getPrinterNo() const
{
    return _prop().getInteger(L(PropJobDir::PRINTER_NO));
}

QString JobDir::getInputFilePath() const
{
    const QString dir = _prop().getString(L(PropJobDir::INPUT_DIR));
    // An empty input directory stands for the job folder itself, so a file kept there is still
    // found when the folder has been moved.
    return FileOperation::child(dir.isEmpty() ? i_sThisDir : dir, getFileName());
}

void JobDir::setInputFilePath(const QString& path)
{
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    // "/in/a.ps" is cut at 3 and gives the parent "/in", "/a.ps" gives the root, and a bare "a.ps"
    // gives no parent. In the last case the cut is -1, so mid(0) below takes the whole text as the
    // file name.
    const QString parent = cut > 0 ? path.left(cut) : (cut == 0 ? L("/") : QString());
    // Only a file directly in the job folder is found again by its name alone.
    const bool inFolder = !parent.isEmpty() && FileOperation::canonicalPath(parent) == FileOperation::canonicalPath(i_sThisDir);
    _prop().set(L(PropJobDir::INPUT_DIR), inFolder ? L("") : parent);
    _prop().set(L(PropJobDir::INPUT_FILE), path.mid(cut + 1));
}

bool JobDir::isDirectReadedJob() const
{
    // A recorded input directory means that the job reads its input from outside the job folder.
    return !_prop().getString(L(PropJobDir::INPUT_DIR)).isEmpty();
}

QString JobDir::getInputFileName()
{
    try {
        const QString file = getFileName();
        // This method's jobs are named by their file, without a look at the spool document, which
        // the other methods need.
        if (i_idxMethod == MethodLiteral::IDX_VXL)
            return file;
        if (!isExistSpoolInfo())
            return L("");
        const std::shared_ptr<XmlSpool> spool = getSpoolInfo();
        if (!spool)
            return L("");
        const QString title = spool->getTitle();
        // The title stands in for the file name when the spooled format is FORM_PS and a title is
        // recorded; other formats keep the file name.
        if (title.isEmpty() || spool->queryFormat() != SpoolLiteral::FORM_PS)
            return file;
        return title;
    } catch (...) {
        handler().handleCurrentException();
        return L("");
    }
}

void JobDir::setPrinterNo(int printerNo)
{
    // The number is stored before the printer is looked up, so it stays set even when the look-up
    // fails. The codes below are kept so that the isRegistered checks can later tell whether a
    // printer still has the job's model.
    _prop().set(L(PropJobDir::PRINTER_NO), qint32(printerNo));
    try {
        AbModelControler* models = Controlers::getModelControler();
        const std::shared_ptr<PrinterEnv> printer = models ? models->getPrinter(printerNo) : nullptr;
        if (!printer)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("printer %1 is not registered").arg(printerNo));
        _prop().set(L(PropJobDir::MODEL_CODE), printer->getCode());
        _prop().set(L(PropJobDir::MODEL_SUB_CODE), printer->getSubCode());
        _prop().set(L(PropJobDir::MODEL_INNER_CODE), printer->getInnerCode());
    } catch (...) {
        handler().handleCurrentException();
    }
}

bool JobDir::savePropDir()
{
    return !i_bDisposed && _prop().saveProperty();
}

// ----- existence -----

bool JobDir::_isExistProperty(const QString& fileName) const
{
    try {
        cmn::BOOLEAN exists;
        // The return value tells whether the look-up worked, the out-parameter what it found. Both
        // are needed, so a failed look-up counts as not existing.
        return AccessXml::isExistProperty(_path(fileName), exists) && exists.booleanValue();
    } catch (...) {
        handler().handleCurrentException();
        return false;
    }
}

bool JobDir::isExistDirProperty() const
{
    try {
        cmn::BOOLEAN exists;
        return !i_bDisposed && _prop().isExistProperty(exists) && exists.booleanValue();
    } catch (...) {
        handler().handleCurrentException();
        return false;
    }
}

bool JobDir::isExistEditParam() const
{
    return _isExistProperty(XmlEdit::getFileName());
}

bool JobDir::isExistVxlInfo() const
{
    return _isExistProperty(XmlVxl::getFileName());
}

bool JobDir::isExistSpoolInfo() const
{
    return _isExistProperty(XmlSpool::getFileName());
}

bool JobDir::isExistRipInfo() const
{
    cmn::BOOLEAN exists;
    return FileOperation::isExist(_path(XmlRip::getFileName()), exists, handler()) && exists.booleanValue();
}

bool JobDir::isExistInputFile() const
{
    cmn::BOOLEAN exists;
    return FileOperation::isExist(getInputFilePath(), exists, handler()) && exists.booleanValue();
}

bool JobDir::isExistTileInfo(int x, int y) const
{
    const QString name = XmlRip::getFileName(x, y);
    // A held tile counts as existing even if its file has not been written yet.
    if (i_infTile_m && i_infTile_m->contains(name))
        return true;
    cmn::BOOLEAN exists;
    return FileOperation::isExist(_path(name), exists, handler()) && exists.booleanValue();
}

bool JobDir::isCurrentCore()
{
    try {
        const std::shared_ptr<XmlSpool> spool = getSpoolInfo();
        // Compares the core recorded in the spool document with the current one. An unset record
        // counts as core 0, and a job without a spool document is not of the current core.
        return spool && spool->getSpooled().value_or(0) == AppStat::getInstance().getCore();
    } catch (...) {
        handler().handleCurrentException();
        return false;
    }
}

bool JobDir::isRegisteredModelDir() const
{
    try {
        AbModelControler* models = Controlers::getModelControler();
        if (!models)
            return false;
        const QString code = _prop().getString(L(PropJobDir::MODEL_CODE));
        const QString sub = _prop().getString(L(PropJobDir::MODEL_SUB_CODE));
        // One registered printer with the same code and subcode is enough, whatever its number.
        // The inner code is stored with the job but not compared.
        for (int n : models->getPrinterNoIterator()) {
            const std::shared_ptr<PrinterEnv> printer = models->getPrinter(n);
            if (printer && printer->getCode() == code && printer->getSubCode() == sub)
                return true;
        }
        return false;
    } catch (...) {
        handler().handleCurrentException();
        return false;
    }
}

bool JobDir::isRegisteredPrinterDir() const
{
    try {
        AbModelControler* models = Controlers::getModelControler();
        if (!models)
            return false;
        const std::shared_ptr<PrinterEnv> printer = models->getPrinter(getPrinterNo());
        // Here the job's own printer number must be registered and still have the job's model. If
        // number 2 now belongs to another model, a job made for the old number 2 is refused,
        // though isRegisteredModelDir() may still accept it.
        return printer && models->getPrinterNoIterator().contains(getPrinterNo())
            && printer->getCode() == _prop().getString(L(PropJobDir::MODEL_CODE))
            && printer->getSubCode() == _prop().getString(L(PropJobDir::MODEL_SUB_CODE));
    } catch (...) {
        handler().handleCurrentException();
        return false;
    }
}

// ----- removal -----

bool JobDir::removeRipInfo()
{
    // The held document goes first, so that a later getRipInfo() looks at the disk instead of
    // answering from the removed file.
    disposeRipInfo();
    const QString path = _path(XmlRip::getFileName());
    cmn::BOOLEAN exists;
    if (!FileOperation::isExist(path, exists, handler()))
        return false;
    // A file that was not there counts as removed; a failed look has already given false above.
    return !exists.booleanValue() || FileOperation::removePathsGcRetry(path, handler());
}

bool JobDir::_removeByPrefix(const QString& prefix)
{
    // The held tile documents are dropped whichever prefix is removed, so later calls go by what
    // is left on disk. Unsaved changes to them are lost.
    disposeAllTileInfo();
    const std::optional<QStringList> names =
        FileOperation::getFilteredList(i_sThisDir, cmn::PrefixFilenameFilter(prefix), IgnoreExceptionHandler::getInstance());
    if (names) {
        // The result of a single removal is not looked at, so one file that can't be removed
        // doesn't hold up the rest. True therefore means that the removal was tried, not that the
        // files are gone.
        for (const QString& name : *names)
            FileOperation::removePathsGcRetry(_path(name), IgnoreExceptionHandler::getInstance());
    }
    return true;
}

bool JobDir::removeTileFiles()
{
    return _removeByPrefix(XmlRip::getTilePrefix());
}

bool JobDir::removeTileInfoFiles()
{
    return _removeByPrefix(XmlRip::getTileInfoPrefix());
}

} // namespace rip
