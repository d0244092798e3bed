/*
 * Supplies what the base class leaves open for input profiles: the application's environment
 * document, the profile folder, the cache file name and the loader that reads a record by its
 * code. A lookup by name goes through the base's name map to a code and from there to the record,
 * so it finds nothing until init() has built that map. The default code is worked out anew at each
 * request.
 */
#include "rip/db/AbInputProfileControler.h"

#include "cmn/lang/INTEGER.h"
#include "rip/db/InputProfile.h"
#include "rip/db/ProfileDbError.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlTable.h"

namespace rip {

// The kind is kept by address here and its questions by address in the base, so it must be
// non-null and outlive the controller.
AbInputProfileControler::AbInputProfileControler(const Kind* kind) : AbProfileControler(&kind->questions), i_kind(kind)
{
}

AbInputProfileControler::~AbInputProfileControler() = default;

bool AbInputProfileControler::init()
{
    return _build([](qint32 code) -> std::shared_ptr<AbProfileRecord> { return InputProfile::load(code); });
}

std::shared_ptr<InputProfile> AbInputProfileControler::getProfileInfo(const std::optional<qint32>& code) const
{
    return _recordOf<InputProfile>(code);
}

std::shared_ptr<InputProfile> AbInputProfileControler::getProfileInfo(const QString& name) const
{
    return getProfileInfo(getProfileCode(name));
}

QList<std::shared_ptr<InputProfile>> AbInputProfileControler::getProfileIterator() const
{
    return _recordsOf<InputProfile>();
}

std::optional<qint32> AbInputProfileControler::getDefaultProfileCode(int printerNo) const
{
    AbModelControler* models = Controlers::getModelControler();
    // A name that is empty or not among the loaded profiles gives no code, so control falls
    // through to the database below.
    if (const std::shared_ptr<AbPropModel> model = models ? models->getModelProperty(printerNo) : nullptr)
        if (const std::optional<qint32> code = getProfileCode(((*model).*i_kind->modelDefaultName)()))
            return code;
    const XmlEnv* env = _env();
    if (!env)
        return std::nullopt;
    cmn::INTEGER code;
    try {
        const Questions& q = i_kind->questions;
        // The database's code is returned without being looked up among the loaded records, so
        // getProfileInfo() can still give null for it.
        ProfileDbError::check((ProfileDbAccess::getInstance().*q.getDefault)(*env, code), q.getDefaultName);
    } catch (...) {
        ProfileDbError::report();
        return std::nullopt;
    }
    const cmn::INTEGER::Box box = code.getInteger();
    return box ? std::optional<qint32>(*box) : std::nullopt;
}

const XmlEnv* AbInputProfileControler::_env() const
{
    return XmlEnv::getInstance();
}

QString AbInputProfileControler::_getCacheFileName() const
{
    return QString::fromLatin1(i_kind->questions.cacheName);
}

QString AbInputProfileControler::_getProfileDir(const XmlEnv& env) const
{
    return env.queryInputProfileDir();
}

} // namespace rip
