/*
 * A spin box whose value lives in a small locked model, with the line edit as its display. Typed
 * text, steps and setValue() meet in _setModelValue(); a real change runs fireStateChanged(),
 * which applies the limits, shows the value and calls the listeners. Applying a limit sets the
 * model again and so re-enters the same path, which ends once no correction is left. The model
 * holds the full number and the text shows it rounded to the decimals, so text is taken back only
 * when it differs from what the value would show.
 */
#include "cmn/widgets/NumberSpinner.h"

#include "cmn/math/SizeCalc.h"
#include "cmn/widgets/GuiUtil.h"
#include "cmn/widgets/WheelOnFocus.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QTimer>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace cmn {

namespace {

constexpr double SMALLEST = std::numeric_limits<double>::denorm_min();
constexpr double LARGEST = std::numeric_limits<double>::max();

// 10^(n-1) for a limit whose integer part has n decimal digits (0 counts one digit).
double stepCap(const std::optional<double>& limit)
{
    if (!limit)
        return 0.0;
    const double whole = std::trunc(std::fabs(*limit));
    // Casting a double of 2^63 or more to qint64 is undefined, so such a limit is held at the
    // largest qint64.
    const qint64 integer = whole >= 9.2233720368547758e18 ? std::numeric_limits<qint64>::max()
                                                          : static_cast<qint64>(whole);
    // A limit of 250 has three digits and gives 100; 0.5 truncates to 0, counts one digit and
    // gives 1.
    const int digits = QString::number(integer).size();
    return std::pow(10.0, digits - 1);
}

bool sameNumber(const QVariant& a, const QVariant& b)
{
    if (a.isValid() != b.isValid())
        return false;
    if (!a.isValid())
        return true;
    // The type counts too: an int 5 replacing a double 5.0 is a change and is reported.
    return a.typeId() == b.typeId() && a.toDouble() == b.toDouble();
}

} // namespace

NumberSpinner::IgnoreSpinnerNumberModel::IgnoreSpinnerNumberModel(const QVariant& value, double stepSize)
    : i_oValue(value)
    , i_dStepSize(stepSize)
{
}

QVariant NumberSpinner::IgnoreSpinnerNumberModel::getValue() const
{
    QMutexLocker guard(&i_lock);
    return i_oValue;
}

bool NumberSpinner::IgnoreSpinnerNumberModel::setValue(const QVariant& value)
{
    QMutexLocker guard(&i_lock);
    if (sameNumber(i_oValue, value))
        return false;
    i_oValue = value;
    return true;
}

double NumberSpinner::IgnoreSpinnerNumberModel::getStepSize() const
{
    QMutexLocker guard(&i_lock);
    return i_dStepSize;
}

void NumberSpinner::IgnoreSpinnerNumberModel::setStepSize(const QVariant& stepSize)
{
    if (!stepSize.isValid() || stepSize.isNull())
        throw std::invalid_argument(NULL_STEP_SIZE);
    QMutexLocker guard(&i_lock);
    i_dStepSize = stepSize.toDouble();
}

NumberSpinner::NumberSpinner(QWidget* parent)
    : NumberSpinner(0, 0, parent)
{
}

NumberSpinner::NumberSpinner(int decimals, QWidget* parent)
    : NumberSpinner(decimals, 0, parent)
{
}

NumberSpinner::NumberSpinner(int decimals, int columns, QWidget* parent)
    : PassesToolTip<QAbstractSpinBox>(parent)
    , i_dAdjustValue(SMALLEST)
    , i_mdlNumber(QVariant(0.0), 1.0)
    , i_fmtEditor(0, 0, true)
{
    setColumns(columns);
    setDecimal(decimals);
    setAlignment(Qt::AlignRight);
    lineEdit()->setFont(font());
    lineEdit()->installEventFilter(this);
    GuiUtil::shareName(this, lineEdit());
    WheelOnFocus::apply(this);
    // A short row may narrow the spinner below its columns, down to the value it shows; the
    // least width follows that value.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { updateGeometry(); });
    _showValue();
}

