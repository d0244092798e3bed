#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/PropSingleton.h"

#include <set>

namespace rip {

// "CutObject.properties" in the Env folder: the spot-colour names that are always cut lines,
// edited in the option dialog. One object per program run; a missing file is created with the
// defaults at once, which name no colour (CutColorNameCount=0): until names are entered in the
// option dialog, a spot colour is a cut line only where a job's cut set marks it as cut. A list
// of two names reads
//
//   CutColorNameCount=2
//   CutColorName_0000=CutContour
//   CutColorName_0001=Thru-cut
class PropCutObject final : public AbTextProperty {
public:
    static constexpr const char* MY_FILE_NAME = "CutObject.properties";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Cut object setting";
    static constexpr const char* CUT_COLOR_NAME_COUNT = "CutColorNameCount";
    static constexpr const char* CUT_COLOR_NAME = "CutColorName";

    using Names = std::set<QString>;

    static PropCutObject& getInstance() { return PropSingleton<PropCutObject>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropCutObject>::disposeInstance(); }

    // The names, read from the keys at each call (a name listed twice counts once).
    Names getCutColorName() const;
    // Writes the names as entries in their order; the caller saves the file.
    void setCutColorName(const Names& names);

protected:
    void _setDefaults() override;

private:
    PropCutObject();
    void _initInstance();

    friend class PropSingleton<PropCutObject>;
};

} // namespace rip
