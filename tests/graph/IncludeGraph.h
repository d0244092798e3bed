#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The one-way library graph as the source tree must keep it:
//  - a file under src/cmn never includes a header of src/rip, src/tovra or src/update;
//  - a file of a core target (cmn_core, rip_core) never includes a widget header: a header of
//    the Qt widgets module, or a header of the tree that belongs to a window target
//    (cmn_widgets, rip_gui; a folder's GUI_FILES and their headers);
//  - a stand-in under src/platform includes nothing of src/ beyond src/platform/include;
//  - a file of a layer of src/rip includes nothing of the layers above it, and builds into its
//    layer's target (rip_<layer>). The layers, their order and which folder (or file) belongs
//    to which are read from src/rip/layers.txt; the files a folder builds into the windows'
//    target count as windows.
// Which folder builds into which target is read from the folders' tovra_folder() lines.
namespace includegraph {

struct Violation
{
    QString file;      // relative to the folder above src/ ("src/cmn/dll/X.cpp")
    int line = 0;
    QString include;   // as written, with its brackets or quotes; empty for a rule of the file
    QString rule;

    QString toString() const;
};

// Every wrong include of the tree under srcRoot (the "src" folder). widgetHeaders: the names of
// the Qt widgets module's headers ("QWidget", "qwidget.h", "QtWidgets", ...). allowedUpward:
// files ("src/rip/dll/X.h") whose includes of a higher layer are let pass for the time being; one
// that includes nothing above its layer any more is reported, so that the list only shrinks.
QList<Violation> check(const QString& srcRoot, const QSet<QString>& widgetHeaders,
                       const QSet<QString>& allowedUpward = {});

// The header names of the installed Qt widgets module that no other module installed beside it
// (QtCore, QtGui) has too.
QSet<QString> installedWidgetHeaders();

} // namespace includegraph