QVariant NumberSpinner::getNumber() const
{
    return i_mdlNumber.getValue();
}

void NumberSpinner::setValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return;
    _setModelValue(value);
    // An equal value causes no change report, so an emptied field has to be filled again here.
    if (lineEdit()->text().isEmpty())
        _showValue();
}

void NumberSpinner::_setModelValue(const QVariant& value)
{
    if (i_mdlNumber.setValue(value))
        fireStateChanged();
}

void NumberSpinner::fireStateChanged()
{
    // With a maximum of 10, setting 12 corrects the model to 10 in a nested call: listeners hear
    // of the correction first and then of the outer change, and getNumber() gives 10 both times.
    _checkLimit();
    _showValue();
    i_lsnrThis_l.dispatch(ComponentEvent(ComponentEvent::StateChanged, this));
}

// i_dAdjustValue is the value the last check left. With a minimum of 0.25, one decimal and a step
// of 1, a value of 0 becomes 0.25; the next step down to -0.75 finds that the value was left on
// the minimum and gives 0.3, the rounded minimum.
void NumberSpinner::_checkLimit()
{
    const double value = getNumber().toDouble();
    if (i_dMinimum) {
        const double minimum = *i_dMinimum;
        const double shown = SizeCalc::roundDecimal(minimum, i_iDcmls);
        // Left on the minimum by the last check: a further step down lands on the minimum as
        // the field shows it.
        if (minimum == i_dAdjustValue) {
            if (value < shown)
                _setModelValue(shown);
        } else if (value < minimum) {
            _setModelValue(minimum);
        }
    }
    // When the minimum is not below the maximum, just the minimum is applied.
    if (i_dMaximum && (!i_dMinimum || *i_dMinimum < *i_dMaximum)) {
        const double maximum = *i_dMaximum;
        const double shown = SizeCalc::roundDecimal(maximum, i_iDcmls);
        // Read again, because the minimum may have just changed the value.
        const double now = getNumber().toDouble();
        if (maximum == i_dAdjustValue) {
            if (now > shown)
                _setModelValue(shown);
        } else if (now > maximum) {
            _setModelValue(maximum);
        }
    }
    i_dAdjustValue = getNumber().toDouble();
}

void NumberSpinner::setDecimal(int decimals)
{
    i_iDcmls = decimals;
    i_fmtEditor.setFractionDigits(decimals);
    // The step must be able to move the last shown digit: two decimals raise a step of 0.001 to
    // 0.01, while a larger step stays.
    const double least = std::pow(10.0, -decimals);
    if (getStepSize() < least)
        _setStepSize(least);
    _showValue();
}

double NumberSpinner::getMinimum() const
{
    // Without a minimum this returns a constant that _checkLimit() does not enforce.
    return i_dMinimum.value_or(SMALLEST);
}

double NumberSpinner::getMaximum() const
{
    return i_dMaximum.value_or(LARGEST);
}

void NumberSpinner::setMinimum(double minimum)
{
    i_dMinimum = minimum;
    _capStepSize();
    _checkLimit();
    updateGeometry();
}

void NumberSpinner::setMaximum(double maximum)
{
    i_dMaximum = maximum;
    _capStepSize();
    _checkLimit();
    updateGeometry();
}

void NumberSpinner::_capStepSize()
{
    // The limit with more digits decides: -5 gives 1 and 250 gives 100, so a step of 500 drops to
    // 100. The step is never raised here.
    const double cap = std::max(stepCap(i_dMinimum), stepCap(i_dMaximum));
    if (getStepSize() > cap)
        _setStepSize(cap);
}

double NumberSpinner::getStepSize() const
{
    return i_mdlNumber.getStepSize();
}

void NumberSpinner::setStepSize(double stepSize)
{
    _setStepSize(stepSize);
}

void NumberSpinner::_setStepSize(double stepSize)
{
    i_mdlNumber.setStepSize(stepSize);
}

void NumberSpinner::setColumns(int columns)
{
    i_iColumns = columns;
    updateGeometry();
}

QLineEdit* NumberSpinner::getTextField() const
{
    return lineEdit();
}

