#include "cmn/util/MessageFormat.h"

#include "cmn/util/DecimalFormat.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

#include <cmath>
#include <limits>
#include <optional>

namespace cmn {

MessageFormatException::MessageFormatException(const QString& text) : std::invalid_argument(text.toStdString())
{
}

QString MessageFormatException::text() const
{
    return QString::fromStdString(what());
}

namespace {

constexpr QChar QUOTE(u'\'');
const QString NULL_TEXT = QStringLiteral("null");

enum class ElementType { None, Number, Date, Time, Choice };

QString keyword(const QString& text)
{
    return text.trimmed().toLower();
}

// Java-style date patterns ("yyyy-MM-dd HH:mm:ss.SSS", "EEE", "a") turned into the Qt form.
QString toQtDatePattern(const QString& pattern)
{
    QString out;
    bool inQuote = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QUOTE) {
            out += c;
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QUOTE) {
                out += QUOTE;
                ++i;
            } else {
                inQuote = !inQuote;
            }
            continue;
        }
        if (inQuote) {
            out += c;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        switch (c.unicode()) {
        case u'S':
            out += QStringLiteral("zzz");
            break;
        case u'a':
            out += QStringLiteral("AP");
            break;
        case u'E':
            out += run >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
            break;
        case u'y': case u'M': case u'd': case u'H': case u'h': case u'm': case u's':
            out += QString(run, c);
            break;
        default:
            if (c.isLetter())
                throw MessageFormatException(QStringLiteral("Unsupported date pattern letter '%1' in \"%2\"").arg(c).arg(pattern));
            out += QString(run, c);
            break;
        }
        i += run - 1;
    }
    return out;
}

// "limit#text|limit<text|..." : the text of the last limit the number reaches.
struct ChoiceFormat {
    QList<double> limits;
    QStringList texts;

    explicit ChoiceFormat(const QString& pattern)
    {
        QString limitText;
        QString text;
        bool inLimit = true;
        bool inQuote = false;
        double limit = 0.0;
        auto finishLimit = [&](QChar relation) {
            const QString t = limitText.trimmed();
            double value = 0.0;
            if (t == QStringLiteral("\u221E")) {
                value = std::numeric_limits<double>::infinity();
            } else if (t == QStringLiteral("-\u221E")) {
                value = -std::numeric_limits<double>::infinity();
            } else {
                bool ok = false;
                value = t.toDouble(&ok);
                if (!ok)
                    throw MessageFormatException(QStringLiteral("Malformed choice limit \"%1\" in \"%2\"").arg(t, pattern));
            }
            if (relation == u'<')
                value = std::nextafter(value, std::numeric_limits<double>::infinity());
            if (!limits.isEmpty() && value <= limits.back())
                throw MessageFormatException(QStringLiteral("Choice limits not in ascending order in \"%1\"").arg(pattern));
            limit = value;
            limitText.clear();
        };
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern.at(i);
            if (c == QUOTE) {
                if (i + 1 < pattern.size() && pattern.at(i + 1) == QUOTE) {
                    (inLimit ? limitText : text) += QUOTE;
                    ++i;
                } else {
                    inQuote = !inQuote;
                }
            } else if (inQuote) {
                (inLimit ? limitText : text) += c;
            } else if (inLimit && (c == u'#' || c == u'<' || c == u'\u2264')) {
                finishLimit(c);
                inLimit = false;
            } else if (!inLimit && c == u'|') {
                limits.append(limit);
                texts.append(text);
                text.clear();
                inLimit = true;
            } else {
                (inLimit ? limitText : text) += c;
            }
        }
        if (inLimit) {
            if (!limitText.trimmed().isEmpty() || limits.isEmpty())
                throw MessageFormatException(QStringLiteral("Malformed choice pattern \"%1\"").arg(pattern));
        } else {
            limits.append(limit);
            texts.append(text);
        }
    }

    QString choose(double number) const
    {
        qsizetype i = 0;
        for (; i < limits.size(); ++i) {
            if (!(number >= limits.at(i)))
                break;
        }
        --i;
        if (i < 0)
            i = 0;
        return texts.at(i);
    }
};

struct Element {
    QString literalBefore;
    int argument = 0;
    ElementType type = ElementType::None;
    QString style;
    std::optional<DecimalFormat> number;
    std::optional<ChoiceFormat> choice;
    std::optional<QLocale::FormatType> dateStyle;
    QString datePattern;
};

