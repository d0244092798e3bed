#pragma once

#include <QString>

namespace rip {

// One printer model of the profile database's model list: the four-digit model code and the
// two-digit sub code (together they key the model sets and the adjustment-set stores and name
// their folders) and the model's display name.
class ModelItem {
public:
    ModelItem() = default;
    ModelItem(const QString& code, const QString& subCode, const QString& model);

    QString getCode() const { return i_sCode; }
    QString getSubCode() const { return i_sSubCode; }
    QString getModel() const { return i_sModel; }

private:
    QString i_sCode;
    QString i_sSubCode;
    QString i_sModel;
};

} // namespace rip
