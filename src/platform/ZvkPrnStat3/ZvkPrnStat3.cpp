// Printer-status stand-in: asks the printer's status channel and hands the groups of its
// answer to the status record.

#include "platform/include/ZvkPrnStat3.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace platform;

// Top-level keys of the status and model answers besides the groups.
constexpr const char* KEY_CODE = "code";
constexpr const char* KEY_MODEL = "model";
constexpr const char* KEY_STATUS = "status";

class Status final : public ZvkPrnStat3
{
public:
    void initialize() override {}
    void cleaning() override {}

    int getRefreshedStatus(IfNativeCallback& cb, const QString& modelCode, IfZvkPortQuery& port, IfZvkStatusSink& status,
                           const StatusSelection& selection) override
    {
        QJsonObject answer;
        if (!ask(cb, port, wire::STATUS, &answer))
            return ZVK_FAILED;
        const QString code = answer.value(QLatin1String(KEY_CODE)).toString();
        if (!modelCode.isEmpty() && !code.isEmpty() && code != modelCode) {
            fail(cb, drverr::OTHER_MODEL, QStringLiteral("model %1 answers for model %2").arg(code, modelCode), false);
            return ZVK_FAILED;
        }
        if (!deliverStatus(answer, selection, status)) {
            fail(cb, zvkerr::STATUS_REPLY, QStringLiteral("the status holds nothing"), true);
            return ZVK_FAILED;
        }
        return ZVK_SUCCESS;
    }

    int getModelStatus(IfNativeCallback& cb, IfZvkPortQuery& port, QString& model, int& engineStatus) override
    {
        QJsonObject answer;
        if (!ask(cb, port, wire::MODEL, &answer))
            return ZVK_FAILED;
        model = answer.value(QLatin1String(KEY_MODEL)).toString();
        engineStatus = answer.value(QLatin1String(KEY_STATUS)).toInt();
        return ZVK_SUCCESS;
    }

private:
    static void fail(IfNativeCallback& cb, int number, const QString& text, bool own)
    {
        LinkError e;
        e.number = number;
        e.text = text;
        e.own = own;
        reportLinkError(cb, e, __FILE__, __LINE__);
    }

    // One request on the status channel whose answer is a JSON object.
    static bool ask(IfNativeCallback& cb, IfZvkPortQuery& port, const char* request, QJsonObject* answer)
    {
        PortChannel channel(port, Side::Status);
        Reply reply;
        LinkError error;
        if (!channel.request(request, &reply, &error)) {
            reportLinkError(cb, error, __FILE__, __LINE__);
            return false;
        }
        if (reply.kind == Reply::Err) {
            fail(cb, reply.number, reply.text, false);
            return false;
        }
        QJsonParseError parse{};
        const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &parse);
        if (reply.kind != Reply::Ok || !doc.isObject()) {
            fail(cb, zvkerr::STATUS_REPLY, parse.errorString(), true);
            return false;
        }
        *answer = doc.object();
        return true;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::ZvkPrnStat3* ZvkPrnStat3_create()
{
    static Status instance;
    return &instance;
}
