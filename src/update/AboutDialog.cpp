#include "update/AboutDialog.h"

#include "update/UpdaterApp.h"
#include "update/UpdateMessages.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace update {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {}

void AboutDialog::build()
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QString::fromUtf8(UpdateMessages::DIALOG_TITLE));
    auto* layout = new QGridLayout(this);
    auto* icon = new QLabel(this);
    icon->setPixmap(UpdaterApp::programIcon().pixmap(32, 32));
    auto* version = new QLabel(QString::fromUtf8(UpdateMessages::ABOUT_VERSION), this);
    version->setObjectName(QStringLiteral("version"));
    auto* copyright = new QLabel(QString::fromUtf8(UpdateMessages::ABOUT_COPYRIGHT), this);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString::fromUtf8(UpdateMessages::OK), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok1"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(copyright, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
}

void AboutDialog::openAbout(QWidget* parent)
{
    AboutDialog dialog(parent);
    dialog.build();
    dialog.exec();
}

} // namespace update
