#pragma once

#include "rip/properties/XmlInstalled.h"

#include <QString>

#include <memory>
#include <optional>

namespace rip {

class XmlPrint;

// What the job documents ask of the stores that lie above them: the input-profile database, the
// adjustment-set stores of a printer and the program's version settings. The documents know these only through this interface;
// the program (and the test main) installs the stores' answers at start-up
// (DocumentStores::install()). This base class is the answer of a run without stores, used until
// one is installed and after install(nullptr): no profile and no set exists, no code or name is
// known, no path is given, so a document answers only from what it holds.
class IfXmlStores
{
public:
    enum class Profile { RGB, CMYK };
    enum class Set { COLOR_ADJUST, SEPARATION_ADJUST, COLOR_REPLACE, SPECIAL_COLOR_ADJUST, CUT };

    virtual ~IfXmlStores() = default;

    // --- input profiles
    virtual std::optional<qint32> getProfileCode(Profile, const QString& /*name*/) const { return std::nullopt; }
    virtual QString getProfileName(Profile, const std::optional<qint32>& /*code*/) const { return QString(); }
    // Its file exists / it is installed.
    virtual bool isProfileExist(Profile, const QString& /*name*/) const { return false; }
    virtual bool isProfileInstalled(Profile, const QString& /*name*/) const { return false; }

    // --- adjustment sets of a printer's store
    // The set of that name exists for the print document's device profile (its special ink set,
    // its special colour set), as the store of the set's kind finds it; a cut set has no print
    // document (null).
    virtual bool isExistSet(Set, int /*printerNo*/, const XmlPrint* /*print*/, const QString& /*name*/) const
    {
        return false;
    }
    // The path of the set's file: under the device profile's folder (colour, separation and
    // replacement sets), the special ink set's (replacement) or special colour set's folder (code),
    // or the printer's (cut). Empty when the printer has no store.
    virtual QString getSetPath(Set, int /*printerNo*/, const QString& /*deviceProfileName*/, qint32 /*code*/,
                               const QString& /*name*/) const
    {
        return QString();
    }

    // --- the program's own settings
    // The product's full name and the application's version text, as a job label prints them.
    virtual QString getProductFullName() const { return QString(); }
    virtual QString getAppVersionString() const { return QString(); }

    // The installed one, or the answer of a run without stores (never null).
    static std::shared_ptr<const IfXmlStores> get() { return XmlInstalled<IfXmlStores>::get(); }
    // Installs the stores' answers; null goes back to the answer without stores. Answers the one
    // installed before.
    static std::shared_ptr<const IfXmlStores> install(std::shared_ptr<const IfXmlStores> stores)
    {
        return XmlInstalled<IfXmlStores>::install(std::move(stores));
    }
};

} // namespace rip
