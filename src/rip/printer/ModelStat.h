#pragma once

#include "rip/printer/AbPrnStat.h"

namespace rip {

// The status record of one model class ("Stat" + model key): the record as AbPrnStat keeps it,
// for every model the system knows. Made through AbPrnStat::newInstance.
class ModelStat final : public AbPrnStat {
public:
    ModelStat(AbPrnStatControler& controler, const QString& modelKey);

    // Whether a model key has a record class.
    static bool isModelClass(const QString& modelKey);

    QString getModelKey() const { return i_sModelKey; }
    std::unique_ptr<AbPrnStat> clone() const override;

private:
    ModelStat(const ModelStat& other) = default;

    QString i_sModelKey;
};

} // namespace rip
