#include "rip/dir/JobDir.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/SpoolLiteral.h"
#include "rip/properties/AccessXml.h"
#include "rip/io/FileOperation.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/PropSpotInput.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"

#include <QDir>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

JobDir::JobDir(const QString& path, int method)
    : i_sThisDir(path), i_idxMethod(method), i_propDir(std::make_unique<PropJobDir>(path))
{
}

JobDir::~JobDir() = default;

QString JobDir::_path(const QString& fileName) const
{
    return cmn::MessageFormat::format(QStringLiteral("{0}{1}{2}"), i_sThisDir, QString(QDir::separator()), fileName);
}

int JobDir::getPrinterNo() const
{
    return i_propDir->getInteger(L(PropJobDir::PRINTER_NO));
}

QString JobDir::getInputFileName()
{
    try {
        const QString file = i_propDir->getString(L(PropJobDir::INPUT_FILE));
        if (i_idxMethod == MethodLiteral::IDX_VXL) return file;
        if (!isExistSpoolInfo()) return QString(QLatin1String(""));
        const std::shared_ptr<XmlSpool> spool = getSpoolInfo();
        if (!spool) return QString(QLatin1String(""));
        const QString title = spool->getTitle();
        if (spool->queryFormat() == SpoolLiteral::FORM_PS && !title.isEmpty()) return title;
        return file;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return QString(QLatin1String(""));
    }
}

bool JobDir::isExistSpoolInfo() const
{
    cmn::BOOLEAN exists;
    return AccessXml::isExistProperty(_path(XmlSpool::getFileName()), exists) && exists.booleanValue();
}

std::shared_ptr<XmlSpool> JobDir::getSpoolInfo()
{
    if (!i_infSpool) i_infSpool = std::dynamic_pointer_cast<XmlSpool>(AccessXml::loadProperty(_path(XmlSpool::getFileName())));
    return i_infSpool;
}

std::shared_ptr<XmlEdit> JobDir::getEditParam()
{
    if (!i_prmEdit)
        i_prmEdit =
            std::dynamic_pointer_cast<XmlEdit>(AccessXml::loadProperty(_path(XmlEdit::getFileName()), getPrinterNo()));
    return i_prmEdit;
}

bool JobDir::saveEditParam(std::shared_ptr<XmlEdit> doc)
{
    i_prmEdit = std::move(doc);
    return saveEditParam();
}

bool JobDir::saveEditParam()
{
    return i_prmEdit && i_prmEdit->saveProperty(_path(XmlEdit::getFileName()));
}

QString JobDir::getSubDir() const
{
    return i_sThisDir.mid(i_sThisDir.lastIndexOf(QDir::separator()) + 1);
}

QString JobDir::getWrkDir() const
{
    return _path(L(WRK_DIR));
}

std::shared_ptr<XmlRip> JobDir::getRipInfo()
{
    if (!i_infRip) i_infRip = std::dynamic_pointer_cast<XmlRip>(AccessXml::loadProperty(_path(XmlRip::getFileName())));
    return i_infRip;
}

std::shared_ptr<PropSpotInput> JobDir::getSpotInfo()
{
    if (!i_propSpot) i_propSpot = std::make_shared<PropSpotInput>(i_sThisDir);
    return i_propSpot;
}

std::shared_ptr<XmlRip> JobDir::createTileInfo(int x, int y)
{
    auto tile = std::dynamic_pointer_cast<XmlRip>(AccessXml::newProperty(L("XmlRip")));
    if (!tile) return nullptr;
    tile->setTileNumber(std::make_shared<QPoint>(x, y));
    if (!i_infTile_m) i_infTile_m.emplace();
    i_infTile_m->insert(XmlRip::getFileName(x, y), tile);
    return tile;
}

std::shared_ptr<XmlRip> JobDir::getTileInfo(int x, int y)
{
    const QString name = XmlRip::getFileName(x, y);
    if (!i_infTile_m) i_infTile_m.emplace();
    if (const auto it = i_infTile_m->constFind(name); it != i_infTile_m->cend()) return it.value();
    cmn::BOOLEAN exists;
    if (!FileOperation::isExist(_path(name), exists, SimpleExceptionHandler::getInstance())) return nullptr;
    if (!exists.booleanValue()) return createTileInfo(x, y);
    auto tile = std::dynamic_pointer_cast<XmlRip>(AccessXml::loadProperty(_path(name)));
    if (tile) i_infTile_m->insert(name, tile);
    return tile;
}

} // namespace rip
