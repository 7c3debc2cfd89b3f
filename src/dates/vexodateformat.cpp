#include "vexodateformat_p.h"

#include <QRegularExpression>

QString VexoDateFormat::fullYearFormat(const QLocale &locale, QLocale::FormatType type)
{
    QString format = locale.dateFormat(type);
    // The second pass folds the eight "y" that the first one makes of a pattern that already had four.
    format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    format.replace(QLatin1String("yyyyyyyy"), QLatin1String("yyyy"));
    return format;
}

namespace
{
// Day and month given with one digit where the pattern has two: users type "1.2." as often as "01.02.".
QString relaxed(QString format)
{
    static const QRegularExpression twoDigitField(QStringLiteral("(?<![dM])(dd|MM)(?![dM])"));
    QRegularExpressionMatchIterator it = twoDigitField.globalMatch(format);
    int removed = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        format.remove(match.capturedStart() - removed, 1);
        ++removed;
    }
    return format;
}
}

/*!
    Reads text as a date of locale. The format of type comes first, then the locale's long, short and
    narrow formats, each as the locale writes it and then with a four-digit year, and ISO 8601
    ("2024-05-17") last. The locale's own pattern goes before its four-digit form so that a typed
    two-digit year keeps the century that QLocale::toDate gives it (1900 to 1999) instead of being read
    as a year of the first century. Day and month may be typed with one digit where the pattern has two.
*/
QDate VexoDateFormat::readDate(const QLocale &locale, const QString &text, QLocale::FormatType type)
{
    const QLocale::FormatType types[] = {type, QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat};
    for (const QLocale::FormatType each : types) {
        if (each == type && &each != &types[0]) {
            continue;
        }
        for (const QString &format : {locale.dateFormat(each), fullYearFormat(locale, each)}) {
            const QDate date = locale.toDate(text, relaxed(format));
            if (date.isValid()) {
                return date;
            }
        }
    }
    return locale.toDate(text, QStringLiteral("yyyy-MM-dd"));
}
