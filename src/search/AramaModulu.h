#pragma once
#include "search/TurkceSozcukler.h"

#include <QStringView>
#include <utility>
#include <vector>

// Where a search word stands in an article's text, as (start, length) in
// UTF-16 units of the text.
namespace AramaModulu {
using Yerler = std::vector<std::pair<qsizetype, qsizetype>>;
// The word as a whole word: at each side the text's end or a character
// that is neither a letter nor a digit. Case and the apostrophe's forms
// are ignored.
Yerler SozcukYerleri(QStringView metin, QStringView sozcuk);
// What is painted of those places: a space before the word goes with it,
// as it always did.
Yerler BoyanacakYerler(QStringView metin, const Yerler &yerler);
// What the search in all articles matched: the word read as Jet's LIKE.
Yerler DesenYerleri(QStringView metin, QStringView desen);
// Both under a mode: on the text without its Turkish marks (positions are
// the original's), and with every word whose stem is the plain word's.
Yerler SozcukYerleri(QStringView metin, QStringView sozcuk, TurkceSozcukler::Kip kip);
Yerler DesenYerleri(QStringView metin, QStringView desen, TurkceSozcukler::Kip kip);
}
