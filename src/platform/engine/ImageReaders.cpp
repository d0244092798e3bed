/*
 * Loads the image library that lies in the program's folder and hands out the readers object its
 * entry function returns. The outcome, readers or error text, is worked out on the first call and
 * kept, so a failed load is not tried again: later calls throw the same error.
 */
#include "platform/engine/ImageReaders.h"

#include "platform/engine/EnginePipe.h"
#include "platform/include/KivEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace platform::engine {

const ImageReaders& ImageReaders::get()
{
    struct Loaded
    {
        const ImageReaders* readers = nullptr;
        QString error;
    };
    static const Loaded loaded = [] {
        Loaded l;
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(KIV_IMAGE_LIBRARY));
        // Kept for the life of the engine: the readers' objects come from it.
        void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        using Entry = const ImageReaders* (*)();
        // A null handle skips the lookup, so dlerror below still tells why the load failed.
        const Entry entry = handle ? reinterpret_cast<Entry>(::dlsym(handle, "kivImageReaders")) : nullptr;
        if (entry)
            l.readers = entry();
        else
            l.error = QStringLiteral("The image readers %1 cannot be loaded: %2").arg(path, QString::fromLocal8Bit(::dlerror()));
        return l;
    }();
    if (!loaded.readers)
        throw EngineError(ERR_PROGRAM, loaded.error);
    return *loaded.readers;
}

} // namespace platform::engine
