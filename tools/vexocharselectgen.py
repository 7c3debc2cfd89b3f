#!/usr/bin/env python3
"""Writes the character database that VexoCharSelectData reads, and its search index.

Reads UnicodeData.txt, NamesList.txt, Blocks.txt and Unihan_Readings.txt.bz2 from a Unicode
character database folder (Debian's unicode-data package installs one under /usr/share/unicode) and
writes the binary files compiled into the library:

    vexocharselectgen.py [--unicode-dir DIR] [--index INDEX] [--block-names HEADER] OUTPUT

OUTPUT is the database; INDEX (default: OUTPUT with "-data" replaced by "-index") the word index of
its names and annotations, which the library reads in place instead of building it at run time;
HEADER (default: src/charselect/vexocharselectblocknames_p.h of this repository) lists the block
names for the translation tools, which cannot see texts that only the database holds.

Everything is keyed by 16-bit record keys: the Basic Multilingual Plane without U+E000..U+EFFF (the
first part of the private use area, which has no names to show) plus U+1F000..U+1FFFF, squeezed into
the freed range. The output depends only on the input files, so regenerating it from the same files
gives the same bytes.

Any inconsistency between the Unicode data and our section assignment stops the script with an error:
a silently incomplete database would show up only as blocks missing from the selector.
"""

import argparse
import bz2
import os
import re
import struct
import sys
import unicodedata

