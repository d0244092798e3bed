/*
 * Keeps a number and its shown text in step: setValue() formats the number, commitEdit() parses
 * the text and ends in setValue() or in the old text. The default font is shared under a mutex and
 * read only in the constructor, so existing fields keep theirs.
 */
#include "cmn/widgets/FormattedTextField.h"

#include <QKeyEvent>
#include <QMutex>

namespace cmn {

namespace {
QMutex c_lock;
std::optional<QFont> c_fntDefault;
} // namespace

void FormattedTextField::setDefaultFont(const QFont& font)
{
    QMutexLocker guard(&c_lock);
    c_fntDefault = font;
}

FormattedTextField::FormattedTextField(QWidget* parent)
    : TextField(parent)
{
    QMutexLocker guard(&c_lock);
    if (c_fntDefault)
        setFont(*c_fntDefault);
}

void FormattedTextField::setValue(std::optional<double> value)
{
    i_dValue = value;
    setText(valueToString(value));
}

std::optional<double> FormattedTextField::stringToValue(const QString& text) const
{
    const std::optional<double> value = i_fmtDecimal.parse(text);
    if (!value)
        return std::nullopt;
    // Both bounds are inclusive and an unset one is not checked: with 0 and 10, 10 is taken and
    // 10.5 is not.
    if ((i_dMinimum && *value < *i_dMinimum) || (i_dMaximum && *value > *i_dMaximum))
        return std::nullopt;
    return value;
}

QString FormattedTextField::valueToString(std::optional<double> value) const
{
    return value ? i_fmtDecimal.format(*value) : QString();
}

// With a two-decimal format, 1.2345 shows as 1.23 and stays 1.2345 when the focus merely passes
// through.
bool FormattedTextField::commitEdit()
{
    // Unedited text is the value as shown: taking it would round the value to the format.
    if (text() == valueToString(i_dValue))
        return true;
    const std::optional<double> value = stringToValue(text());
    if (!value) {
        setText(valueToString(i_dValue));
        return false;
    }
    setValue(value);
    return true;
}

void FormattedTextField::_refreshText()
{
    setText(valueToString(i_dValue));
}

void FormattedTextField::focusOutEvent(QFocusEvent* event)
{
    // The result can be ignored, as refused text has already been replaced.
    commitEdit();
    TextField::focusOutEvent(event);
}

void FormattedTextField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        commitEdit();
    TextField::keyPressEvent(event);
}

} // namespace cmn
