#pragma once

#include "cmn/widgets/PassesToolTip.h"

#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/ListenerGate.h"
#include "cmn/widgets/NumberFormat.h"

#include <QAbstractSpinBox>
#include <QMutex>
#include <QVariant>

#include <optional>

class QLineEdit;

namespace cmn {

// A spinner for decimal numbers with a fixed number of shown decimals.
//
// Limits: the lower and upper limits live in the spinner, not in its model (the model is
// unbounded). On every change of value, before the change listeners hear of it, the limit
// check corrects a value outside the limits: a step below the minimum first lands exactly on
// the minimum, and a further step down on the minimum as shown with the decimals (which is
// what the field displays); the same for the maximum. With the minimum at or above the maximum
// only the minimum is enforced. A correction is a change of its own and is reported too.
//
// Step size: starts at 1, is raised to 10^-decimals by the decimals, and is capped by the
// limits (10^(n-1) for the larger limit with n digits in its integer part). Changing the step
// size reports nothing.
//
// Text field: typed text is taken on Enter, on loss of focus and before a step; text that does
// not parse is not taken and the last value is shown again. A field the operator emptied stays
// empty when it loses the focus (the value is kept, nothing is reported) and shows the value
// again on the next step or setValue. Entering the field by keyboard or by the program selects
// its whole text, clicking into it does not.
//
// Change listeners are recorded and started as a group (IfStoppableListener); tooltips set on
// the spinner go to its text field, and its component name is also the text field's. The wheel
// steps the value only while the spinner has the focus (WheelOnFocus).
class NumberSpinner : public PassesToolTip<QAbstractSpinBox>, public IfStoppableListener
{
public:
    // The number model: a value (a number, normally a double) and a step size; the step size
    // is changed without a change notification. Synchronised.
    class IgnoreSpinnerNumberModel
    {
    public:
        IgnoreSpinnerNumberModel(const QVariant& value, double stepSize);
        QVariant getValue() const;
        // True when the value differs from the one held.
        bool setValue(const QVariant& value);
        double getStepSize() const;
        // Refuses an empty step size ("null stepSize").
        void setStepSize(const QVariant& stepSize);

    private:
        mutable QMutex i_lock;
        QVariant i_oValue;
        double i_dStepSize;
    };

    static constexpr const char* NULL_STEP_SIZE = "null stepSize";

    explicit NumberSpinner(QWidget* parent = nullptr);
    explicit NumberSpinner(int decimals, QWidget* parent = nullptr);
    NumberSpinner(int decimals, int columns, QWidget* parent = nullptr);

    QVariant getNumber() const;
    // Sets the value (the limit check runs); an empty value changes nothing. A field the
    // operator emptied shows the value again, also when it did not change.
    virtual void setValue(const QVariant& value);

    int getDecimal() const { return i_iDcmls; }
    virtual void setDecimal(int decimals);
    // Without a limit: the smallest positive double and the largest double.
    virtual double getMinimum() const;
    virtual double getMaximum() const;
    virtual void setMinimum(double minimum);
    virtual void setMaximum(double maximum);
    bool hasMinimum() const { return i_dMinimum.has_value(); }
    bool hasMaximum() const { return i_dMaximum.has_value(); }

    double getStepSize() const;
    virtual void setStepSize(double stepSize);
    void setColumns(int columns);
    QLineEdit* getTextField() const;

    void addListener(const EventListenerPtr& listener) { i_lsnrThis_l.add(listener); }
    void removeListener(const EventListenerPtr& listener) { i_lsnrThis_l.remove(listener); }
    void startListener() override { i_lsnrThis_l.start(); }
    void stopListener() override { i_lsnrThis_l.stop(); }

    // Takes the text being edited as the value; false when it does not parse (the last value
    // is shown again). Text that shows the value unedited leaves the value as it is.
    bool commitEdit();
    // The number of a text in the field's format, none when it does not parse.
    std::optional<double> parseText(const QString& text) const;
    QString formatValue(const QVariant& value) const;

    // A step as the arrow buttons and the arrow keys make it: the text being edited is taken
    // first, then the value moves by steps times the step size.
    void stepBy(int steps) override;

    // The preferred width is that of the columns; the least width that of the value shown and
    // of the widest value the limits allow (limits beyond WIDEST_LIMIT do not count), so that a
    // value is never cut.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    static constexpr double WIDEST_LIMIT = 1e9;

protected:
    virtual void _checkLimit();
    virtual void _setStepSize(double stepSize);
    // A change of value: the limit check, the text, then the recorded listeners.
    virtual void fireStateChanged();
    // The model's value is replaced; reports the change when there is one.
    void _setModelValue(const QVariant& value);
    void _showValue();

    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::optional<double> i_dMinimum;
    std::optional<double> i_dMaximum;

private:
    void _capStepSize();

    int i_iDcmls = 0;
    int i_iColumns = 0;
    double i_dAdjustValue;
    bool i_bMousePressed = false;
    IgnoreSpinnerNumberModel i_mdlNumber;
    NumberFormat i_fmtEditor;
    ListenerGate i_lsnrThis_l;
};

} // namespace cmn