# Sections, in the order the selector shows them, each with its blocks in display order. Every block
# that has record keys must appear exactly once.
SECTIONS = (
    ('European Scripts', (
        'Basic Latin', 'Latin-1 Supplement', 'Latin Extended-A', 'Latin Extended-B', 'Latin Extended-C',
        'Latin Extended-D', 'Latin Extended-E', 'Latin Extended Additional', 'Armenian', 'Coptic',
        'Cyrillic', 'Cyrillic Supplement', 'Cyrillic Extended-A', 'Cyrillic Extended-B',
        'Cyrillic Extended-C', 'Georgian', 'Georgian Supplement', 'Georgian Extended', 'Glagolitic',
        'Greek and Coptic', 'Greek Extended', 'Ogham', 'Runic',
    )),
    ('African Scripts', (
        'Bamum', 'Ethiopic', 'Ethiopic Supplement', 'Ethiopic Extended', 'Ethiopic Extended-A', 'NKo',
        'Tifinagh', 'Vai',
    )),
    ('Middle Eastern Scripts', (
        'Arabic', 'Arabic Supplement', 'Arabic Extended-A', 'Arabic Extended-B',
        'Arabic Presentation Forms-A', 'Arabic Presentation Forms-B', 'Hebrew', 'Mandaic', 'Samaritan',
        'Syriac', 'Syriac Supplement',
    )),
    ('Central Asian Scripts', (
        'Mongolian', 'Phags-pa', 'Tibetan',
    )),
    ('South Asian Scripts', (
        'Bengali', 'Common Indic Number Forms', 'Devanagari', 'Devanagari Extended', 'Gujarati',
        'Gurmukhi', 'Kannada', 'Lepcha', 'Limbu', 'Malayalam', 'Meetei Mayek',
        'Meetei Mayek Extensions', 'Ol Chiki', 'Oriya', 'Saurashtra', 'Sinhala', 'Syloti Nagri',
        'Tamil', 'Telugu', 'Thaana', 'Vedic Extensions',
    )),
    ('Southeast Asian Scripts', (
        'Cham', 'Kayah Li', 'Khmer', 'Khmer Symbols', 'Lao', 'Myanmar', 'Myanmar Extended-A',
        'Myanmar Extended-B', 'New Tai Lue', 'Tai Le', 'Tai Tham', 'Tai Viet', 'Thai',
    )),
    ('Indonesia and Oceania Scripts', (
        'Balinese', 'Batak', 'Buginese', 'Buhid', 'Hanunoo', 'Javanese', 'Rejang', 'Sundanese',
        'Sundanese Supplement', 'Tagalog', 'Tagbanwa',
    )),
    ('East Asian Scripts', (
        'Bopomofo', 'Bopomofo Extended', 'CJK Unified Ideographs', 'CJK Unified Ideographs Extension A',
        'CJK Compatibility', 'CJK Compatibility Ideographs', 'CJK Compatibility Forms',
        'CJK Radicals Supplement', 'CJK Strokes', 'CJK Symbols and Punctuation',
        'Enclosed CJK Letters and Months', 'Hangul Jamo', 'Hangul Jamo Extended-A',
        'Hangul Jamo Extended-B', 'Hangul Compatibility Jamo', 'Hangul Syllables', 'Hiragana',
        'Ideographic Description Characters', 'Kanbun', 'Kangxi Radicals', 'Katakana',
        'Katakana Phonetic Extensions', 'Lisu', 'Yi Radicals', 'Yi Syllables',
    )),
    ('American Scripts', (
        'Cherokee', 'Cherokee Supplement', 'Unified Canadian Aboriginal Syllabics',
        'Unified Canadian Aboriginal Syllabics Extended',
    )),
    ('Symbols', (
        'General Punctuation', 'Alchemical Symbols', 'Braille Patterns', 'Chess Symbols',
        'Control Pictures', 'Currency Symbols', 'Dingbats', 'Domino Tiles', 'Emoticons',
        'Enclosed Alphanumerics', 'Enclosed Alphanumeric Supplement', 'Enclosed Ideographic Supplement',
        'Mahjong Tiles', 'Miscellaneous Symbols', 'Miscellaneous Symbols and Pictographs',
        'Miscellaneous Technical', 'Optical Character Recognition', 'Ornamental Dingbats',
        'Playing Cards', 'Small Form Variants', 'Supplemental Punctuation',
        'Supplemental Symbols and Pictographs', 'Symbols and Pictographs Extended-A',
        'Symbols for Legacy Computing', 'Transport and Map Symbols', 'Vertical Forms',
        'Yijing Hexagram Symbols',
    )),
    ('Mathematical Symbols', (
        'Arrows', 'Block Elements', 'Box Drawing', 'Geometric Shapes', 'Geometric Shapes Extended',
        'Letterlike Symbols', 'Mathematical Operators', 'Miscellaneous Mathematical Symbols-A',
        'Miscellaneous Mathematical Symbols-B', 'Miscellaneous Symbols and Arrows', 'Number Forms',
        'Superscripts and Subscripts', 'Supplemental Arrows-A', 'Supplemental Arrows-B',
        'Supplemental Arrows-C', 'Supplemental Mathematical Operators',
    )),
    ('Phonetic Symbols', (
        'IPA Extensions', 'Modifier Tone Letters', 'Phonetic Extensions',
        'Phonetic Extensions Supplement', 'Spacing Modifier Letters',
    )),
    ('Combining Diacritics', (
        'Combining Diacritical Marks', 'Combining Diacritical Marks Extended',
        'Combining Diacritical Marks Supplement', 'Combining Diacritical Marks for Symbols',
        'Combining Half Marks',
    )),
    ('Other', (
        'Alphabetic Presentation Forms', 'Halfwidth and Fullwidth Forms', 'High Private Use Surrogates',
        'High Surrogates', 'Low Surrogates', 'Private Use Area', 'Specials', 'Variation Selectors',
    )),
)

CATEGORIES = (
    'Mn', 'Mc', 'Me', 'Nd', 'Nl', 'No', 'Zs', 'Zl', 'Zp', 'Cc', 'Cf', 'Cs', 'Co', 'Cn',
    'Lu', 'Ll', 'Lt', 'Lm', 'Lo', 'Pc', 'Pd', 'Ps', 'Pe', 'Pi', 'Pf', 'Po', 'Sm', 'Sc', 'Sk', 'So',
)
# The reader chooses its key scheme by the block count; with more blocks than this it rejects the file.
ACCEPTED_BLOCK_COUNTS = range(174, 181)

IDEOGRAPH_FIELDS = ('kDefinition', 'kCantonese', 'kMandarin', 'kTang', 'kKorean', 'kJapaneseKun',
                    'kJapaneseOn')

NO_KEY = 0xFFFF
HEADER_SIZE = 40
DETAIL_RECORD_SIZE = 27
IDEOGRAPH_RECORD_SIZE = 2 + 4 * len(IDEOGRAPH_FIELDS)


class GeneratorError(Exception):
    pass


