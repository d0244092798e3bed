#include "rip/dir/JobDir.h"

#include "cmn/lang/BOOLEAN.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/SpoolLiteral.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/PropJobDir.h"
#include "rip/properties/XmlEdit.h"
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

} // namespace rip
