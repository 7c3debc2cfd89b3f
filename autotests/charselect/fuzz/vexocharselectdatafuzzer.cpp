#include "vexocharselectdata_p.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

namespace
{
// Code points that reach every kind of lookup: named, remapped, beyond the plane, without a key.
constexpr uint fixedCodePoints[] = {0x0, 0x41, 0xE9, 0x301, 0x4E00, 0xAC01, 0xE000, 0xF8FF, 0xFB00, 0xFFFD,
                                    0x10000, 0x1F600, 0x1FFFF, 0x10FFFF, 0x110000};

void lookUp(VexoCharSelectData &data, uint codePoint)
{
    data.characterName(codePoint);
    data.aliasNames(codePoint);
    data.annotationNotes(codePoint);
    data.approximateEquivalentTexts(codePoint);
    data.equivalentTexts(codePoint);
    data.crossReferenceCodePoints(codePoint);
    data.ideographReadings(codePoint);
    data.generalCategory(codePoint);
    data.isShowable(codePoint);
    data.isCombiningCharacter(codePoint);
    data.blockContaining(codePoint);
    data.blockTitleOf(codePoint);
    data.sectionTitleOf(codePoint);
    data.fromRecordKey(data.toRecordKey(codePoint));
}
}

// Feeds arbitrary bytes to the character database reader as its database, in place (so that a read
// past their end meets the sanitizer's red zone, with no terminating zero to hide it), and calls every
// lookup, the block and section tables and the search on them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray database = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const auto data = VexoCharSelectData::fromBytes(database);
    if (!data->ensureLoaded()) {
        return 0;
    }
    for (const uint codePoint : fixedCodePoints) {
        lookUp(*data, codePoint);
    }
    // Keys taken from the input itself land on the records it describes.
    for (std::size_t offset = 40; offset + 2 <= size && offset < 40 + 2 * 16; offset += 2) {
        lookUp(*data, data->fromRecordKey(qFromLittleEndian<quint16>(bytes + offset)));
    }
    const QStringList sections = data->sectionTitles();
    for (int section = -1; section <= sections.size() + 1; ++section) {
        data->sectionTitle(section);
        data->sectionBlockList(section);
    }
    for (int block = -1; block <= 182; ++block) {
        data->blockTitle(block);
        data->sectionIndexOfBlock(block);
    }
    for (const int block : {-1, 0, 1, 100, 181}) {
        data->blockCodePoints(block);
    }
    for (const char *query : {"a", "latin small", "0041", "U+00E9", "\\303\\251"}) {
        data->searchCharacters(QString::fromLatin1(query));
    }
    return 0;
}
