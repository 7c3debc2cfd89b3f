/*
 * Reads and writes INI text for QSettings as a custom format. On reading, the whole device is
 * decoded as UTF-8, continued lines are joined, and each "key=value" line passes through key
 * unescaping, splitting into elements and typing of each element before it enters the map under
 * "section/key". Writing goes the other way, from map entries to escaped lines grouped under
 * section headers. The two directions depend on each other: a change to an escape, a prefix or the
 * stream version on one side needs its match on the other.
 */
#include "vexorecentfilesformat_p.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>
#include <QUrl>

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The value of the hex digits text[from, from + count), or -1 when they are not all hex digits.
int hexValue(QStringView text, qsizetype from, qsizetype count)
{
    // Digits cut off by the end of the text give -1: in "a%4" they would have to reach index 4 of
    // a text of 3, so the percent sign stays literal.
    if (from + count > text.size()) {
        return -1;
    }
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (!isHexDigit(c)) {
            return -1;
        }
        // OR with 0x20 folds upper case to lower, so "2F" gives 2 * 16 + 15 = 47, the slash.
        value = value * 16 + (c <= u'9' ? c.unicode() - '0' : (c.unicode() | 0x20) - 'a' + 10);
    }
    return value;
}

// "%XX" and "%UXXXX" stand for other characters, "\" separates groups.
QString unescapedKey(QStringView key)
{
    QString result;
    result.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (c == u'\\') {
            result += u'/';
            continue;
        }
        if (c == u'%') {
            // The wide form needs exactly four digits, as in "%U20AC"; skipping 5 here and 1 in
            // the loop passes all six characters. With fewer digits the narrow form fails too,
            // since "U" is no hex digit, and the percent sign is kept.
            if (const int wide = i + 1 < key.size() && key.at(i + 1) == u'U' ? hexValue(key, i + 2, 4) : -1; wide >= 0) {
                result += QChar(ushort(wide));
                i += 5;
                continue;
            }
            if (const int narrow = hexValue(key, i + 1, 2); narrow >= 0) {
                result += QChar(ushort(narrow));
                i += 2;
                continue;
            }
        }
        result += c;
    }
    return result;
}

