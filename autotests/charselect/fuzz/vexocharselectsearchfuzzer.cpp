#include "vexocharselectdata_p.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Feeds arbitrary text to the character search. The first byte chooses how the rest becomes a
// string: as UTF-8 (so broken sequences go through the decoder) or as raw UTF-16 units (so lone
// surrogates and every other unit reach the search unchanged).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static VexoCharSelectData *const database = [] {
        VexoCharSelectData *instance = VexoCharSelectData::instance();
        instance->ensureLoaded();
        return instance;
    }();
    if (size == 0) {
        return 0;
    }
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const qsizetype restSize = qsizetype(size - 1);
    const QString query = (data[0] & 1) ? QString::fromUtf8(rest, restSize)
                                        : QString(reinterpret_cast<const QChar *>(rest), restSize / 2);
    const QList<uint> found = database->searchCharacters(query);
    for (const uint codePoint : found) {
        if (codePoint > 0x10FFFF) {
            __builtin_trap();
        }
    }
    return 0;
}
