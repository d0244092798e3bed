#pragma once

#include "rip/properties/AbPropWindow.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// State file "MainWindow.properties" of the main window: position and size, the split between the job list and the execution lists, row heights and the execution list splits.
class PropMainWindow final : public AbPropWindow {
public:
    static constexpr const char* MY_FILE_NAME = "MainWindow.properties";
    static constexpr const char* SPLIT_V = "SplitV";
    static constexpr const char* JOB_LIST_ROW_H = "JobListRowH";
    static constexpr const char* EXEC_LIST_SPLIT_V = "ExecListSplitV";
    static constexpr const char* EXEC_LIST_ROW_H = "ExecListRowH";
    static constexpr const char* EXEC_LIST_SPLIT_H = "ExecListSplitH";
    // ExecListSplitH is Width minus this.
    static constexpr qint32 EXEC_LIST_SPLIT_H_OFFSET = 330;

    static PropMainWindow& getInstance() { return PropSingleton<PropMainWindow>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropMainWindow>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

protected:
    void _setDefaults() override;
    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;
    QList<QPair<QString, qint32>> _defaultValues() const override;

private:
    PropMainWindow();
    friend class PropSingleton<PropMainWindow>;
};

} // namespace rip