def record_key(code_point):
    """The record key of a code point, or None when it has none."""
    if 0xE000 <= code_point <= 0xEFFF:
        return None
    if 0xF000 <= code_point <= 0xFFFF:
        key = code_point - 0x1000
    elif 0x1F000 <= code_point <= 0x1FFFF:
        key = code_point - 0x10000
    elif code_point > 0xFFFF:
        return None
    else:
        key = code_point
    return None if key == NO_KEY else key


def read_lines(path):
    opener = bz2.open if path.endswith('.bz2') else open
    try:
        with opener(path, 'rt', encoding='utf-8') as f:
            return f.read().splitlines()
    except OSError as error:
        raise GeneratorError('cannot read %s: %s' % (path, error.strerror or error))


def read_blocks(path):
    """(first key, last key, name) of every block that has record keys, in code point order."""
    blocks = []
    for line in read_lines(path):
        m = re.match(r'^([0-9A-F]{4,6})\.\.([0-9A-F]{4,6}); (.+?)\s*$', line)
        if not m:
            continue
        first, last = int(m.group(1), 16), int(m.group(2), 16)
        keys = [k for k in (record_key(c) for c in range(first, last + 1)) if k is not None]
        if keys:
            blocks.append((min(keys), max(keys), m.group(3)))
    blocks.sort()
    if not blocks:
        raise GeneratorError('%s lists no blocks' % path)
    return blocks


def read_names(path):
    """key -> (category value + 1, name) for every character of the data file that has a key."""
    names = {}
    for number, line in enumerate(read_lines(path), 1):
        fields = line.split(';')
        if len(fields) < 3:
            continue
        try:
            code_point = int(fields[0], 16)
            category = CATEGORIES.index(fields[2]) + 1
        except ValueError:
            raise GeneratorError('%s:%d: cannot read "%s"' % (path, number, line))
        key = record_key(code_point)
        if key is not None:
            names[key] = (category, fields[1])
    return names


SEE_ALSO_FORMS = (
    re.compile(r'^\(.* - ([0-9A-F]{4,6})\)$'),
    re.compile(r'^([0-9A-F]{4,6})$'),
)


def read_annotations(path):
    """key -> [aliases, notes, approximate equivalents, equivalents, see-also keys]."""
    details = {}
    current = None
    for number, line in enumerate(read_lines(path), 1):
        if line.startswith('@'):
            # What follows a header or a notice explains the header, not the character before it.
            current = None
            continue
        m = re.match(r'^([0-9A-F]{4,6})\t', line)
        if m:
            key = record_key(int(m.group(1), 16))
            current = details.setdefault(key, [[], [], [], [], []]) if key is not None else None
            continue
        if current is None or not line.startswith('\t') or len(line) < 4 or line[2] != ' ':
            continue
        marker, text = line[1], line[3:]
        if marker == '=':
            current[0].append(text)
        elif marker == '*':
            current[1].append(text)
        elif marker == '#':
            current[2].append(text)
        elif marker == ':':
            current[3].append(text)
        elif marker == 'x':
            for form in SEE_ALSO_FORMS:
                found = form.match(text)
                if found:
                    break
            else:
                raise GeneratorError('%s:%d: unknown cross reference "%s"' % (path, number, text))
            target = record_key(int(found.group(1), 16))
            if target is not None:
                current[4].append(target)
    return {key: lists for key, lists in details.items() if any(lists)}


def read_ideographs(path):
    """key -> the seven reading fields (None where absent) of every ideograph that has one."""
    readings = {}
    for number, line in enumerate(read_lines(path), 1):
        if not line.startswith('U+'):
            continue
        fields = line.split('\t')
        if len(fields) != 3:
            raise GeneratorError('%s:%d: cannot read "%s"' % (path, number, line))
        if fields[1] not in IDEOGRAPH_FIELDS:
            continue
        key = record_key(int(fields[0][2:], 16))
        if key is not None:
            readings.setdefault(key, [None] * len(IDEOGRAPH_FIELDS))[
                IDEOGRAPH_FIELDS.index(fields[1])] = fields[2]
    return readings


