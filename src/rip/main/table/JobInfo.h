#pragma once

#include "cmn/util/IfTypecastGetter.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QVariant>

namespace rip {

// One row of a job table: the column values by column key, and the job it stands for: its
// folder name (the job's key in its method's store and the row's identity), its printer and
// its method. The values are guarded by the row's own lock; the identity fields are plain.
class JobInfo final : public cmn::IfTypecastGetter
{
public:
    // The column keys (each also the key of the column title in the literal bundle).
    static constexpr const char* PRINTER = "a102";
    static constexpr const char* GROUP = "c415";
    static constexpr const char* FILE = "c402";
    static constexpr const char* FORMAT = "c403";
    static constexpr const char* THUMB = "c404";
    static constexpr const char* STAT = "c830";
    static constexpr const char* FILESIZE = "u030";
    static constexpr const char* RIPDATA = "c413";
    static constexpr const char* DATE = "c829";
    static constexpr const char* CYCLE = "c407";
    static constexpr const char* METHOD = "c205";

    JobInfo(const QString& subDir, int printerNo, int method);
    JobInfo(const JobInfo& other);
    JobInfo& operator=(const JobInfo&) = delete;

    QString getSubDir() const { return i_sSubDir; }
    int getPrinterNo() const { return i_nmPrn; }
    void setPrinterNo(int printerNo) { i_nmPrn = printerNo; }
    int getMethod() const { return i_idxMethod; }

    // The value under the key; an invalid QVariant when there is none.
    QVariant get(const QString& key) const;
    // An invalid value removes the key.
    void put(const QString& key, const QVariant& value);
    bool containsKey(const QString& key) const;

    // The text, or "" when the key has no value.
    QString getString(const QString& key) const override;
    // The value or a null date / image.
    QDateTime getDate(const QString& key) const override;
    QImage getImage(const QString& key) const;
    // A missing value or a value of another kind throws cmn::TypecastException.
    qint32 getInteger(const QString& key) const override;
    qint64 getLong(const QString& key) const override;
    double getDouble(const QString& key) const override;
    float getFloat(const QString& key) const override;
    bool getBoolean(const QString& key) const override;

private:
    QVariant _number(const QString& key, int typeId) const;

    const QString i_sSubDir;
    int i_nmPrn;
    const int i_idxMethod;
    mutable QMutex i_lock;
    QHash<QString, QVariant> i_val_m;
};

} // namespace rip
