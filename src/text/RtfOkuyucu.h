#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// Character format of a run of RTF text. Colours are 0x00BBGGRR.
struct RtfBicim {
    bool kalin = false;
    bool italik = false;
    bool altiCizili = false;
    QString yaziTipi;
    double boyut = 12;
    bool renkVar = false;
    quint32 renk = 0;
    bool operator==(const RtfBicim &) const = default;
};

struct RtfParca {
    QString metin;
    RtfBicim bicim;
};

// A rich-text document as runs of equally formatted text; line breaks
// are "\n", one per paragraph end.
struct RtfBelge {
    std::vector<RtfParca> parcalar;
    QString DuzMetin() const;
};

namespace RtfOkuyucu {
// True when the bytes start as an RTF file does.
bool RtfMi(const QByteArray &veri);
// Reads what can be read; never recurses, so any depth of nesting is fine.
RtfBelge Oku(const QByteArray &veri);
}
