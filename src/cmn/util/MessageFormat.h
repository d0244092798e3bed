#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace cmn {

// A malformed message pattern (unmatched braces, a bad argument number, an unknown format type,
// a malformed number or choice sub-pattern), or an argument that its element cannot format
// ("{0,number}" given a text).
class MessageFormatException : public std::invalid_argument {
public:
    explicit MessageFormatException(const QString& text);
    QString text() const;
};

// The one formatter of message patterns:
//   "{0}"                  the argument as text; numbers in the general form "#,##0.###" of the
//                          locale (1234.5 gives 1,234.5), date-times in the locale's short form
//   "{0,number}"           the same general number form; the argument must be a number
//   "{0,number,##00}"      a decimal pattern (DecimalFormat.h): at least two digits, zero
//                          padded, no grouping ("{0,number,###000}" of 7 gives 007)
//   "{0,number,integer}", "{0,number,percent}", "{0,number,currency}"
//   "{0,date[,short|medium|long|full|pattern]}", "{0,time[,...]}"
//   "{0,choice,0#none|1#one|1<{0} files}"
// Apostrophes quote: "'{'" is a literal brace, "''" one apostrophe, and text between two single
// apostrophes is copied as it is. A placeholder whose argument is missing is written out as
// itself: "{1}" with one argument stays "{1}". A null QVariant is written as "null"; a null
// QString as the empty text.
// Malformed patterns throw MessageFormatException when the pattern is parsed (the constructor
// and the static format functions).
// Arguments: a QVariantList, or any number of plain values (texts, numbers, QChar, bool,
// QDateTime ...) through the variadic static form:
//   MessageFormat::format("page{0,number,###000}.ppx", 7)            -> "page007.ppx"
//   MessageFormat::format("{0}_{1,number,####0000}", QString("A"), 12) -> "A_0012"
class MessageFormat {
public:
    explicit MessageFormat(const QString& pattern, const QLocale& locale = QLocale());
    ~MessageFormat();
    MessageFormat(const MessageFormat& other);
    MessageFormat& operator=(const MessageFormat& other);
    MessageFormat(MessageFormat&&) noexcept;
    MessageFormat& operator=(MessageFormat&&) noexcept;

    QString format(const QVariantList& arguments) const;
    QString pattern() const;

    static QString format(const QString& pattern, const QVariantList& arguments);

    template <typename... Args>
    static QString format(const QString& pattern, const Args&... arguments)
    {
        return format(pattern, QVariantList{toArgument(arguments)...});
    }

    // The argument as the formatter takes it (texts of char arrays, enums as numbers).
    template <typename T>
    static QVariant toArgument(const T& value)
    {
        if constexpr (std::is_same_v<T, QVariant>)
            return value;
        else if constexpr (std::is_same_v<T, char>)
            return QVariant(QString(QChar::fromLatin1(value)));
        else if constexpr (std::is_same_v<T, bool>)
            return QVariant(value);
        else if constexpr (std::is_enum_v<T>)
            return QVariant(static_cast<qint64>(value));
        else if constexpr (std::is_arithmetic_v<T>)
            return QVariant::fromValue(value);
        else if constexpr (std::is_convertible_v<const T&, QString>)
            return QVariant(QString(value));
        else
            return QVariant::fromValue(value);
    }

private:
    struct Parsed;
    std::shared_ptr<const Parsed> i_parsed;
};

} // namespace cmn
