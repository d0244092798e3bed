#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropSingleton.h"

#include <QString>

#include <set>

namespace rip {

// "CutObject.properties" in the Env folder: the spot-colour names that are always cut lines,
// as the entries "CutColorName_0000" ... of "CutColorNameCount". One list per program run;
// a missing file is written with no names.
class PropCutObject final : public AbTextProperty {
public:
    using Names = std::set<QString>;

    static constexpr const char* MY_FILE_NAME = "CutObject.properties";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Cut object setting";
    static constexpr const char* CUT_COLOR_NAME_COUNT = "CutColorNameCount";
    static constexpr const char* CUT_COLOR_NAME = "CutColorName";
    static constexpr const char* INDEXED_KEY = "{0}_{1,number,####0000}";

    static PropCutObject& getInstance() { return PropSingleton<PropCutObject>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropCutObject>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

    // A new ordered set of the names, read from the entries at each call.
    Names getCutColorName() const;
    // Writes the names as entries (in the set's order) and drops stale entries; not saved.
    void setCutColorName(const Names& names);

protected:
    void _setDefaults() override;

private:
    PropCutObject();
    void _initInstance();
    QString _key(qint32 index) const;

    friend class PropSingleton<PropCutObject>;
};

} // namespace rip