std::optional<double> NumberSpinner::parseText(const QString& text) const
{
    return i_fmtEditor.parse(text);
}

QString NumberSpinner::formatValue(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return QString();
    return i_fmtEditor.format(value.toDouble());
}

void NumberSpinner::_showValue()
{
    const QString text = formatValue(getNumber());
    // setText() moves the cursor and drops the undo history, so equal text is left alone.
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

bool NumberSpinner::commitEdit()
{
    // Unedited text is the value as shown: taking it would round the value to the decimals.
    if (lineEdit()->text() == formatValue(getNumber()))
        return true;
    const std::optional<double> value = parseText(lineEdit()->text());
    if (!value) {
        _showValue();
        return false;
    }
    _setModelValue(*value);
    // Typing 5.0 for a value of 5 changes nothing in the model, so the text is brought back to its
    // format here.
    _showValue();
    return true;
}

void NumberSpinner::stepBy(int steps)
{
    commitEdit();
    // Steps from the full value in the model, not from the rounded text.
    _setModelValue(getNumber().toDouble() + steps * getStepSize());
    _showValue();
}

QAbstractSpinBox::StepEnabled NumberSpinner::stepEnabled() const
{
    if (!isEnabled() || isReadOnly())
        return StepNone;
    // The limits are not consulted: a step past one is corrected by _checkLimit().
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State NumberSpinner::validate(QString& input, int&) const
{
    // Any text may be typed; what does not parse is refused when it is committed.
    return parseText(input) ? QValidator::Acceptable : QValidator::Intermediate;
}

void NumberSpinner::fixup(QString&) const
{
}


bool NumberSpinner::eventFilter(QObject* watched, QEvent* event)
{
    // A press on a field without focus is noted so that focusInEvent() can tell a click from the
    // keyboard.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress && !lineEdit()->hasFocus())
        i_bMousePressed = true;
    return QAbstractSpinBox::eventFilter(watched, event);
}

void NumberSpinner::focusInEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusInEvent(event);
    if (i_bMousePressed || event->reason() == Qt::MouseFocusReason) {
        // The caret stays where the operator clicked.
        i_bMousePressed = false;
        lineEdit()->deselect();
        return;
    }
    // Selecting waits until the focus event is finished; with this as the context, nothing runs if
    // the spinner is gone by then.
    QTimer::singleShot(1, this, [this] { lineEdit()->selectAll(); });
}

void NumberSpinner::focusOutEvent(QFocusEvent* event)
{
    if (!lineEdit()->text().isEmpty())
        commitEdit();
    // An emptied field stays empty: the value is kept and nothing is reported.
    QAbstractSpinBox::focusOutEvent(event);
}

void NumberSpinner::keyPressEvent(QKeyEvent* event)
{
    // On an empty field this brings the value back, unlike leaving the field.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        commitEdit();
    QAbstractSpinBox::keyPressEvent(event);
}

QSize NumberSpinner::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(font());
    // Without a column count the width is that of six letters m.
    const int columns = i_iColumns > 0 ? i_iColumns : 6;
    const int width = columns * fm.horizontalAdvance(QLatin1Char('m')) + 4;
    const int height = lineEdit()->sizeHint().height();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(width, height), this).expandedTo(minimumSizeHint());
}

QSize NumberSpinner::minimumSizeHint() const
{
    // Never narrower than the value it shows, nor than the widest value its limits allow.
    ensurePolished();
    const QFontMetrics fm(font());
    int text = fm.horizontalAdvance(lineEdit()->displayText());
    // A limit beyond WIDEST_LIMIT is left out, so that it cannot stretch the spinner.
    for (const std::optional<double>& limit : {i_dMinimum, i_dMaximum})
        if (limit && std::abs(*limit) <= WIDEST_LIMIT)
            text = std::max(text, fm.horizontalAdvance(formatValue(*limit)));
    // The field's own margins and the cursor (as the field lays its text out).
    const int width = text + 2 * 2 + 1 + 2;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(width, lineEdit()->sizeHint().height()), this);
}

} // namespace cmn
