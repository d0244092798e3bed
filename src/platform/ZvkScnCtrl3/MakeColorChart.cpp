// Writes the simulated scanner's colour chart: tovra_make_colorchart <png file>.

#include "platform/ZvkScnCtrl3/ColorChart.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tovra_make_colorchart <png file>\n");
        return 64;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    // Saving an image does not create folders, so missing parents are made first; if that fails,
    // the save below fails too and its message is the one shown.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!platform::makeColorChart().save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
