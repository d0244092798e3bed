#pragma once

// Typed reading of a ticket: a present but malformed value is an error of the ticket
// (EngineError with ERR_TICKET), a missing one takes the fallback.

#include <QList>
#include <QString>

namespace platform {
class KivTicket;
}

namespace platform::engine {

// Numbers joined by "," ("" gives none); false when a part is not a number.
bool parseIntList(const QString& text, QList<int>* out);
bool parseDoubleList(const QString& text, QList<double>* out);

class EngineTicket
{
public:
    explicit EngineTicket(const KivTicket& ticket) : i_tkt(ticket) {}

    bool has(const QString& key) const;
    // The value, or a null text when missing.
    QString text(const QString& key) const;
    QString requiredText(const QString& key) const;
    // An absolute path, or a null text when missing or empty.
    QString path(const QString& key) const;
    QString requiredPath(const QString& key) const;

    int intValue(const QString& key, int fallback) const;
    qint64 longValue(const QString& key, qint64 fallback) const;
    double doubleValue(const QString& key, double fallback) const;
    bool boolValue(const QString& key, bool fallback) const;
    // Numbers joined by ",".
    QList<int> intList(const QString& key) const;
    QList<double> doubleList(const QString& key) const;
    // "AxB", or one number for both; false when missing.
    bool doublePair(const QString& key, double& a, double& b) const;

private:
    [[noreturn]] void bad(const QString& key, const QString& what) const;
    template <typename T, typename Parse>
    T number(const QString& key, T fallback, Parse parse, const char* what) const;

    const KivTicket& i_tkt;
};

} // namespace platform::engine
