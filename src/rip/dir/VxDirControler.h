#pragma once

#include "rip/dir/StoreInstance.h"

#include <functional>
#include "rip/dir/AbDirControler.h"

namespace rip {

// The job store of the printer-data file method (3): jobs without layouts; a job is its input
// file and "VxlInfo.xml". Process-wide (getInstance).
class VxDirControler final : public AbDirControler {
public:
    static VxDirControler* getInstance();
    static void disposeInstance();

    // Makes a job folder with "wrk", moves the input in when it lies under the hot-folder root,
    // copies it when asked, or reads it in place; writes "VxlInfo.xml" and "JobDir.properties".
    // On failure the half-made folder goes (an input already moved in is moved into the
    // method's error folder with it) and false is answered.
    bool createJob(int printerNo, const QString& path, cmn::STRING& outKey, bool copy) override;
    // A copy of the whole folder under a new key with the new key's spool date; a failed copy
    // is deleted again. The flag is not used.
    bool duplicateJob(const QString& key, cmn::STRING& outKey, bool flag) override;
    // An extracted job folder copied in under a new key and bound to the printer; null on
    // failure (the new folder is deleted).
    QString importJob(int printerNo, const QString& path) override;
    bool isCompleteDir(const QString& key) override;
    // Clears the print times and sets the state 20.
    bool resetJobCondition(const QString& key) override;
    // "VxlInfo.xml" records a print time.
    bool _isPrinted(const QString& key) override;

private:
    // A folder copied in under a new key, finished by finish (which fails with an abnormal
    // return) and registered; the new key, or null when anything failed (the copy is deleted).
    QString _copyToNewJob(const QString& source, const std::function<void(JobDir&, const QString& newKey)>& finish);

    friend class StoreInstance<VxDirControler>;
    VxDirControler();
};

} // namespace rip