// The inverse of unescapedKey(): "a b/c" becomes "a%20b\c". The result is pure ASCII, so the
// callers' toLatin1() loses nothing.
QString escapedKey(const QString &key)
{
    QString result;
    for (const QChar c : key) {
        const ushort u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-'
            || u == '.') {
            result += c;
        } else if (u == '/') {
            result += u'\\';
        } else if (u <= 0xff) {
            result += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        } else {
            result += QStringLiteral("%U%1").arg(u, 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    return result;
}

// The value's elements with quotes and backslash escapes resolved; more than one when unquoted commas
// make it a list.
QStringList unescapedElements(QStringView value)
{
    QStringList elements;
    QString current;
    bool quoted = false;
    bool sawQuotes = false;
    auto finish = [&] {
        elements.append(sawQuotes ? current : current.trimmed());
        current.clear();
        sawQuotes = false;
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'"') {
            quoted = !quoted;
            sawQuotes = true;
        } else if (c == u',' && !quoted) {
            finish();
        } else if (c == u'\\' && i + 1 < value.size()) {
            // Taking the next character here keeps an escaped quote from toggling the quoted state
            // and an escaped comma from splitting the value. A lone backslash at the very end
            // falls to the last branch and stays.
            const QChar next = value.at(++i);
            switch (next.unicode()) {
            case 'a': current += QChar(0x07); break;
            case 'b': current += QChar(0x08); break;
            case 'f': current += QChar(0x0c); break;
            case 'n': current += QChar(0x0a); break;
            case 'r': current += QChar(0x0d); break;
            case 't': current += QChar(0x09); break;
            case 'v': current += QChar(0x0b); break;
            case 'x': {
                uint code = 0;
                while (i + 1 < value.size() && isHexDigit(value.at(i + 1))) {
                    // The escape takes hex digits for as long as they last, and the mask keeps the
                    // low 16 bits: "\x12345" ends as 0x2345.
                    code = (code << 4 | uint(hexValue(value, i + 1, 1))) & 0xffff;
                    ++i;
                }
                current += QChar(ushort(code));
                break;
            }
            default:
                if (next >= u'0' && next <= u'7') {
                    uint code = uint(next.unicode() - '0');
                    while (i + 1 < value.size() && value.at(i + 1) >= u'0' && value.at(i + 1) <= u'7') {
                        // Octal works the same way: "\101" runs through 1, 8 and 65, which is "A".
                        code = (code << 3 | uint(value.at(i + 1).unicode() - '0')) & 0xffff;
                        ++i;
                    }
                    current += QChar(ushort(code));
                } else {
                    current += next;
                }
            }
        } else {
            current += c;
        }
    }
    // Runs even for an empty value, so the list has at least one element and the caller may use
    // constFirst().
    finish();
    return elements;
}

// One element as the value it stands for; an invalid QVariant for what this reader does not read.
QVariant elementValue(const QString &element)
{
    if (!element.startsWith(u'@')) {
        return element;
    }
    if (element.startsWith(QLatin1String("@@"))) {
        return element.mid(1);
    }
    if (!element.endsWith(u')')) {
        return element;
    }
    if (element.startsWith(QLatin1String("@ByteArray("))) {
        // The prefix has 11 characters and the closing bracket is one more, hence size - 12.
        // Latin-1 turns each character up to 0xff back into the one byte it was escaped from.
        return element.mid(11, element.size() - 12).toLatin1();
    }
    if (element.startsWith(QLatin1String("@Variant("))) {
        const QByteArray bytes = element.mid(9, element.size() - 10).toLatin1();
        QDataStream stream(bytes);
        // Must be the version valueText() writes with, as it fixes the layout of the type number
        // and the URL behind it.
        stream.setVersion(QDataStream::Qt_4_0);
        quint32 type = 0;
        stream >> type;
        // A URL is read as a byte array, in bounded steps whatever its length says.
        if (type != quint32(QMetaType::QUrl)) {
            return QVariant();
        }
        QUrl url;
        stream >> url;
        // A payload that ends too early leaves a bad status, and the invalid value makes readIni()
        // drop the key.
        return stream.status() == QDataStream::Ok ? QVariant(url) : QVariant();
    }
    return element;
}

// Reports success whatever the lines hold: one that cannot be used is left out and the rest still
// load.
bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    const QString text = QString::fromUtf8(device.readAll());
    QString section;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        // A backslash at the end of a line continues the value on the next one.
        while (line.endsWith(u'\\') && !line.endsWith(QLatin1String("\\\\")) && n + 1 < lines.size()) {
            // The joined line is tested again, so a value may span many lines: "k=ab\" followed by
            // "cd" gives "k=abcd". Advancing n keeps the joined line from being read again on its
            // own.
            line.chop(1);
            line += lines.at(++n);
        }
        const QStringView trimmed = QStringView(line).trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#')) {
            continue;
        }
        if (trimmed.startsWith(u'[')) {
            const qsizetype end = trimmed.indexOf(u']');
            // Without a closing bracket the rest of the line is the name.
            const QStringView name = trimmed.mid(1, end < 0 ? -1 : end - 1).trimmed();
            // [General] holds the keys outside any group; a group of that name is written "%General".
            if (name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
                section.clear();
            } else if (name.compare(QLatin1String("%General"), Qt::CaseInsensitive) == 0) {
                section = name.mid(1).toString();
            } else {
                section = unescapedKey(name);
            }
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        if (equals <= 0) {
            continue;
        }
        // The first "=" ends the key, because escapedKey() writes one inside a key as "%3D"; later
        // ones belong to the value.
        const QString key = unescapedKey(trimmed.left(equals).trimmed());
        const QStringList elements = unescapedElements(trimmed.mid(equals + 1));
        QVariant value;
        if (elements.size() == 1) {
            value = elementValue(elements.constFirst());
        } else {
            QStringList list;
            for (const QString &element : elements) {
                const QVariant item = elementValue(element);
                if (item.userType() != QMetaType::QString) {
                    // Lists hold strings only: a single element of another type drops the whole
                    // list, and with it the key.
                    list.clear();
                    break;
                }
                list.append(item.toString());
            }
            if (!list.isEmpty()) {
                value = list;
            }
        }
        if (value.isValid() && !key.isEmpty()) {
            map.insert(section.isEmpty() ? key : section + u'/' + key, value);
        }
    }
    return true;
}

