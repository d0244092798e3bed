#include "rip/editor/AbJobEditor.h"

#include "platform/include/KivSteps.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/properties/EditValueCheck.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

bool AbJobEditor::_checkEditValues()
{
    const XmlEnv* env = XmlEnv::getInstance();
    const qint64 pixels = platform::kivMaxPagePixels(env ? env->queryKivRootDir() : QString());
    bool ok = true;
    bool first = true;
    for (const EditJobLister::Job& record : i_lstrEditJob.getJobs()) {
        const std::shared_ptr<XmlEdit> edit = record->getEditParam();
        if (!edit)
            continue;
        // The layout's print document once, for its first job.
        const QString print = first ? EditValueCheck::printLengthRefusal(*i_prmPrint, record->getInputFileName()) : QString();
        first = false;
        for (const QString& refusal :
             {EditValueCheck::copyRefusal(*edit, record->getInputFileName()),
              EditValueCheck::lengthRefusal(*edit, record->getInputFileName()), print,
              EditValueCheck::scaleRefusal(*edit, *i_prmPrint, record->getSpoolInfo().get(), pixels,
                                           record->getInputFileName())}) {
            if (refusal.isNull())
                continue;
            showWarning(refusal);
            ok = false;
        }
    }
    return ok;
}

} // namespace rip
