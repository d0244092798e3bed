/*
 * Sets up the sound switch and the sound file paths, filling in only keys that are missing. The
 * constructor just works out the file path; PropSingleton then calls _initInstance() to start the
 * property initialisation.
 */
#include "rip/properties/PropSound.h"

#include "cmn/util/MessageFormat.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
}

PropSound::PropSound()
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = L(HEADER);
    // Without an environment the full path stays unset.
    if (const XmlEnv* env = XmlEnv::getInstance())
        i_sMyFullPath = cmn::MessageFormat::format(QStringLiteral("{0}{1}"), env->queryEnvDir_(), getFileName());
}

void PropSound::_initInstance()
{
    _initProperty();
}

bool PropSound::isNotify() const
{
    return getBoolean(L(NOTIFY));
}

void PropSound::_setDefaults()
{
    AbTextProperty::_setDefaults();
    QString media;
    if (XmlEnv* env = XmlEnv::getInstance()) media = env->getMediaDirectory_();
    if (!containsKey(L(NOTIFY))) set(L(NOTIFY), true);
    const std::pair<const char*, const char*> sounds[] = {
        {INFO, INFO_SOUND}, {ADVICE, ADVICE_SOUND}, {ERROR, ERROR_SOUND},
        {WARNING, WARNING_SOUND}, {DETECT, DETECT_SOUND}};
    // The format puts no separator between the media folder and the file name.
    for (const auto& [key, file] : sounds)
        if (!containsKey(L(key)))
            set(L(key), cmn::MessageFormat::format(QStringLiteral("{0}{1}"), media, L(file)));
}

} // namespace rip
