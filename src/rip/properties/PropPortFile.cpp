#include "rip/properties/PropPortFile.h"

#include "cmn/util/MessageFormat.h"
#include "cmn/lang/Installed.h"
#include "rip/properties/IfSettingsStores.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropHotFolder.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropPortFile::PropPortFile(const QString& folder)
    : AbPropOutPort(OutPortLiteral::PORT_FILE, L(MY_VERSION), false, false), i_sFile(L(DEFAULT_FILE_NAME))
{
    _initPort(folder);
}

std::unique_ptr<AbTextProperty> PropPortFile::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropPortFile(*this));
}

void PropPortFile::_setDefaults()
{
    AbPropOutPort::_setDefaults();
    _setBufferDefaults({1048576, 4096, 1048576, true, true});
    _setIfAbsent(HOT_OUT, false);
    _setIfAbsent(DIRECTORY, QString(QLatin1String("")));
    _setIfAbsent(AUTO_FILE_NAME, false);
    i_sFile = L(DEFAULT_FILE_NAME);
}

QString PropPortFile::_resolveVxlFileDir(QString& refusal) const
{
    if (!getBoolean(L(HOT_OUT)))
        return getString(L(DIRECTORY));
    const std::shared_ptr<IfSettingsStores> stores = cmn::Installed<IfSettingsStores>::get();
    const std::shared_ptr<PropHotFolder> folder = stores ? stores->getHotFolder(PropHotFolder::PORT_VXL) : nullptr;
    if (!folder) {
        refusal = MsgLocalizer::getInstance().getString(L(MSG_HOT_NONE));
        return QString();
    }
    const qint32 feeds = folder->queryPrinterNo();
    const std::optional<qint32> own = getPrinterNo();
    if (own && *own != feeds) {
        refusal = MsgLocalizer::getInstance().getFormatString(L(MSG_HOT_OTHER_PRINTER), feeds, *own);
        return QString();
    }
    return folder->queryHotFolderName();
}

bool PropPortFile::checkVxlFileOutput(QString& message) const
{
    QString refusal;
    if (!_resolveVxlFileDir(refusal).isNull())
        return true;
    message = refusal;
    return false;
}

QString PropPortFile::queryVxlFileDir() const
{
    QString refusal;
    const QString dir = _resolveVxlFileDir(refusal);
    if (dir.isNull() && !refusal.isNull())
        MsgIssue::warning(refusal);
    return dir;
}

QString PropPortFile::queryVxlFilePath() const
{
    const QString dir = queryVxlFileDir();
    if (dir.isNull())
        return QString();
    return cmn::MessageFormat::format(L(VXL_FILE_PATTERN), dir, L(FILE_SEPARATOR), i_sFile);
}

void PropPortFile::setVxlFileName(const QString& name)
{
    i_sFile = name;
}

} // namespace rip
