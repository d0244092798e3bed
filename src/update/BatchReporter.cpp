#include "update/BatchReporter.h"

#include "update/UpdateMessages.h"

#include <QTextStream>

#include <cstdio>

namespace update {

namespace {

void print(const QString& text)
{
    QTextStream err(stderr);
    err << text << Qt::endl;
}

} // namespace

void BatchReporter::showError(const QString& text) { print(text); }

void BatchReporter::showInfo(const QString& text) { print(text); }

void BatchReporter::beginProgress(const ModuleListReader&) { print(QString::fromUtf8(UpdateMessages::UPDATING)); }

} // namespace update
