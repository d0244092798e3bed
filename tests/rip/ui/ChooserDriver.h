#pragma once

// Drives the program's file chooser in tests: acts on it once it runs modally, reads what its
// file list shows, approves or cancels it the way the operator does.

#include "rip/ui/AbFileFilter.h"
#include "rip/ui/FileChooser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace choosertest {

// Runs the action on the chooser as soon as it is the modal window (call before the show).
// The action ends the dialog (approve or cancel); a chooser still open after it is cancelled.
inline void whenShown(std::function<void(rip::FileChooser*)> action)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        auto* chooser = dynamic_cast<rip::FileChooser*>(QApplication::activeModalWidget());
        if (chooser == nullptr || !chooser->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(chooser);
        if (chooser->isVisible())
            chooser->reject();
    });
    timer->start();
}

inline QListView* listView(rip::FileChooser* chooser)
{
    return chooser->getFileList()->findChild<QListView*>(QStringLiteral("listView"));
}

// The names the file list shows in its current folder, as they stand now.
inline QStringList shownNow(rip::FileChooser* chooser)
{
    QStringList names;
    QListView* view = listView(chooser);
    if (view == nullptr || view->model() == nullptr)
        return names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names.append(view->model()->index(row, 0, root).data().toString());
    names.sort();
    return names;
}

// Waits until the file list shows exactly the names (sorted), up to five seconds; answers what
// it shows then.
inline QStringList shown(rip::FileChooser* chooser, QStringList expected)
{
    expected.sort();
    (void)QTest::qWaitFor([&] { return shownNow(chooser) == expected; }, 5000);
    return shownNow(chooser);
}

// The descriptions of the filter list, in order.
inline QStringList filterDescriptions(const rip::FileChooser* chooser)
{
    QStringList out;
    for (const rip::FileChooser::FilterPtr& filter : chooser->getChoosableFileFilters())
        out.append(filter->getDescription());
    return out;
}

// What the filter list of the file dialog offers, as the operator sees it.
inline QStringList filterTexts(rip::FileChooser* chooser)
{
    return chooser->getFileList()->nameFilters();
}

// Chooses an entry of the filter list as the operator does.
inline void pickFilter(rip::FileChooser* chooser, int index)
{
    auto* combo = chooser->getFileList()->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
}

// Types the text into the file-name line and presses the dialog's approve button.
inline void approve(rip::FileChooser* chooser, const QString& typed = QString())
{
    QFileDialog* list = chooser->getFileList();
    if (!typed.isNull())
        list->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
    auto* box = list->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* button = box->button(list->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                   : QDialogButtonBox::Open);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Presses the dialog's cancel button.
inline void cancel(rip::FileChooser* chooser)
{
    auto* box = chooser->getFileList()->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

} // namespace choosertest
