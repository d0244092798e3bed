#pragma once

#include "cmn/util/IndexedTextItems.h"

#include <QList>
#include <QString>

namespace rip {

class XmlEnv;

// What the model controller reaches of the profile database above it: the printer models the
// database lists and the inner variants of each. The database's answers are installed at
// start-up as cmn::Installed<IfModelList> (StoreServices::install()); without them the list
// cannot be read.
class IfModelList
{
public:
    // One model of the list.
    struct Model
    {
        QString code;
        QString subCode;
        QString name;
    };

    virtual ~IfModelList() = default;

    // The models in the database's order; false when the database could not be read.
    virtual bool enumModels(const XmlEnv& env, QList<Model>& models) = 0;
    // The inner variants of a model (text ModelItem::IDX_INNER_CODE the inner code,
    // ModelItem::IDX_INNER_NAME the inner name); false when the database could not be read.
    virtual bool enumInners(const XmlEnv& env, const QString& code, const QString& subCode,
                            QList<cmn::IndexedTextItems>& inners) = 0;
};

} // namespace rip
