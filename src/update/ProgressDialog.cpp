/*
 * Builds a small window with a label and a bar, and moves the bar as work goes on. build() has to
 * run before setPosition(), which uses the bar created there. Both repaint at once, so progress
 * shows even while the caller's work keeps the event loop waiting.
 */
#include "update/ProgressDialog.h"

#include "update/ModuleListReader.h"
#include "update/UpdateMessages.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace update {

ProgressDialog::ProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
}

int ProgressDialog::rangeOf(int count)
{
    // For example, -1 and 70000 both give 65535 and 12 stays 12. A count of 0 stays 0, and
    // QProgressBar draws the range 0 to 0 as a busy indicator.
    return count < 0 || count > 0xFFFF ? 0xFFFF : count;
}

void ProgressDialog::build(const ModuleListReader& list)
{
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QString::fromUtf8(UpdateMessages::UPDATING), this);
    i_progress = new QProgressBar(this);
    i_progress->setObjectName(QLatin1String(PROGRESS));
    layout->addWidget(text);
    layout->addWidget(i_progress);

    int count = 0;
    list.readProcessCount(count);
    i_progress->setRange(0, rangeOf(count));
    i_progress->setValue(0);
    resize(320, sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    repaint();
}

void ProgressDialog::setPosition(int position)
{
    // QProgressBar ignores a value above its maximum, so without the cap an overshoot would leave
    // the bar where it was instead of full.
    i_progress->setValue(std::min(position, i_progress->maximum()));
    repaint();
}

} // namespace update
