#pragma once

#include "rip/localize/AbStrLocalizer.h"

#include <optional>

namespace rip {

// Mnemonics by action key: one character, or its code as two or four hexadecimal digits.
class MnemonicLocalizer final : public AbStrLocalizer
{
public:
    static constexpr const char* MY_NAME = "Mnemonic";

    static MnemonicLocalizer& getInstance();
    static void disposeInstance();

    // The mnemonic of the key: none for an empty text; the code of a one-character text; the
    // value of a two- or four-digit hexadecimal text (a text that is not hexadecimal is
    // reported to SimpleExceptionHandler and gives none); none for any other length.
    std::optional<qint32> getMnemonic(const QString& key) const;

private:
    MnemonicLocalizer();
};

} // namespace rip
