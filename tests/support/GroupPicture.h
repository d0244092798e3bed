#pragma once

// Pictures of a window's groups for a person to look at: the named children of a shown window
// grabbed one under the other on the window's background. Header-only, for window tests.

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace testsupport {

// The picture, or a null one when a name is not a child of the window (*missing names it).
inline QPixmap groupPicture(QWidget* window, const QStringList& names, QString* missing = nullptr)
{
    QList<QPixmap> parts;
    int width = 0;
    int height = 0;
    for (const QString& name : names) {
        QWidget* w = window->findChild<QWidget*>(name);
        if (w == nullptr) {
            if (missing != nullptr)
                *missing = name;
            return QPixmap();
        }
        parts.append(w->grab());
        width = std::max(width, parts.last().width());
        height += parts.last().height();
    }
    QPixmap all(width, height);
    all.fill(window->palette().color(QPalette::Window));
    QPainter g(&all);
    int y = 0;
    for (const QPixmap& p : parts) {
        g.drawPixmap(0, y, p);
        y += p.height();
    }
    g.end();
    return all;
}

} // namespace testsupport
