#pragma once

#include "rip/properties/AbTextProperty.h"

namespace rip {

// "SpotInput.properties" of a job folder: the names of the spot colours of the job's input, by
// spot index (from 1; 0 means no spot colour). The raster-preview inspection fills it; the
// page pixel files refer to the indices. A missing file is written at once, empty.
class PropSpotInput final : public AbTextProperty {
public:
    static constexpr const char* MY_FILE_NAME = "SpotInput.properties";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Spot input color";
    // The key of a spot index: at least four digits, zero-padded ("0001").
    static constexpr const char* KEY_SPOT_IDX = "{0,number,####0000}";

    explicit PropSpotInput(const QString& jobFolder);

    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }
    static QString getSpotKey(qint32 index);

    // The name stored under the index; a null text when there is none.
    QString getSpot(qint32 index) const;
    void setSpot(qint32 index, const QString& name);
    // The number of entries of the table, the version entry included.
    qint32 getSpotCount() const;
};

} // namespace rip