def section_table(blocks):
    """(section, block) records grouped by section, checked against the blocks of the data."""
    numbers = {}
    for number, (_, _, name) in enumerate(blocks):
        numbers[name] = number
    known = set(name for _, names in SECTIONS for name in names)
    missing = [name for _, _, name in blocks if name not in known]
    if missing:
        raise GeneratorError('no section for the blocks: %s' % ', '.join(missing))
    records = []
    assigned = set()
    for section, (section_name, block_names) in enumerate(SECTIONS):
        for name in block_names:
            if name not in numbers:
                raise GeneratorError('section "%s" names the block "%s", which does not exist'
                                     % (section_name, name))
            if name in assigned:
                raise GeneratorError('block "%s" is assigned twice' % name)
            assigned.add(name)
            records.append((section, numbers[name]))
    return records


def zstring(text):
    return text.encode('utf-8') + b'\0'


def count_byte(items, what, key):
    if len(items) > 255:
        raise GeneratorError('U+%04X has %d %s, more than a record can count' % (key, len(items), what))
    return len(items)


def build(unicode_dir):
    path = lambda name: os.path.join(unicode_dir, name)
    blocks = read_blocks(path('Blocks.txt'))
    if len(blocks) not in ACCEPTED_BLOCK_COUNTS:
        raise GeneratorError('%d blocks have record keys; the reader accepts %d to %d'
                             % (len(blocks), ACCEPTED_BLOCK_COUNTS[0], ACCEPTED_BLOCK_COUNTS[-1]))
    sections = section_table(blocks)
    names = read_names(path('UnicodeData.txt'))
    details = read_annotations(path('NamesList.txt'))
    ideographs = read_ideographs(path('Unihan_Readings.txt.bz2'))

    out = bytearray(HEADER_SIZE)
    header = [HEADER_SIZE]

    name_offsets = {}
    for key in sorted(names):
        category, name = names[key]
        name_offsets[key] = len(out)
        out += bytes((category,)) + zstring(name)
    header.append(len(out))
    for key in sorted(names):
        out += struct.pack('<HI', key, name_offsets[key])
    header.append(len(out))

    detail_records = []
    for key in sorted(details):
        fields = [key]
        for number, (items, what) in enumerate(zip(details[key], ('aliases', 'notes',
                                                   'approximate equivalents', 'equivalents',
                                                   'cross references'))):
            fields += [len(out) if items else 0, count_byte(items, what, key)]
            for item in items:
                out += struct.pack('<H', item) if number == 4 else zstring(item)
        detail_records.append(struct.pack('<HIBIBIBIBIB', *fields))
    header.append(len(out))
    for record in detail_records:
        assert len(record) == DETAIL_RECORD_SIZE
        out += record
    header.append(len(out))

    for _, _, name in blocks:
        out += zstring(name)
    header.append(len(out))
    for first, last, _ in blocks:
        out += struct.pack('<HH', first, last)
    header.append(len(out))

    for name, _ in SECTIONS:
        out += zstring(name)
    header.append(len(out))
    for section, block in sections:
        out += struct.pack('<HH', section, block)
    header.append(len(out))

    ideograph_records = []
    for key in sorted(ideographs):
        offsets = []
        for value in ideographs[key]:
            offsets.append(len(out) if value is not None else 0)
            if value is not None:
                out += zstring(value)
        ideograph_records.append(struct.pack('<H7I', key, *offsets))
    header.append(len(out))
    for record in ideograph_records:
        assert len(record) == IDEOGRAPH_RECORD_SIZE
        out += record

    if len(out) > 0xFFFFFFFF:
        raise GeneratorError('the database does not fit 32-bit offsets')
    struct.pack_into('<10I', out, 0, *header)
    return bytes(out)


def split_into_words(text):
    """The words of a text as the library's search sees them: runs of letters, digits and "+". The
    library walks UTF-16 units, so a character beyond U+FFFF (two surrogates, no letters) ends a word."""
    words = []
    current = []
    for c in text:
        if c == '+' or (ord(c) <= 0xFFFF and unicodedata.category(c)[0] in 'LN'):
            current.append(c)
        elif current:
            words.append(''.join(current))
            current = []
    if current:
        words.append(''.join(current))
    return words


def lower(word):
    # Character by character: the library lowers without context, so a final sigma stays a sigma.
    return ''.join(c.lower() for c in word)


