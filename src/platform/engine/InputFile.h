#pragma once

// What the engine knows of an input file before it renders it: its format, told by its
// content (never by its name), and what its document structuring comments say.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace platform::engine {

enum class InputFormat { Unknown, PS, EPS, PDF, TIFF, BMP, JPEG, HPGL, VXL };

// The format names of the spool document ("PS", "EPS", ..., "" for an unknown format).
QString formatName(InputFormat f);
bool isPostScriptFamily(InputFormat f);  // rendered by the interpreter
bool isImageFormat(InputFormat f);       // read by the image readers

// Spot colour with the process colour that stands for it (0..1 each, negative: unknown).
struct SpotColor
{
    QString name;
    double c = -1, m = -1, y = -1, k = -1;
    bool hasAlternate() const { return c >= 0; }
};

struct DscInfo
{
    bool conforming = false;       // "%!PS-Adobe-"
    int pages = -1;                // %%Pages, -1 when absent or deferred
    QString title;                 // %%Title
    QString creator;               // %%Creator
    QString processColors;         // %%DocumentProcessColors
    QList<SpotColor> spots;        // %%DocumentCustomColors, %%CMYKCustomColor, %%DocumentSpotColors
    QMap<int, QString> pagePlates; // %%PlateColor on a page (1-based page): a separated plate
    QStringList plateFiles;        // %%PlateFile of a pre-separated (DCS) file
    double bboxW = 0, bboxH = 0;   // %%BoundingBox size in points
    bool hasEof = false;           // %%EOF near the end
};

class InputFile
{
public:
    // Reads the head of the file; answers Unknown for an empty or unreadable file.
    static InputFormat classify(const QString& path);
    static InputFormat classify(const QByteArray& head);
    // Scans the comments of a PostScript or EPS file (head and tail, a few megabytes at most).
    static DscInfo scanDsc(const QString& path);
};

} // namespace platform::engine
