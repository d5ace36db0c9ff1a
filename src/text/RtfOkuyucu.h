#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// Character format of a run of RTF text. Colours are 0x00BBGGRR.
struct RtfBiçim {
    bool kalın = false;
    bool italik = false;
    bool altıÇizili = false;
    QString yazıTipi;
    double boyut = 12;
    bool renkVar = false;
    quint32 renk = 0;
    bool operator==(const RtfBiçim &) const = default;
};

struct RtfParça {
    QString metin;
    RtfBiçim biçim;
};

// A rich-text document as runs of equally formatted text; line breaks
// are "\n", one per paragraph end.
struct RtfBelge {
    std::vector<RtfParça> parçalar;
    QString DüzMetin() const;
};

namespace RtfOkuyucu {
// True when the bytes start as an RTF file does.
bool RtfMi(const QByteArray &veri);
// Reads what can be read; never recurses, so any depth of nesting is fine.
RtfBelge Oku(const QByteArray &veri);
}