QString formatDateTime(const QLocale& locale, const QVariant& value, const Element& e, ElementType kind)
{
    QDateTime dt;
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        dt = value.toDateTime();
        break;
    case QMetaType::QDate:
        dt = value.toDate().startOfDay();
        break;
    case QMetaType::QTime:
        dt = QDateTime(QDate(1970, 1, 1), value.toTime());
        break;
    default:
        if (DecimalFormat::isNumber(value)) {
            dt = QDateTime::fromMSecsSinceEpoch(value.toLongLong());
            break;
        }
        throw MessageFormatException(QStringLiteral("Cannot format the given argument as a date"));
    }
    if (!e.datePattern.isEmpty())
        return locale.toString(dt, e.datePattern);
    const QLocale::FormatType style = e.dateStyle.value_or(QLocale::ShortFormat);
    if (kind == ElementType::Date)
        return locale.toString(dt.date(), style);
    return locale.toString(dt.time(), style);
}

} // namespace

struct MessageFormat::Parsed {
    QString pattern;
    QLocale locale;
    QList<Element> elements;
    QString trailing;
};

namespace {

void makeElement(Element& e, const QString& index, const QString& type, const QString& style, const QLocale& locale,
                 const QString& pattern)
{
    bool allDigits = !index.isEmpty();
    for (QChar c : index) {
        if (c < u'0' || c > u'9') {
            allDigits = false;
            break;
        }
    }
    bool ok = false;
    const int number = index.toInt(&ok);
    if (!allDigits || !ok)
        throw MessageFormatException(QStringLiteral("Can't parse argument number \"%1\" in \"%2\"").arg(index, pattern));
    e.argument = number;

    const QString kind = keyword(type);
    if (kind.isEmpty()) {
        e.type = ElementType::None;
        return;
    }
    const QString styleKey = keyword(style);
    if (kind == QStringLiteral("number")) {
        e.type = ElementType::Number;
        if (styleKey.isEmpty()) {
            e.number.emplace(QString::fromLatin1(DecimalFormat::GENERAL_PATTERN), locale);
        } else if (styleKey == QStringLiteral("integer")) {
            e.number.emplace(QString::fromLatin1(DecimalFormat::INTEGER_PATTERN), locale);
            e.number->setParseIntegerOnly(true);
        } else if (styleKey == QStringLiteral("percent")) {
            e.number.emplace(QString::fromLatin1(DecimalFormat::PERCENT_PATTERN), locale);
        } else if (styleKey == QStringLiteral("currency")) {
            e.number.emplace(QStringLiteral("\u00A4#,##0.00"), locale);
        } else {
            e.number.emplace(style, locale);
        }
    } else if (kind == QStringLiteral("date") || kind == QStringLiteral("time")) {
        e.type = kind == QStringLiteral("date") ? ElementType::Date : ElementType::Time;
        if (styleKey.isEmpty() || styleKey == QStringLiteral("short") || styleKey == QStringLiteral("medium"))
            e.dateStyle = QLocale::ShortFormat;
        else if (styleKey == QStringLiteral("long") || styleKey == QStringLiteral("full"))
            e.dateStyle = QLocale::LongFormat;
        else
            e.datePattern = toQtDatePattern(style);
    } else if (kind == QStringLiteral("choice")) {
        e.type = ElementType::Choice;
        e.choice.emplace(style);
    } else {
        throw MessageFormatException(QStringLiteral("Unknown format type \"%1\" in \"%2\"").arg(type, pattern));
    }
}

} // namespace

MessageFormat::MessageFormat(const QString& pattern, const QLocale& locale)
{
    auto parsed = std::make_shared<Parsed>();
    parsed->pattern = pattern;
    parsed->locale = locale;

    enum { RAW = 0, INDEX = 1, TYPE = 2, STYLE = 3 };
    QString segments[4];
    int part = RAW;
    bool inQuote = false;
    int braceStack = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern.at(i);
        if (part == RAW) {
            if (ch == QUOTE) {
                if (i + 1 < pattern.size() && pattern.at(i + 1) == QUOTE) {
                    segments[part] += ch;
                    ++i;
                } else {
                    inQuote = !inQuote;
                }
            } else if (ch == u'{' && !inQuote) {
                part = INDEX;
            } else {
                segments[part] += ch;
            }
            continue;
        }
        if (inQuote) {
            segments[part] += ch;
            if (ch == QUOTE)
                inQuote = false;
            continue;
        }
        switch (ch.unicode()) {
        case u',':
            if (part < STYLE)
                ++part;
            else
                segments[part] += ch;
            break;
        case u'{':
            ++braceStack;
            segments[part] += ch;
            break;
        case u'}':
            if (braceStack == 0) {
                Element e;
                e.literalBefore = segments[RAW];
                makeElement(e, segments[INDEX], segments[TYPE], segments[STYLE], locale, pattern);
                parsed->elements.append(std::move(e));
                for (QString& s : segments)
                    s.clear();
                part = RAW;
            } else {
                --braceStack;
                segments[part] += ch;
            }
            break;
        case u' ':
            // leading blanks of the type are skipped
            if (part != TYPE || !segments[TYPE].isEmpty())
                segments[part] += ch;
            break;
        case u'\'':
            inQuote = true;
            segments[part] += ch;
            break;
        default:
            segments[part] += ch;
            break;
        }
    }
    if (part != RAW)
        throw MessageFormatException(QStringLiteral("Unmatched braces in the pattern \"%1\"").arg(pattern));
    parsed->trailing = segments[RAW];
    i_parsed = std::move(parsed);
}