// Escapes everything but printable ASCII, and a hex digit right after a hex escape, which would
// otherwise extend it.
QByteArray escapedText(const QString &text)
{
    QByteArray result;
    bool afterHex = false;
    const QByteArray utf8 = text.toUtf8();
    // Works on UTF-8 bytes. Those from 0x80 up pass through unescaped, and readIni() decodes them
    // again.
    for (const char byte : utf8) {
        const uchar c = uchar(byte);
        if (c == '\\' || c == '"') {
            result += '\\';
            result += char(c);
            afterHex = false;
        } else if (c < 0x20 || c == 0x7f || (afterHex && isHexDigit(QLatin1Char(char(c))))) {
            // Byte 0x01 followed by "b" becomes "\x1\x62"; a plain "b" would read back as the
            // single character 0x1b.
            result += "\\x" + QByteArray::number(c, 16);
            afterHex = true;
        } else {
            result += char(c);
            afterHex = false;
        }
    }
    return result;
}

// The Latin-1 bytes of a QVariant stream, each byte outside printable ASCII as a hex escape.
QByteArray escapedBytes(const QByteArray &bytes)
{
    QByteArray result;
    bool afterHex = false;
    for (const char byte : bytes) {
        const uchar c = uchar(byte);
        if (c == '\\' || c == '"') {
            result += '\\';
            result += char(c);
            afterHex = false;
        } else if (c < 0x20 || c >= 0x7f || (afterHex && isHexDigit(QLatin1Char(char(c))))) {
            // Bytes from 0x7f up must be escaped here: written raw, they would be decoded as UTF-8
            // and not come back as the same bytes.
            result += "\\x" + QByteArray::number(c, 16);
            afterHex = true;
        } else {
            result += char(c);
            afterHex = false;
        }
    }
    return result;
}

QByteArray valueText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QUrl: {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        // Streams the QVariant, not the bare URL, so that the type number elementValue() checks
        // comes first.
        stream << value;
        return "\"@Variant(" + escapedBytes(bytes) + ")\"";
    }
    case QMetaType::QByteArray:
        return "\"@ByteArray(" + escapedBytes(value.toByteArray()) + ")\"";
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        // Numbers and booleans carry no type mark and read back as strings, which QVariant
        // converts on request.
        return value.toString().toLatin1();
    case QMetaType::QStringList: {
        QByteArray list;
        const QStringList items = value.toStringList();
        for (const QString &item : items) {
            if (!list.isEmpty()) {
                list += ", ";
            }
            list += '"' + escapedText(item.startsWith(u'@') ? u'@' + item : item) + '"';
        }
        return list;
    }
    default: {
        const QString text = value.toString();
        // A leading "@" is doubled so that "@home" is not taken for a typed value; elementValue()
        // removes one again.
        return '"' + escapedText(text.startsWith(u'@') ? u'@' + text : text) + '"';
    }
    }
}

bool writeIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    // The map is sorted by key, so the keys of one section come together; top-level keys first, as
    // the General section.
    QByteArray text;
    QString section;
    bool first = true;
    auto startSection = [&](const QString &name) {
        if (!first) {
            text += '\n';
        }
        first = false;
        section = name;
        const QString header = name.isEmpty() ? QStringLiteral("General")
            : name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ? u'%' + name
                                                                                 : escapedKey(name);
        text += '[' + header.toLatin1() + "]\n";
    };
    // Two passes, because sorting mixes the kinds: with "a", "b/c" and "d", a single pass would
    // open General twice.
    for (const bool topLevel : {true, false}) {
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            const qsizetype slash = it.key().indexOf(u'/');
            if ((slash < 0) != topLevel) {
                continue;
            }
            const QString name = topLevel ? QString() : it.key().left(slash);
            // The test of first matters for top-level keys: their name is empty, as section is at
            // the start, so without it they would get no header.
            if (first || name != section) {
                startSection(name);
            }
            text += escapedKey(topLevel ? it.key() : it.key().mid(slash + 1)).toLatin1() + '=' + valueText(it.value())
                + '\n';
        }
    }
    // A failed write returns -1 and a short one fewer bytes; both report failure.
    return device.write(text) == text.size();
}

} // namespace

QSettings::Format VexoPrivate::recentFilesFormat()
{
    // The static registers the format once, on the first call; registering on each call would use
    // up Qt's limited number of custom formats.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), readIni, writeIni);
    return format;
}
