/*
 * Shows the caption and message of the settings and runs the installation when the user accepts.
 * The constructor only stores its arguments, so build() has to create the controls before the
 * dialog is of use. The work runs inside onOk(), and its result lands in i_result, which stays
 * empty after a cancel. The reporter is held by reference and must outlive the dialog.
 */
#include "update/UpdateDialog.h"

#include "update/AboutDialog.h"
#include "update/IfUpdateReporter.h"
#include "update/ModuleListReader.h"
#include "update/SettingsError.h"
#include "update/UpdaterApp.h"
#include "update/UpdateMessages.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace update {

UpdateDialog::UpdateDialog(UpdaterOptions options, IfUpdateReporter& reporter, QWidget* parent)
    : QDialog(parent), i_options(std::move(options)), i_reporter(reporter)
{
}

void UpdateDialog::build()
{
    setObjectName(QStringLiteral("UpdateDialog"));
    setWindowIcon(UpdaterApp::programIcon());

    auto* layout = new QVBoxLayout(this);
    i_message = new QLabel(this);
    i_message->setObjectName(QLatin1String(MESSAGE));
    i_message->setWordWrap(true);
    i_message->setMinimumWidth(320);
    layout->addWidget(i_message);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString::fromUtf8(UpdateMessages::OK), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QLatin1String(OK_BUTTON));
    // Enter therefore starts the installation.
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QString::fromUtf8(UpdateMessages::CANCEL), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QLatin1String(CANCEL_BUTTON));
    connect(ok, &QPushButton::clicked, this, [this] { onOk(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The window menu's extra entry.
    const QString entry = QString::fromUtf8(UpdateMessages::ABOUT_MENU_ENTRY);
    // Without an entry text i_about stays null. The menu handlers are connected in this block
    // alone, so onWindowMenu() is not reached without an action.
    if (!entry.isEmpty()) {
        i_about = new QAction(entry, this);
        i_about->setObjectName(QLatin1String(ABOUT_ACTION));
        connect(i_about, &QAction::triggered, this, [this] { AboutDialog::openAbout(this); });
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { onWindowMenu(at); });
        auto* key = new QShortcut(QKeySequence(QStringLiteral("Alt+Space")), this);
        connect(key, &QShortcut::activated, this, [this] { onWindowMenu(QPoint(0, 0)); });
    }

    // An absent key (or a file that cannot be read) leaves the text empty.
    const ModuleListReader list(i_options.settingsFile);
    QString message, caption;
    // The two reads have a try block each, so a message that is too long does not cost the dialog
    // its caption.
    try {
        list.readMessage(message);
    } catch (const SettingsError&) {
        message.clear();
    }
    try {
        list.readCaption(caption);
    } catch (const SettingsError&) {
        caption.clear();
    }
    i_message->setText(message);
    setWindowTitle(caption);
}

void UpdateDialog::onWindowMenu(const QPoint& at)
{
    // The menu lives for this call only. The action belongs to the dialog and outlasts it.
    QMenu menu(this);
    menu.addSeparator();
    menu.addAction(i_about);
    menu.exec(mapToGlobal(at));
}

void UpdateDialog::onOk()
{
    // Hides the dialog before the work starts. exec() returns only after this slot has ended, so
    // its caller finds the result set; a slot connected directly to accepted or finished runs
    // inside done() and finds none yet.
    done(QDialog::Accepted);
    ModuleInstaller installer(i_options, i_reporter);
    if (installer.run())
        i_reporter.showInfo(QString::fromUtf8(UpdateMessages::COMPLETED));
    // Stored after success and failure alike: a value here means that the work ran, not that it
    // succeeded.
    i_result = installer.result();
}

} // namespace update
