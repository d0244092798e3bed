#pragma once

#include <QList>
#include <QString>

// The documents name only files and folders that exist. A document is every docs/*.md and the
// README.md of the tree; what counts as a name of the tree:
//  - a path, in backquotes or in the text, that begins with a top folder of the tree (src/,
//    tests/, bench/, docs/, scripts/, resources/, tools/, cmake/) or, in backquotes, with a
//    folder of src (rip/, cmn/, platform/, tovra/, update/): a file, a folder, a file without
//    its extension ("rip/job/JobControler"), or a pattern with "*" that matches one;
//  - a path that continues the last one of its paragraph ("`rip/editor/color`: ...; `/adjust`"),
//    below it or beside it;
//  - a name that follows a path in a list ("`rip/job/KivJobChanneler`, `ChannelMp*`"): a file
//    (without its extension) or pattern in the folder of that path;
//  - a file name in backquotes with the extension of a source ("`CommandStructures.h`"), and a
//    class written as the file it is in ("the classes are in `StrctKivSpool`, `StrctVxlPrint`"):
//    a file of that name somewhere in src/, tests/ or bench/.
// Paths with placeholders ("<install>/Hot"), command lines and names of the installation
// ("Env/HotFolder_NN.properties") are not names of the tree.
namespace docpaths {

struct Missing
{
    QString document;   // relative to the tree ("docs/architecture.md")
    int line = 0;
    QString name;       // as written
    QString reason;

    QString toString() const;
};

// Every name of the documents of the tree at root that names nothing of the tree, in document
// and line order.
QList<Missing> check(const QString& root);

} // namespace docpaths
