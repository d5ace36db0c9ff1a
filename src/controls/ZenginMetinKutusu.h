#pragma once
#include <QPlainTextEdit>
#include <functional>
#include <utility>
#include <vector>

class QPrinter;

// The box that shows an article's text. Positions count characters of the
// plain text, and a line break is one character everywhere, so a position
// found in Text() selects the same characters in the box. Built on the
// plain-text edit, which keeps character formats and stays fast on very
// long texts.
class ZenginMetinKutusu : public QPlainTextEdit {
public:
    explicit ZenginMetinKutusu(QWidget *üst = nullptr);

    QString Text() const;
    // Replaces everything; the new text takes the format at the caret.
    void TextAyarla(const QString &metin);
    // Replaces everything by plain text in the box's own font, no format kept.
    void DüzMetinAyarla(const QString &metin);
    // Replaces everything by a fragment of HTML, its character formats kept
    // (italics, bold, small capitals), in the box's own font.
    void HtmlAyarla(const QString &html);
    // As the two above, as one step that Ctrl+Z takes back; what was typed
    // before stays in the undo history. The caret keeps its place.
    void GeriAlınabilirAyarla(const QString &metin, bool biçimsiz);
    QByteArray TextRTF() const;

    int SelStart() const;
    int SelLength() const;
    // Both scroll the selection into view. Setting the start collapses the
    // selection there; the length extends from the start.
    void SelStartAyarla(int başlangıç);
    void SelLengthAyarla(int uzunluk);
    QString SelText() const;
    // Colours are 0x00BBGGRR; without a selection these are the caret's.
    quint32 SelColor() const;
    void SelColorAyarla(quint32 renk);
    bool SelBold() const;
    void SelBoldAyarla(bool kalın);
    // Colours and bolds many ranges (start, length) at once, in one pass
    // over the document; the selection is left as it was.
    void Boya(const std::vector<std::pair<qsizetype, qsizetype>> &yerler, quint32 renk, bool kalın);

    // Fonts of the whole box. A size of zero or less throws.
    void YazıTipiAdıAyarla(const QString &ad);
    void YazıBoyutuAyarla(double nokta);
    void KalınAyarla(bool açık);
    void İtalikAyarla(bool açık);
    void AltıÇiziliAyarla(bool açık);
    void ZeminRengiAyarla(quint32 renk);
    // The user can still select and scroll.
    void SaltOkunurAyarla(bool açık);
    // For a view that shows but does not edit: a paragraph of many thousand
    // characters is held as several blocks, each broken where a space was,
    // so that only what is on screen is laid out. Text, positions and
    // copies are those of the text as given.
    void UzunParagraflarıBölAyarla(bool açık) { böl_ = açık; }

    // A rich-text file keeps its formats, any other file is read as text.
    // Throws when the file cannot be read; the box then stays as it was.
    void LoadFile(const QString &yol);
    // The selection, or everything without one, on the printer's pages and
    // nothing else: no page numbers, header or footer.
    void SelPrint(QPrinter &yazıcı) const;

    std::function<void()> OdakAlındı;
    std::function<void()> OdakKaybedildi;
    // 1 left, 2 right, 4 middle.
    std::function<void(int düğme)> FareBırakıldı;

protected:
    void focusInEvent(QFocusEvent *olay) override;
    void focusOutEvent(QFocusEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    // Copying and dragging carry plain text only.
    QMimeData *createMimeDataFromSelection() const override;

private:
    QString Bölünmüş(QString metin);
    // The text of the document, with the spaces that hold block breaks put back.
    QString Düz(qsizetype baş = 0, qsizetype uzunluk = -1) const;
    bool böl_ = false;
    std::vector<qsizetype> bölmeler_;   // positions of breaks that stand for a space
    QTextCharFormat SeçimBiçimi() const;
    void HepsineUygula(const QTextCharFormat &biçim);
    void SeçimiGöster(QTextCursor imleç);
    template <typename Doldur> void YenidenDoldur(Doldur doldur);
};
