#pragma once

#include "rip/properties/AbTextProperty.h"

#include <QMap>
#include <QString>

namespace rip {

class AbAdjustControler;

// One cut set of a printer model's cut store: the colour names a job may use, each with the cut
// choice, tool, speed, pressure and offset the cut editor gave it, and the cut mode. A set that
// was never saved has no file and reads as empty.
//
// Entries are the keys "ColorNameCut_0000" ... of "ColorNameCutCount", each six fields joined by
// ";": colour name, cut choice (0 not cut), tool, speed, pressure (-1 not set), offset (-1.0).
class PropCut final : public AbTextProperty {
public:
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Cut setting";
    static constexpr const char* CUT_MODE = "CutMode";
    static constexpr const char* COLOR_NAME_CUT_COUNT = "ColorNameCutCount";
    static constexpr const char* COLOR_NAME_CUT = "ColorNameCut";
    static constexpr const char* INDEXED_KEY = "{0}_{1,number,####0000}";
    static constexpr const char* FIELD_SEPARATOR = ";";
    static constexpr int FIELD_COUNT = 6;

    // The set of that name in the store: its file is loaded when it exists (or was restored from
    // its backup), otherwise the defaults stay in memory; a failed existence check leaves it empty.
    PropCut(const AbAdjustControler& store, const QString& name);

    qint32 getCutMode() const;
    qint32 getEntryCount() const;
    // True when the colour has an entry whose cut choice is not 0. A malformed number inside an
    // entry throws cmn::AbnormalReturnException.
    bool isCutName(const QString& colorName) const;

protected:
    void _setDefaults() override;

private:
    // Colour name to cut choice, read from the entries; entries without six fields are skipped,
    // a later entry of a name replaces an earlier one.
    QMap<QString, qint32> _getCutChoices() const;

    const AbAdjustControler* i_ctlrAdj;
    QString i_sCut;
};

} // namespace rip
