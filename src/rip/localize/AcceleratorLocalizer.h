#pragma once

#include "rip/localize/AbStrLocalizer.h"

#include <QKeySequence>

#include <optional>

namespace rip {

// Accelerator key strokes by action key ("Ctrl+S", "F5", "Shift+Del").
class AcceleratorLocalizer final : public AbStrLocalizer
{
public:
    static constexpr const char* MY_NAME = "Accelerator";

    static AcceleratorLocalizer& getInstance();
    static void disposeInstance();

    // The key stroke of the key's text, or none when the text is not one key stroke. Both
    // the toolkit's form ("Ctrl+Shift+O") and the blank-separated form ("ctrl shift O") are
    // read.
    std::optional<QKeySequence> getKeyStroke(const QString& key) const;

private:
    AcceleratorLocalizer();
};

} // namespace rip