def build_index(data):
    """The search index of a database written by build(), in the layout VexoCharSelectSearchIndex
    reads: every word of every name, alias, note and equivalent, and the code of each cross reference,
    each with the sorted keys of the characters whose texts hold it."""
    header = struct.unpack_from('<10I', data, 0)
    blocks = (header[6] - header[5]) // 4
    remapped = blocks in ACCEPTED_BLOCK_COUNTS

    def code_point_of_key(key):
        if remapped and key >= 0xF000:
            return key + 0x10000
        if remapped and key >= 0xE000:
            return key + 0x1000
        return key

    def string_at(offset):
        return data[offset:data.index(b'\0', offset)].decode('utf-8')

    lists = {}

    def index_text(key, text):
        for word in split_into_words(text):
            lists.setdefault(lower(word).encode('utf-8'), set()).add(key)

    for record in range(header[1], header[2], 6):
        key, offset = struct.unpack_from('<HI', data, record)
        index_text(key, string_at(offset + 1))
    for record in range(header[3], header[4], DETAIL_RECORD_SIZE):
        fields = struct.unpack_from('<HIBIBIBIBIB', data, record)
        key = fields[0]
        for number in range(4):
            offset, count = fields[1 + 2 * number], fields[2 + 2 * number]
            for _ in range(count):
                text = string_at(offset)
                index_text(key, text)
                offset += len(text.encode('utf-8')) + 1
        offset, count = fields[9], fields[10]
        for i in range(count):
            target = struct.unpack_from('<H', data, offset + 2 * i)[0]
            index_text(key, '%04X' % code_point_of_key(target))

    words = sorted(lists)
    word_starts, key_starts, text, keys = [], [], bytearray(), []
    for word in words:
        word_starts.append(len(text))
        key_starts.append(len(keys))
        text += word
        keys += sorted(lists[word])
    word_starts.append(len(text))
    key_starts.append(len(keys))
    out = bytearray(struct.pack('<II', len(data), len(words)))
    out += struct.pack('<%dI' % len(word_starts), *word_starts)
    out += struct.pack('<%dI' % len(key_starts), *key_starts)
    out += text
    out += struct.pack('<%dH' % len(keys), *keys)
    return bytes(out)


def block_names_header(data):
    """A C++ header listing the block names of a database, each marked for translation in a context of
    its own, in the order of the file."""
    header = struct.unpack_from('<10I', data, 0)
    names = data[header[4]:header[5]].split(b'\0')[:-1]
    lines = [
        '// Written by tools/vexocharselectgen.py from the block names of the character database; do not',
        '// edit. The reader translates the names it reads from the database in the context below; this',
        '// list only lets the translation tools see them.',
        '#ifndef VEXOCHARSELECTBLOCKNAMES_P_H',
        '#define VEXOCHARSELECTBLOCKNAMES_P_H',
        '',
        '#include <QtGlobal>',
        '',
        '[[maybe_unused]] static const char *const vexoCharSelectBlockNames[] = {',
    ]
    for name in names:
        lines.append('    QT_TRANSLATE_NOOP("VexoCharSelectBlock", "%s"),' % name.decode('utf-8'))
    lines += ['};', '', '#endif', '']
    return '\n'.join(lines).encode('utf-8')


def write_file(path, data):
    # Written beside the target first, so a failed run never leaves half a file behind.
    partial = path + '.partial'
    with open(partial, 'wb') as f:
        f.write(data)
    os.replace(partial, path)


def main():
    parser = argparse.ArgumentParser(description='Writes the character database of the character selector.')
    parser.add_argument('--unicode-dir', default='/usr/share/unicode',
                        help='folder of the Unicode character database files (default: %(default)s)')
    parser.add_argument('--index', help='the search index file to write (default: beside the database)')
    parser.add_argument('--block-names', help='the header of block names to write (default: in src/charselect)')
    parser.add_argument('output', help='the database file to write')
    args = parser.parse_args()
    index_path = args.index
    if not index_path:
        head, tail = os.path.split(args.output)
        index_path = os.path.join(head, tail.replace('-data', '-index') if '-data' in tail else tail + '-index')
    try:
        data = build(args.unicode_dir)
    except GeneratorError as error:
        sys.exit('%s: error: %s' % (os.path.basename(sys.argv[0]), error))
    index = build_index(data)
    block_names = args.block_names or os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src',
                                                   'charselect', 'vexocharselectblocknames_p.h')
    write_file(args.output, data)
    write_file(index_path, index)
    write_file(block_names, block_names_header(data))


if __name__ == '__main__':
    main()
