#!/usr/bin/python3
"""Writes the help text files data/Help/help_0.dat (Dutch), help_1.dat (English), help_2.dat
(German), help_3..5.dat (the further languages, English text until they are translated) and
abbreviations.dat from the topic sources in tools/help/onderwerpen and tools/help/afkortingen.txt.

Topic source format (UTF-8):
    @ tag | other tag ...       one item per tag, all with the same text
    nl: a line of Dutch text    every "nl:", "en:", "de:" line is one line of the item in that language
    nl:                         an empty text line shows as an empty line (written as one blank)
Lines starting with "#" are comments.

Output: UTF-8 with byte-order mark, CR LF; six header lines, the "waitforall" item, then the items.
"""
import glob
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HELP = os.path.join(HERE, '..', '..', 'data', 'Help')
LANGS = ('nl', 'en', 'de')

HEADER = {
    'nl': ['Ampora helpteksten (Nederlands)', 'Elk item begint met een regel "@" en zijn sleutel en eindigt bij de eerste lege regel.',
           'De teksten volgen de normen die bij elk onderwerp genoemd staan.', '', '', ''],
    'en': ['Ampora help texts (English)', 'Each item begins with a line "@" and its key and ends at the first empty line.',
           'The texts follow the standards named with each topic.', '', '', ''],
    'de': ['Ampora Hilfetexte (Deutsch)', 'Jedes Element beginnt mit einer Zeile "@" und seinem Schlüssel und endet an der ersten Leerzeile.',
           'Die Texte folgen den bei jedem Thema genannten Normen.', '', '', ''],
}
ALLES = {
    'nl': 'Alle helpteksten staan hieronder; zoek met de knop [Zoek].',
    'en': 'All help texts follow below; search them with the [Search] button.',
    'de': 'Alle Hilfetexte folgen unten; durchsuchen Sie sie mit der Schaltfläche [Suchen].',
}


def read_topics():
    topics = []
    for path in sorted(glob.glob(os.path.join(HERE, 'onderwerpen', '*.txt'))):
        current = None
        for no, raw in enumerate(open(path, encoding='utf-8'), 1):
            line = raw.rstrip('\n').rstrip()
            if not line or line.startswith('#'):
                continue
            if line.startswith('@'):
                tags = [t.strip() for t in line[1:].split('|')]
                current = {'tags': tags, 'nl': [], 'en': [], 'de': [], 'where': f'{path}:{no}'}
                topics.append(current)
                continue
            lang, sep, text = line.partition(':')
            if not sep or lang not in LANGS or current is None:
                sys.exit(f'{path}:{no}: expected "@ tag" or "nl:/en:/de:" line')
            text = text.strip()
            current[lang].append(text if text else ' ')
    return topics


def check(topics):
    seen = {}
    for t in topics:
        for lang in LANGS:
            if not t[lang]:
                sys.exit(f"{t['where']}: {t['tags'][0]} has no {lang} text")
        for tag in t['tags']:
            key = tag.upper()
            if key in seen:
                sys.exit(f"{t['where']}: tag {tag} also at {seen[key]}")
            seen[key] = t['where']


def write(name, lines):
    data = '\r\n'.join(lines) + '\r\n'
    with open(os.path.join(HELP, name), 'wb') as f:
        f.write(b'\xef\xbb\xbf' + data.encode('utf-8'))


def main():
    topics = read_topics()
    check(topics)
    for index, lang in enumerate(LANGS):
        lines = list(HEADER[lang])
        lines += ['@waitforall', ALLES[lang], '']
        for t in topics:
            for tag in t['tags']:
                lines.append('@' + tag)
                lines += t[lang]
                lines.append('')
        write(f'help_{index}.dat', lines)
        if lang == 'en':
            for further in (3, 4, 5):
                write(f'help_{further}.dat', lines)
    abbrev = [l.rstrip('\n') for l in open(os.path.join(HERE, 'afkortingen.txt'), encoding='utf-8')]
    write('abbreviations.dat', abbrev)
    print(f'{len(topics)} topics, {sum(len(t["tags"]) for t in topics)} tags')


if __name__ == '__main__':
    main()
