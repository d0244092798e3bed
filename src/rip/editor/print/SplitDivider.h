#pragma once

#include "cmn/widgets/DividerPlace.h"
#include "rip/properties/PropEditorWindow.h"

#include <QSplitter>

#include <optional>

namespace rip {

// Puts the divider of a two-part split pane at the position stored under the key of the
// editor-window settings (or at the fallback when none is stored and one is given).
inline void loadDivider(QSplitter* split, const char* key, std::optional<int> fallback)
{
    const PropEditorWindow& settings = PropEditorWindow::getInstance();
    const QString k = QString::fromLatin1(key);
    const std::optional<int> at = settings.containsKey(k) ? std::optional<int>(settings.getInteger(k)) : fallback;
    if (split == nullptr || !at)
        return;
    cmn::DividerPlace::place(split, *at);
}

// Stores the divider position of a split pane under the key.
inline void storeDivider(const QSplitter* split, const char* key)
{
    if (split != nullptr && !split->sizes().isEmpty())
        PropEditorWindow::getInstance().set(QString::fromLatin1(key), static_cast<qint32>(split->sizes().constFirst()));
}

} // namespace rip
