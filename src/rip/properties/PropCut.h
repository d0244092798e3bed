#pragma once

#include "rip/properties/AbTextProperty.h"
#include "rip/properties/XmlDeviceRecords.h"

#include <QMap>

#include <optional>

namespace rip {

class IfAdjustStore;

// A cut set: one file of the cut store of a printer model ("<store>/<name>.properties") that
// says which spot colours of a job are cut and how. The outside engines read the file by the
// path the edit document gives them, so the keys and the entry text are their interface:
//
//   CutMode=0                     cut mode 0, 1 or 2 (the cut editor's choice; only read here)
//   ColorNameCutCount=2
//   ColorNameCut_0000=Red;1;CT1;-1;-1;-1.0
//                                 colour;cut choice (0 not cut);tool;speed;pressure;offset
//                                 (-1 / -1.0 where not set)
//
// Entries are kept in order of colour name (exact comparison); every change rewrites all of
// them from index 0. An entry without exactly six fields is ignored when read and dropped at the
// next write; a malformed number in a six-field entry makes the read throw std::invalid_argument.
// Changes stay in memory until the owner saves the set.
class PropCut final : public AbTextProperty, public IfXmlCutSet {
public:
    static constexpr const char* HEADER = "Cut setting";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* CUT_MODE = "CutMode";
    static constexpr const char* COLOR_NAME_CUT_COUNT = "ColorNameCutCount";
    static constexpr const char* COLOR_NAME_CUT = "ColorNameCut";
    static constexpr const char* FIELD_SEPARATOR = ";";
    static constexpr int FIELD_COUNT = 6;
    static constexpr qint32 NOT_SET = -1;

    // One colour's cut settings.
    struct Entry {
        qint32 cut = 0;          // 0: not cut; else the cut editor's choice
        QString tool;            // "CT1" ... "CT5", "PEN", "PIN", "HLF"
        qint32 speed = NOT_SET;
        qint32 pressure = NOT_SET;
        double offset = NOT_SET;
        bool operator==(const Entry&) const = default;
    };
    using Entries = QMap<QString, Entry>;

    // Loads the set's file (restoring it from its backup), or fills the defaults in memory when
    // there is none; a failed existence test leaves the set empty.
    PropCut(const IfAdjustStore& store, const QString& name);
    ~PropCut() override;

    // The entry of a colour, read from the keys at each call.
    std::optional<Entry> getColorNameCut(const QString& colorName) const;
    qint32 getCutMode() const;
    // Sets the cut mode; the entries are left as they are.
    void setCutMode(qint32 mode);
    qint32 getEntryCount() const;
    // True when the colour has an entry whose cut choice is not 0.
    bool isCutName(const QString& colorName) const override;
    // Puts (or replaces) the colour's entry and rewrites all entries.
    void setColorNameCut(const QString& colorName, const Entry& entry);
    // Drops the colour's entry and rewrites all entries.
    void deleteColorNameCut(const QString& colorName);

    // All entries, read from the keys.
    Entries getColorNameCuts() const;

    const IfAdjustStore* getAdjustControler() const { return i_ctlrAdj; }
    QString getName() const { return i_sCut; }

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _setDefaults() override;

private:
    PropCut(const PropCut&) = default;

    void _setColorNameCuts(const Entries& entries);

    const IfAdjustStore* i_ctlrAdj;
    QString i_sCut;
};

} // namespace rip
