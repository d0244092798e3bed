#pragma once

#include <QList>
#include <QString>

namespace rip {

// The compiled defaults of the printer models, one column per model class. Every key is one
// line in the form "value: models; value: models; value: *", "*" standing for all models not
// named before and "absent" for a key the model does not set.
class PropModelTable final {
public:
    PropModelTable() = delete;

    enum class Kind {
        Bool,
        Int,
        Double,
        Text,
        IntList,   // integers joined with ","
        Rows,      // rows of integers joined with ",", the rows joined with "/"
    };

    // One default of one model.
    struct Default {
        QString key;
        Kind kind;
        QString value;
    };

    // A model class: the model key (code and sub code) and whether the model is roll-fed.
    struct ModelClass {
        const char* key;
        bool vertical;
    };

    // Every model class, in model-key order.
    static const QList<ModelClass>& getModelClasses();
    // The class of a model key; null for a key without a class.
    static const ModelClass* findModelClass(const QString& modelKey);
    // The defaults of one model, in table order; empty for a key without a class.
    static QList<Default> getDefaults(const QString& modelKey);
};

} // namespace rip
