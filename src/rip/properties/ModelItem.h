#pragma once

#include "cmn/util/IndexedTextItems.h"

#include <QList>
#include <QString>

namespace rip {

// One printer model of the profile database's model list: the four-digit model code and the
// two-digit sub code (together they key the model sets and the adjustment-set stores and name
// their folders), the model's display name, its inner variants (text 0 the inner code, text 1
// the inner name) and whether it is hidden from the model choices.
class ModelItem {
public:
    static constexpr int IDX_INNER_CODE = 0;
    static constexpr int IDX_INNER_NAME = 1;

    ModelItem() = default;
    ModelItem(const QString& code, const QString& subCode, const QString& model);
    ModelItem(const QString& code, const QString& subCode, const QString& model,
              const QList<cmn::IndexedTextItems>& inners, bool hide);

    QString getCode() const { return i_sCode; }
    QString getSubCode() const { return i_sSubCode; }
    QString getModel() const { return i_sModel; }
    QList<cmn::IndexedTextItems> getInners() const { return i_itmInner_a; }
    bool isHide() const { return i_bHide; }

    void setCode(const QString& code) { i_sCode = code; }
    void setSubCode(const QString& subCode) { i_sSubCode = subCode; }
    void setModel(const QString& model) { i_sModel = model; }
    void setInners(const QList<cmn::IndexedTextItems>& inners) { i_itmInner_a = inners; }
    void setHide(bool hide) { i_bHide = hide; }

    // A copy with its own list of inner items.
    ModelItem clone() const { return *this; }
    // True for the same object, or when code, sub code, model name and inner items are equal;
    // the hidden flag is not compared (a hidden and a supported entry of one model are equal).
    bool equals(const ModelItem* other) const;

private:
    QString i_sCode;
    QString i_sSubCode;
    QString i_sModel;
    QList<cmn::IndexedTextItems> i_itmInner_a;
    bool i_bHide = false;
};

} // namespace rip
