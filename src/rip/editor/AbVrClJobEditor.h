#pragma once

#include "rip/editor/AbVrtclJobEditor.h"

namespace rip {

// Roll-media editors of the colour method: layout or tiling tab, colour, print settings and
// (models that cut) cut tab; the duplex, tile and cut rules before the base check.
class AbVrClJobEditor : public AbVrtclJobEditor
{
public:
    AbVrClJobEditor(const QString& layoutSubDir, const QStringList& jobSubDirs) : AbVrtclJobEditor(layoutSubDir, jobSubDirs) {}
    explicit AbVrClJobEditor(const QString& layoutSubDir) : AbVrtclJobEditor(layoutSubDir) {}

    void reportEditModeChanged() override;
    bool _checkParam() override;
    bool _checkProfileSelection() override;
    bool _checkPropExist(bool reset) override;
    bool _checkJobOverlap() override;

protected:
    void _setEditMode() override;
    void _createComponents() override;
    void _checkProfileInstalled() override;
    void _notices() override;
};

} // namespace rip
