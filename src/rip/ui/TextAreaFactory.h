#pragma once

#include "rip/ui/AbComponentFactory.h"

class QPlainTextEdit;

namespace rip {

// Text areas of a size in rows and columns (0 for the toolkit's default); with an observer the
// loss of focus is passed on.
class TextAreaFactory final : public AbComponentFactory, public FactorySingleton<TextAreaFactory>
{
public:
    QPlainTextEdit* create(const QString& name, int rows, int columns);
    QPlainTextEdit* create(const QString& name, IfComponentObserver* observer, int rows, int columns);
    QPlainTextEdit* create(const QString& name, IfComponentObserver* observer);
    QPlainTextEdit* create(const QString& name);

private:
    TextAreaFactory() = default;
    friend class FactorySingleton<TextAreaFactory>;
};

} // namespace rip
