#pragma once

#include "rip/properties/AbTextProperty.h"

#include <QList>
#include <QPair>
#include <QString>

namespace rip {

// Base of the window and dialog state files in the environment folder: position, size,
// splitter positions and a few layout values of one window, all ints (pixels) except where a
// class says otherwise. A window reads the keys when it builds itself and, when it stores its
// state, sets them and calls saveProperty().
class AbPropWindow : public AbTextProperty {
public:
    static constexpr const char* X = "X";
    static constexpr const char* Y = "Y";
    static constexpr const char* WIDTH = "Width";
    static constexpr const char* HEIGHT = "Height";
    static constexpr const char* MY_VERSION = "2.00";

protected:
    // fileName in the environment folder; a null header writes no header line.
    AbPropWindow(const QString& fileName, const QString& header);

    // The class's int keys and their defaults, in the order they are filled.
    virtual QList<QPair<QString, qint32>> _defaultValues() const = 0;

    // The base stamp, then every absent key of _defaultValues().
    void _setDefaults() override;

    // Construction: the file is loaded when it exists; otherwise the defaults are set and the
    // file is written.
    virtual void _initInstance();
    // Construction of the dialogs whose missing keys read as defaults: the defaults first, then
    // the file loaded over them when it exists, otherwise written.
    void _initOverDefaults();

    // Removes "<pattern>" keys formatted with 0, 1, ... up to the first absent one.
    void _removeIndexedKeys(const char* pattern);
};

} // namespace rip
