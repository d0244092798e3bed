#pragma once

#include <QProgressBar>

namespace cmn {

// The program's progress bar: a toolkit bar whose painting tolerates failures (a paint that
// fails is left incomplete instead of ending the program). The animation requests are
// accepted and change nothing.
class SafetyProgressBar : public QProgressBar
{
public:
    SafetyProgressBar(Qt::Orientation orientation, int minimum, int maximum, QWidget* parent = nullptr);

    void showForwardAnimation() {}
    void showForwardReverseAnimation() {}
    void showReverseAnimation() {}
    void showReverseForwardAnimation() {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace cmn
