#pragma once

#include "cmn/widgets/NumberFormat.h"

#include "cmn/widgets/TextField.h"

#include <QFont>

#include <optional>

namespace cmn {

// A text field that holds a number as its value and shows it in its number format. Typed text
// becomes the value when it is committed (Enter or loss of focus, or commitEdit()): text that
// does not parse, or a number outside the bounds, is not taken and the field shows its last
// value again. The value may be empty (an empty field).
class FormattedTextField : public TextField
{
public:
    explicit FormattedTextField(QWidget* parent = nullptr);

    std::optional<double> getValue() const { return i_dValue; }
    // Takes the value as it is (no bounds check) and shows it.
    void setValue(std::optional<double> value);
    // Takes the text being edited as the value; false (and the last value shown again) when it
    // does not parse or lies outside the bounds. Unedited text leaves the value as it is.
    bool commitEdit();

    NumberFormat& getFormat() { return i_fmtDecimal; }
    const NumberFormat& getFormat() const { return i_fmtDecimal; }
    std::optional<double> getFormatMinimum() const { return i_dMinimum; }
    std::optional<double> getFormatMaximum() const { return i_dMaximum; }
    void setFormatMinimum(std::optional<double> bound) { i_dMinimum = bound; }
    void setFormatMaximum(std::optional<double> bound) { i_dMaximum = bound; }

    // The parsed value of a text, when it parses and lies inside the bounds.
    std::optional<double> stringToValue(const QString& text) const;
    QString valueToString(std::optional<double> value) const;

    // The font of every formatted field made from now on (the "FormattedTextField.font" of
    // the GUI settings); none keeps the toolkit's text-field font.
    static void setDefaultFont(const QFont& font);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Shows the value again in the current format (after a change of the format).
    void _refreshText();

private:
    NumberFormat i_fmtDecimal;
    std::optional<double> i_dValue;
    std::optional<double> i_dMinimum;
    std::optional<double> i_dMaximum;
};

} // namespace cmn
