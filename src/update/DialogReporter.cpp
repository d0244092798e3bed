#include "update/DialogReporter.h"

#include "update/ProgressDialog.h"
#include "update/UpdateMessages.h"

#include <QApplication>
#include <QThread>

namespace update {

DialogReporter::DialogReporter() = default;

DialogReporter::~DialogReporter() { endProgress(); }

void DialogReporter::message(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QString::fromUtf8(UpdateMessages::DIALOG_TITLE), text, QMessageBox::Ok);
    box.exec();
}

void DialogReporter::showError(const QString& text) { message(QMessageBox::Critical, text); }

void DialogReporter::showInfo(const QString& text) { message(QMessageBox::Information, text); }

void DialogReporter::beginProgress(const ModuleListReader& list)
{
    i_progress = std::make_unique<ProgressDialog>();
    i_progress->build(list);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    i_bWaitCursor = true;
}

void DialogReporter::setProgress(int position)
{
    if (!i_progress)
        return;
    i_progress->setPosition(position);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (i_nPauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(i_nPauseMs));
}

void DialogReporter::endProgress()
{
    i_progress.reset();
    if (i_bWaitCursor) {
        QApplication::restoreOverrideCursor();
        i_bWaitCursor = false;
    }
}

} // namespace update