MessageFormat::~MessageFormat() = default;
MessageFormat::MessageFormat(const MessageFormat& other) = default;
MessageFormat& MessageFormat::operator=(const MessageFormat& other) = default;
MessageFormat::MessageFormat(MessageFormat&&) noexcept = default;
MessageFormat& MessageFormat::operator=(MessageFormat&&) noexcept = default;

QString MessageFormat::pattern() const
{
    return i_parsed->pattern;
}

QString MessageFormat::format(const QVariantList& arguments) const
{
    const Parsed& p = *i_parsed;
    QString out;
    for (const Element& e : p.elements) {
        out += e.literalBefore;
        if (e.argument >= arguments.size()) {
            out += u'{';
            out += QString::number(e.argument);
            out += u'}';
            continue;
        }
        const QVariant& value = arguments.at(e.argument);
        if (!value.isValid()) {
            out += NULL_TEXT;
            continue;
        }
        switch (e.type) {
        case ElementType::None: {
            const int id = value.metaType().id();
            QString text;
            if (DecimalFormat::isNumber(value)) {
                const DecimalFormat general(QString::fromLatin1(DecimalFormat::GENERAL_PATTERN), p.locale);
                general.formatVariant(value, text);
            } else if (id == QMetaType::QDateTime) {
                text = p.locale.toString(value.toDateTime(), QLocale::ShortFormat);
            } else if (id == QMetaType::QDate) {
                text = p.locale.toString(value.toDate(), QLocale::ShortFormat);
            } else if (id == QMetaType::QTime) {
                text = p.locale.toString(value.toTime(), QLocale::ShortFormat);
            } else if (id == QMetaType::Bool) {
                text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            } else {
                text = value.toString();
            }
            out += text;
            break;
        }
        case ElementType::Number: {
            QString text;
            if (!e.number->formatVariant(value, text))
                throw MessageFormatException(QStringLiteral("Cannot format argument {%1} as a number in \"%2\"")
                                                 .arg(e.argument)
                                                 .arg(p.pattern));
            out += text;
            break;
        }
        case ElementType::Date:
        case ElementType::Time:
            out += formatDateTime(p.locale, value, e, e.type);
            break;
        case ElementType::Choice: {
            if (!DecimalFormat::isNumber(value))
                throw MessageFormatException(QStringLiteral("Cannot format argument {%1} as a choice in \"%2\"")
                                                 .arg(e.argument)
                                                 .arg(p.pattern));
            const QString chosen = e.choice->choose(value.toDouble());
            out += chosen.contains(u'{') ? MessageFormat(chosen, p.locale).format(arguments) : chosen;
            break;
        }
        }
    }
    out += p.trailing;
    return out;
}

QString MessageFormat::format(const QString& pattern, const QVariantList& arguments)
{
    // The same few patterns (paths, log and message lines) are formatted again and again, on a
    // hot folder's pass once or twice for every file: each thread keeps the patterns it parsed,
    // for the locale they were parsed in, so a change of the default locale parses them anew.
    struct Cached
    {
        QLocale locale;
        MessageFormat format;
    };
    constexpr qsizetype MAX_CACHED = 256;
    thread_local QHash<QString, Cached> cache;
    const QLocale locale;
    auto it = cache.find(pattern);
    if (it == cache.end() || !(it->locale == locale)) {
        MessageFormat parsed(pattern, locale); // a faulty pattern throws and is not kept
        if (cache.size() >= MAX_CACHED)
            cache.clear();
        it = cache.insert(pattern, Cached{locale, std::move(parsed)});
    }
    return it->format.format(arguments);
}

} // namespace cmn
