#pragma once

#include "rip/db/AbProfileRecord.h"

#include <memory>
#include <optional>

namespace rip {

template <class T> class XmlTable;

// One CMYK or RGB input profile of the profile database: its code and its row, whose
// "InputProfileName" is also the file name in the input profile folder.
class InputProfile final : public AbProfileRecord {
public:
    // An empty record, filled through the setters (the cache decoder).
    InputProfile() = default;
    // Loads the row with the application's environment document. A database failure shows
    // "EJ0_PRF000_NATIVE", requests the abnormal end and throws ProfileLoadException.
    explicit InputProfile(std::optional<qint32> code);
    // The same, or null when the database failed.
    static std::shared_ptr<InputProfile> load(std::optional<qint32> code);

    // The string column "InputProfileName".
    QString getName() const override;

    // True for the same object; false for none; otherwise equal code and row.
    bool equals(const InputProfile* other) const;

    const XmlClass& xmlClass() const override;
    static const XmlTable<InputProfile>& xmlTable();
};

} // namespace rip
