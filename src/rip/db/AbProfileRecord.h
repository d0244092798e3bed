#pragma once

#include "cmn/util/IfTypecastGetter.h"
#include "rip/db/DbRecord.h"
#include "rip/properties/XmlObject.h"

#include <optional>

namespace rip {

// A profile of the profile database as the controllers keep it: its code and its database row,
// whose columns are read through the typed getters. DeviceProfile and InputProfile.
class AbProfileRecord : public XmlObject, public cmn::IfTypecastGetter {
public:
    ~AbProfileRecord() override = default;

    std::optional<qint32> getCode() const { return i_cdProf; }
    void setCode(const std::optional<qint32>& code) { i_cdProf = code; }
    const DbRecord& getRecord() const { return i_rcrdProf; }
    void setRecord(const DbRecord& record) { i_rcrdProf = record; }

    // The profile's name: its file name in the profile folder; none when the row has none.
    virtual QString getName() const = 0;

    bool getBoolean(const QString& column) const override { return i_rcrdProf.getBoolean(column); }
    QDateTime getDate(const QString& column) const override { return i_rcrdProf.getDate(column); }
    double getDouble(const QString& column) const override { return i_rcrdProf.getDouble(column); }
    float getFloat(const QString& column) const override { return i_rcrdProf.getFloat(column); }
    qint32 getInteger(const QString& column) const override { return i_rcrdProf.getInteger(column); }
    qint64 getLong(const QString& column) const override { return i_rcrdProf.getLong(column); }
    QString getString(const QString& column) const override { return i_rcrdProf.getString(column); }

protected:
    AbProfileRecord() = default;
    explicit AbProfileRecord(std::optional<qint32> code) : i_cdProf(code) {}
    AbProfileRecord(const AbProfileRecord&) = default;
    AbProfileRecord& operator=(const AbProfileRecord&) = default;

    std::optional<qint32> i_cdProf;
    DbRecord i_rcrdProf;
};

} // namespace rip
