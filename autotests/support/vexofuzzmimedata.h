#ifndef VEXOFUZZMIMEDATA_H
#define VEXOFUZZMIMEDATA_H

#include <QByteArray>
#include <QMimeData>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The libFuzzer targets of drop and clipboard readers turn their input into MIME data the same way:
// a list of records, each a format byte, a 16-bit length and that many bytes of data. A format byte
// below 0x80 picks one of the caller's known formats; from 0x80 on, its low seven bits are the length
// of a format name of arbitrary bytes that follows.
namespace VexoFuzz
{
class Reader
{
public:
    Reader(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_size == 0; }

    QByteArray take(std::size_t count)
    {
        count = std::min(count, m_size);
        const QByteArray bytes(reinterpret_cast<const char *>(m_data), qsizetype(count));
        m_data += count;
        m_size -= count;
        return bytes;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
};

template<std::size_t N>
QMimeData *mimeData(const std::uint8_t *data, std::size_t size, const char *const (&knownFormats)[N])
{
    Reader reader(data, size);
    auto *mime = new QMimeData;
    while (!reader.atEnd()) {
        const std::uint8_t formatByte = std::uint8_t(reader.take(1).at(0));
        const QString format = formatByte < 0x80 ? QString::fromLatin1(knownFormats[formatByte % N])
                                                 : QString::fromUtf8(reader.take(formatByte & 0x7f));
        const QByteArray length = reader.take(2);
        const std::size_t count =
            length.size() == 2 ? (std::size_t(std::uint8_t(length.at(0))) << 8) | std::uint8_t(length.at(1)) : 0;
        mime->setData(format, reader.take(count));
    }
    return mime;
}
}

#endif
