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
//  - every file of src/rip has a layer in src/rip/layers.txt (its own line, or its folder's),
//    includes nothing of the layers above it and builds into its layer's target (rip_<layer>);
//    only the GUI_FILES of a folder build into the windows' target while the map gives the
//    folder a lower layer, and they count as windows;
//  - of its own layer, a folder of src/rip (a folder right below it, with its sub-folders)
//    includes only the folders its tovra_folder() call declares it uses (USES, LOWER_USES and
//    GUI_USES for its files of each target), declares none it does not include, and no two
//    folders of a layer declare each other.
// Which folder builds into which target, and what it uses, is read from the folders'
// tovra_folder() lines; every line of the map names a folder or file that exists.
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
// knownMutual: pairs of folders of a layer ("stores: db <-> dll", the two names in alphabetical
// order) let use each other for the time being; a pair that no longer does is reported, so that
// this list too only shrinks.
QList<Violation> check(const QString& srcRoot, const QSet<QString>& widgetHeaders,
                       const QSet<QString>& allowedUpward = {}, const QSet<QString>& knownMutual = {});

// The name of a pair of folders of a layer as knownMutual gives it.
QString mutualPair(const QString& layer, const QString& a, const QString& b);

// The header names of the installed Qt widgets module that no other module installed beside it
// (QtCore, QtGui) has too.
QSet<QString> installedWidgetHeaders();

} // namespace includegraph
