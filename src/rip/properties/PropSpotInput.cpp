/*
 * Stores spot colour names in a job folder's property file, one entry per index. The constructor
 * sets the path and then initialises, so the object is ready once built.
 */
#include "rip/properties/PropSpotInput.h"

#include "cmn/util/MessageFormat.h"

#include <QDir>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropSpotInput::PropSpotInput(const QString& jobFolder)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    // Needed before _initProperty(), which works on this file.
    i_sMyFullPath = _filePath(jobFolder, L(MY_FILE_NAME));
    _initProperty();
}

QString PropSpotInput::getSpotKey(qint32 index)
{
    // Index 12 gives "0012".
    return cmn::MessageFormat::format(L(KEY_SPOT_IDX), index);
}

QString PropSpotInput::getSpot(qint32 index) const
{
    return getString(getSpotKey(index));
}

void PropSpotInput::setSpot(qint32 index, const QString& name)
{
    set(getSpotKey(index), name);
}

qint32 PropSpotInput::getSpotCount() const
{
    return qint32(_size());
}

} // namespace rip
