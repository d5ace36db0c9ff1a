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
    Q_OBJECT
public:
    explicit ZenginMetinKutusu(QWidget *ust = nullptr);

    QString Text() const;
    // Replaces everything; the new text takes the format at the caret.
    void TextAyarla(const QString &metin);
    // Replaces everything by plain text in the box's own font, no format kept.
    void DuzMetinAyarla(const QString &metin);
    // Replaces everything by a fragment of HTML, its character formats kept
    // (italics, bold, small capitals), in the box's own font.
    void HtmlAyarla(const QString &html);
    // As the two above, as one step that Ctrl+Z takes back; what was typed
    // before stays in the undo history. The caret keeps its place.
    void GeriAlinabilirAyarla(const QString &metin, bool bicimsiz);
    QByteArray TextRTF() const;

    int SelStart() const;
    int SelLength() const;
    // Both scroll the selection into view. Setting the start collapses the
    // selection there; the length extends from the start.
    void SelStartAyarla(int baslangic);
    void SelLengthAyarla(int uzunluk);
    QString SelText() const;
    // Colours are 0x00BBGGRR; without a selection these are the caret's.
    quint32 SelColor() const;
    void SelColorAyarla(quint32 renk);
    bool SelBold() const;
    void SelBoldAyarla(bool kalin);
    // Colours and bolds many ranges (start, length) at once, in one pass
    // over the document; the selection is left as it was.
    void Boya(const std::vector<std::pair<qsizetype, qsizetype>> &yerler, quint32 renk, bool kalin);

    // Fonts of the whole box. A size of zero or less throws.
    void YaziTipiAdiAyarla(const QString &ad);
    void YaziBoyutuAyarla(double nokta);
    void KalinAyarla(bool acik);
    void ItalikAyarla(bool acik);
    void AltiCiziliAyarla(bool acik);
    void ZeminRengiAyarla(quint32 renk);
    // The user can still select and scroll.
    void SaltOkunurAyarla(bool acik);
    // For a view that shows but does not edit: a paragraph of many thousand
    // characters is held as several blocks, each broken where a space was,
    // so that only what is on screen is laid out. Text, positions and
    // copies are those of the text as given.
    void UzunParagraflariBolAyarla(bool acik) { bol_ = acik; }

    // A rich-text file keeps its formats, any other file is read as text.
    // Throws when the file cannot be read; the box then stays as it was.
    void LoadFile(const QString &yol);
    // The selection, or everything without one, on the printer's pages and
    // nothing else: no page numbers, header or footer.
    void SelPrint(QPrinter &yazici) const;


signals:
    void OdakAlindi();
    void OdakKaybedildi();
    // 1 left, 2 right, 4 middle.
    void FareBirakildi(int dugme);

protected:
    void focusInEvent(QFocusEvent *olay) override;
    void focusOutEvent(QFocusEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    // Copying and dragging carry plain text only.
    QMimeData *createMimeDataFromSelection() const override;

private:
    QString Bolunmus(QString metin);
    // The text of the document, with the spaces that hold block breaks put back.
    QString Duz(qsizetype bas = 0, qsizetype uzunluk = -1) const;
    bool bol_ = false;
    std::vector<qsizetype> bolmeler_;   // positions of breaks that stand for a space
    QTextCharFormat SecimBicimi() const;
    void HepsineUygula(const QTextCharFormat &bicim);
    void SecimiGoster(QTextCursor imlec);
    template <typename Doldur> void YenidenDoldur(Doldur doldur);
};
