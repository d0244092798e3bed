#pragma once

// Input-analysis library: classifies a new job's input file by its content and stores what it
// finds in the job's spool document. It runs the RIP engine program of the installation's
// engine folder on an "analyze" ticket (docs/engine.md).

#include "platform/include/ZvkNative.h"

#include <QByteArray>
#include <QString>

namespace platform {

// What the library reads of the environment document.
class IfZvkAnalyzeEnv
{
public:
    // The installation's engine folder, where the engine program is.
    virtual QString queryKivRootDir() const = 0;
    // Free space of the job drive no step may take (the work-space reserve), bytes.
    virtual qint64 queryDiskKeepByte() const { return 0; }

protected:
    ~IfZvkAnalyzeEnv() = default;
};

// What the library stores in the spool document (its notify operations).
class IfZvkAnalyzeSpool
{
public:
    virtual void notifyFormat(const QString& name) = 0;
    virtual void notifyClientType(qint32 type) = 0;
    virtual void notifyPages(qint32 count) = 0;
    virtual void notifyResolutions(double scanDpi, double feedDpi) = 0;
    virtual void notifyPaperSizes(qint32 scan, qint32 feed) = 0;
    virtual void notifyTitle(const QString& title) = 0;
    virtual void notifyDscTitle(const QByteArray& bytes) = 0;
    virtual void notifyDscCreater(const QByteArray& bytes) = 0;

protected:
    ~IfZvkAnalyzeSpool() = default;
};

class ZvkPsAnlz3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // The input is the binding's source path; the engine works in its work folder. The colour
    // spaces, spot colours and plates of pre-separated files the analysis finds go to the
    // binding's log.
    virtual int analyzeFile(IfNativeCallback& cb, const IfZvkAnalyzeEnv& env, IfZvkAnalyzeSpool& spool) = 0;

protected:
    ~ZvkPsAnlz3() = default;
};

inline constexpr const char* ZVKPSANLZ3_FACTORY = "ZvkPsAnlz3_create";
using ZvkPsAnlz3Factory = ZvkPsAnlz3* (*)();

} // namespace platform
