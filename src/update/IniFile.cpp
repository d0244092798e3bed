#include "update/IniFile.h"

#include "update/SettingsError.h"
#include "update/UpdateMessages.h"

#include <QFile>
#include <QStringDecoder>

namespace update {

IniFile::Status IniFile::load(const QString& path)
{
    i_sections_m.clear();
    i_sError.clear();
    if (path.isEmpty() || !QFile::exists(path))
        return i_status = Status::Missing;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        i_sError = f.errorString();
        return i_status = Status::Unreadable;
    }
    return parse(f.readAll());
}

IniFile::Status IniFile::parse(const QByteArray& bytes)
{
    i_sections_m.clear();
    i_sError.clear();
    i_tooLong.reset();

    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        if (bytes.size() % 2 != 0) {
            i_sError = QStringLiteral("The UTF-16 text has an odd number of bytes.");
            return i_status = Status::Unreadable;
        }
        QStringDecoder dec(QStringDecoder::Utf16LE);
        text = dec(bytes.mid(2));
        if (dec.hasError()) {
            i_sError = QStringLiteral("The text is not valid UTF-16LE.");
            return i_status = Status::Unreadable;
        }
    } else {
        const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
        if (body.contains('\0')) {
            i_sError = QStringLiteral("The text holds NUL characters (UTF-16 without a byte-order mark?).");
            return i_status = Status::Unreadable;
        }
        QStringDecoder dec(QStringDecoder::Utf8);
        text = dec(body);
        if (dec.hasError()) {
            i_sError = QStringLiteral("The text is not valid UTF-8.");
            return i_status = Status::Unreadable;
        }
    }

    QString section, sectionName;
    bool inSection = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            if (end < 0)
                continue;
            const QString name = line.mid(1, end - 1).trimmed();
            // A repeated section adds its keys to the first one's; the first key still wins.
            section = fold(name);
            sectionName = name;
            inSection = true;
            i_sections_m[section];
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inSection || eq <= 0)
            continue;
        const QString keyName = line.left(eq).trimmed();
        if (keyName.isEmpty())
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2) {
            const QChar q = value.front();
            if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && value.back() == q)
                value = value.mid(1, value.size() - 2);
        }
        if (value.size() > MAX_VALUE_LENGTH && !i_tooLong)
            i_tooLong = std::make_pair(sectionName, keyName);
        QHash<QString, QString>& keys = i_sections_m[section];
        const QString key = fold(keyName);
        if (keys.contains(key))
            continue;
        keys.insert(key, value);
    }
    return i_status = Status::Loaded;
}

std::optional<QString> IniFile::string(const QString& section, const QString& key) const
{
    const auto s = i_sections_m.constFind(fold(section));
    if (s == i_sections_m.constEnd())
        return std::nullopt;
    const auto v = s->constFind(fold(key));
    if (v == s->constEnd() || v->isEmpty())
        return std::nullopt;
    if (v->size() > MAX_VALUE_LENGTH)
        throw SettingsError(QString::fromUtf8(UpdateMessages::VALUE_TOO_LONG)
                                .arg(MAX_VALUE_LENGTH)
                                .arg(section, key));
    return *v;
}

void IniFile::checkValueLengths() const
{
    if (i_tooLong)
        throw SettingsError(QString::fromUtf8(UpdateMessages::VALUE_TOO_LONG)
                                .arg(MAX_VALUE_LENGTH)
                                .arg(i_tooLong->first, i_tooLong->second));
}

int IniFile::integer(const QString& section, const QString& key) const
{
    const std::optional<QString> v = string(section, key);
    if (!v)
        return -1;
    bool ok = false;
    const int n = v->toInt(&ok, 10);
    return ok ? n : 0;
}

} // namespace update
