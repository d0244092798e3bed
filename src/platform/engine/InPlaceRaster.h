#pragma once
// A page whose rows only pass into the four process plates, rendered straight into its raster
// file: the interpreter writes its output into the file with its rows where the file's rows go
// (or, for the pages of one run, into a file a page that then becomes the raster file), and the
// engine splits each row into its plates where it lies, behind the interpreter. The page's
// bytes pass through no pipe and no second copy of them is made.

#include <QList>
#include <QtGlobal>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::engine {

class Ghostscript;

// The shortest header the interpreter gives a CMYK page of that size (it may add comments).
QByteArray leastPamHeader(int width, int height);

// Renders one page with the interpreter's arguments (its output on standard output) into path,
// which already holds the raster's header of headerBytes; the rows of width x height follow the
// header, plate-planar. Adds each plate's values to sums (four entries). progress is told the
// rows done so far. Throws EngineError (or EngineCancel) and leaves the file as it is then: the
// caller removes it.
void renderInPlace(const Ghostscript& gs, const QStringList& args, const QString& path, qint64 headerBytes, int width,
                   int height, qint64* sums, const std::function<void(int)>& progress);

// Renders one page with the interpreter's arguments (its output on standard output) into the
// spool file path, which it makes, and hands the page's rows on as the interpreter writes
// them, band rows at a time (the last band fewer): rows(map, first, n), map the n rows from
// row first on, pixel-interleaved, width * 4 bytes apart, readable during the call. What was
// handed on is dropped from the file, so it holds little more than the rows not yet taken; the
// file is gone however the rendering ends. Throws EngineError (or EngineCancel).
void followRendering(const Ghostscript& gs, const QStringList& args, const QString& path, int width, int height, int band,
                     const std::function<void(const quint8*, int, int)>& rows);

// A spool file's name in folder, for the engine's own use.
QString spoolName(const QString& folder);

// One page of an interpreter run that renders several, and its raster file (which holds its
// header already).
struct InPlacePage
{
    QString path;
    qint64 headerBytes = 0;
    int width = 0;
    int height = 0;
    qint64 sums[4] = {0, 0, 0, 0}; // each plate's values
};

// The output files of an interpreter run that writes each page into a file of its own, in
// folder (the interpreter's -sOutputFile pattern; it numbers the pages of the run from 1).
QString runOutputPattern(const QString& folder);

// Renders the pages of one interpreter run, its output the files of pattern (one a page, from
// runOutputPattern in the folder of the pages' files), each into its raster file: the engine
// follows each file as the interpreter writes it, splits its rows into plates where they go, a
// little further on in the same file, and the file then takes the raster file's place. begin(i)
// is called before page i's rows, progress(i, rows) as they are split, every band rows. Throws
// EngineError (or EngineCancel); the interpreter's files are gone then, the raster files are as
// they were: the caller removes them.
void renderPages(const Ghostscript& gs, const QStringList& args, const QString& pattern, QList<InPlacePage>& pages, int band,
                 const std::function<void(int)>& begin, const std::function<void(int, int)>& progress);

} // namespace platform::engine
