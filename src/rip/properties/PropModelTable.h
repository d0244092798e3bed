#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace rip {

// The compiled defaults of the printer models (PrinterModels), one column per model. Every key
// is one line in the form "value: models; value: models; value: *", "*" standing for all models
// not named before and "absent" for a key the model does not set.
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

    // The model keys that the lines name, each once: all of them printer models
    // (PrinterModels), else a line names a model the program does not carry.
    static QStringList getNamedModelKeys();
    // The defaults of one model, in table order; empty for a key of no printer model.
    static QList<Default> getDefaults(const QString& modelKey);
};

} // namespace rip
