/*
 * Holds an article's text in a plain-text editor with character formats, and carries it between
 * the document and plain text, HTML, RTF, files and printed pages. Filling replaces the whole
 * document in one edit block, mostly through a shared helper that leaves no undo step. The shared
 * state is bolmeler_, the rising list of positions where a block break stands for a space: each
 * fill clears or rebuilds it, and the functions that read text back use it to restore the spaces.
 * The list is not adjusted when the text is edited, so splitting suits only a box that shows text.
 */
#include "controls/ZenginMetinKutusu.h"
#include "base/DizgeTablosu.h"

#include "base/Hata.h"
#include "controls/Renkler.h"
#include "text/BelgeOkuyucu.h"
#include "text/MetinDosyasi.h"
#include "text/RtfOkuyucu.h"
#include "text/RtfYazici.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QFontInfo>
#include <QPrinter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocumentFragment>
#include <algorithm>
#include <memory>

namespace {

// The document separates paragraphs with U+2029; everywhere else a line
// break is "\n". Both are one character, so positions agree.
QString DuzMetin(QString ham)
{
    ham.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return ham;
}

// The font a character is drawn in: its own format's properties over the
// box's font. QFont::resolve would lose the family of a format that sets
// families only.
QFont EtkinYazi(const QTextCharFormat &b, QFont yazi)
{
    const QStringList aileler = b.fontFamilies().toStringList();
    if (!aileler.isEmpty())
        yazi.setFamily(aileler.first());
    if (b.hasProperty(QTextFormat::FontPointSize))
        yazi.setPointSizeF(b.fontPointSize());
    if (b.hasProperty(QTextFormat::FontWeight))
        yazi.setBold(b.fontWeight() >= QFont::Bold);
    if (b.hasProperty(QTextFormat::FontItalic))
        yazi.setItalic(b.fontItalic());
    if (b.hasProperty(QTextFormat::TextUnderlineStyle) || b.hasProperty(QTextFormat::FontUnderline))
        yazi.setUnderline(b.fontUnderline());
    return yazi;
}

} // namespace

ZenginMetinKutusu::ZenginMetinKutusu(QWidget *ust) : QPlainTextEdit(ust)
{
    // Tab moves on, as in every other box of the program's windows.
    setTabChangesFocus(true);
}

// doldur gets a cursor at the start of the emptied document and inserts through it. One edit block
// covers removal and filling. Switching undo off also empties the undo stack; afterwards undo is
// on, whatever it was before, and the caret stands at the start.
template <typename Doldur> void ZenginMetinKutusu::YenidenDoldur(Doldur doldur)
{
    // No undo across a whole replacement: it would keep the old text alive.
    document()->setUndoRedoEnabled(false);
    QTextCursor imlec(document());
    imlec.beginEditBlock();
    imlec.select(QTextCursor::Document);
    imlec.removeSelectedText();
    doldur(imlec);
    imlec.endEditBlock();
    document()->setUndoRedoEnabled(true);
    QTextCursor bas(document());
    setTextCursor(bas);
}

QString ZenginMetinKutusu::Duz(qsizetype bas, qsizetype uzunluk) const
{
    QString metin = DuzMetin(document()->toRawText().mid(bas, uzunluk));
    // The stored breaks are document positions, the copied text starts at bas. With breaks at 2048
    // and 4100, a call for 200 characters from 4000 skips the first and puts a space at index 100.
    const auto ilk = std::lower_bound(bolmeler_.begin(), bolmeler_.end(), bas);
    for (auto i = ilk; i != bolmeler_.end() && *i - bas < metin.size(); ++i)
        metin[*i - bas] = QLatin1Char(' ');
    return metin;
}

QString ZenginMetinKutusu::Text() const
{
    return Duz();
}

// The toolkit lays a paragraph out whole, in time that grows with its
// length; a view holds a long one as blocks of a few thousand characters,
// each ending where a space was.
QString ZenginMetinKutusu::Bolunmus(QString metin)
{
    // The old positions belong to the text being replaced, so they go even when splitting is off.
    bolmeler_.clear();
    if (!bol_)
        return metin;
    // A break falls on the first space at least 2048 characters after the line's start: with
    // spaces at 2000 and 2051 the one at 2051 is used, and counting starts again at 2052. A
    // stretch without spaces is not broken.
    constexpr qsizetype Parca = 2048;
    qsizetype satirBasi = 0;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (c == QLatin1Char('\n')) {
            satirBasi = i + 1;
        } else if (c == QLatin1Char(' ') && i - satirBasi >= Parca) {
            // One character takes another's place, so no position moves. The breaks are stored in
            // rising order, which the binary searches in Duz and TextRTF rely on.
            metin[i] = QLatin1Char('\n');
            bolmeler_.push_back(i);
            satirBasi = i + 1;
        }
    }
    return metin;
}

void ZenginMetinKutusu::TextAyarla(const QString &metin)
{
    const QTextCharFormat bicim = textCursor().charFormat();
    // The splitting sees the text exactly as it will be inserted; otherwise the stored positions
    // would not be the document's.
    const QString konan = Bolunmus(MetinDosyasi::SatirSonlariniBirlestir(metin));
    YenidenDoldur([&](QTextCursor &imlec) {
        imlec.setBlockCharFormat(bicim);
        imlec.insertText(konan, bicim);
    });
    setCurrentCharFormat(bicim);
}

void ZenginMetinKutusu::HtmlAyarla(const QString &html)
{
    // This text is inserted unsplit; positions left from the previous one would turn some of its
    // characters into spaces when read.
    bolmeler_.clear();
    YenidenDoldur([&](QTextCursor &imlec) { imlec.insertHtml(html); });
    setCurrentCharFormat(QTextCharFormat());
}

void ZenginMetinKutusu::DuzMetinAyarla(const QString &metin)
{
    bolmeler_.clear();
    YenidenDoldur([&](QTextCursor &imlec) {
        imlec.setBlockCharFormat(QTextCharFormat());
        imlec.insertText(MetinDosyasi::SatirSonlariniBirlestir(metin), QTextCharFormat());
    });
    setCurrentCharFormat(QTextCharFormat());
}

void ZenginMetinKutusu::GeriAlinabilirAyarla(const QString &metin, bool bicimsiz)
{
    bolmeler_.clear();
    const QTextCharFormat bicim = bicimsiz ? QTextCharFormat() : textCursor().charFormat();
    const int yer = textCursor().position();
    // The same steps as in YenidenDoldur, but with undo left as it is, so that removal and
    // insertion form one undo step.
    QTextCursor imlec(document());
    imlec.beginEditBlock();
    imlec.select(QTextCursor::Document);
    imlec.removeSelectedText();
    imlec.setBlockCharFormat(bicim);
    imlec.insertText(MetinDosyasi::SatirSonlariniBirlestir(metin), bicim);
    imlec.endEditBlock();
    QTextCursor son(document());
    // characterCount includes the final paragraph separator: "abc" has 4, so 3 is the last valid
    // position, and a caret from 10 lands there.
    son.setPosition(qMin(yer, document()->characterCount() - 1));
    setTextCursor(son);
    setCurrentCharFormat(bicim);
}

QByteArray ZenginMetinKutusu::TextRTF() const
{
    RtfBelge belge;
    const QFont kutuYazisi = document()->defaultFont();
    const QColor metinRengi = palette().color(QPalette::Text);
    // Joins text to the last piece when the formats are equal, so that neighbouring fragments and
    // line breaks of one look become one piece.
    auto ekle = [&](const QString &metin, const QTextCharFormat &b) {
        const QFont y = EtkinYazi(b, kutuYazisi);
        RtfBicim bicim;
        bicim.kalin = y.bold();
        bicim.italik = y.italic();
        bicim.altiCizili = y.underline();
        // The family the system gives for the font ("Sans Serif" is only an
        // alias, which a word processor does not have), and a size that a
        // document is read at: a view's small size prints too small.
        bicim.yaziTipi = QFontInfo(y).family();
        bicim.boyut = y.pointSizeF() >= 10 ? y.pointSizeF() : 12;
        const QBrush firca = b.foreground();
        bicim.renkVar = firca.style() != Qt::NoBrush && firca.color() != metinRengi;
        if (bicim.renkVar)
            bicim.renk = Renkler::Deger(firca.color());
        if (!belge.parcalar.empty() && belge.parcalar.back().bicim == bicim)
            belge.parcalar.back().metin += metin;
        else
            belge.parcalar.push_back({metin, bicim});
    };
    for (QTextBlock blok = document()->begin(); blok.isValid(); blok = blok.next()) {
        for (auto i = blok.begin(); !i.atEnd(); ++i)
            ekle(i.fragment().text(), i.fragment().charFormat());
        if (blok.next().isValid()) {
            // The block's last position holds its separator: "abc" at 0 has length 4, so 3. If
            // that position is among the stored breaks, a space is written instead of a line
            // break.
            const qsizetype son = blok.position() + blok.length() - 1;
            const bool bosluk = std::binary_search(bolmeler_.begin(), bolmeler_.end(), son);
            ekle(bosluk ? QStringLiteral(" ") : QStringLiteral("\n"), blok.charFormat());
        }
    }
    return RtfYazici::Yaz(belge);
}

int ZenginMetinKutusu::SelStart() const
{
    return textCursor().selectionStart();
}

int ZenginMetinKutusu::SelLength() const
{
    const QTextCursor imlec = textCursor();
    return imlec.selectionEnd() - imlec.selectionStart();
}

void ZenginMetinKutusu::SecimiGoster(QTextCursor imlec)
{
    setTextCursor(imlec);
    ensureCursorVisible();
}

void ZenginMetinKutusu::SelStartAyarla(int baslangic)
{
    QTextCursor imlec(document());
    imlec.setPosition(qBound(0, baslangic, document()->characterCount() - 1));
    SecimiGoster(imlec);
}

void ZenginMetinKutusu::SelLengthAyarla(int uzunluk)
{
    QTextCursor imlec = textCursor();
    const int bas = imlec.selectionStart();
    // Setting the position without KeepAnchor drops the old selection; the second move then
    // selects from bas. With bas 5, length 10 and a last position of 11, the end is 11; a negative
    // length selects nothing.
    imlec.setPosition(bas);
    imlec.setPosition(qBound(bas, bas + qMax(0, uzunluk), document()->characterCount() - 1), QTextCursor::KeepAnchor);
    SecimiGoster(imlec);
}

QString ZenginMetinKutusu::SelText() const
{
    const QTextCursor imlec = textCursor();
    // Taken through Duz, so line breaks are "\n" and split paragraphs get their spaces back.
    return Duz(imlec.selectionStart(), imlec.selectionEnd() - imlec.selectionStart());
}

QTextCharFormat ZenginMetinKutusu::SecimBicimi() const
{
    const QTextCursor imlec = textCursor();
    if (!imlec.hasSelection())
        return imlec.charFormat();
    // The first selected character; a line break has the format before it.
    const int konum = imlec.selectionStart();
    const QTextBlock blok = document()->findBlock(konum);
    // Fragments hold the characters of a block but not its separator, so a selection that begins
    // on a line break falls out of this loop.
    for (auto i = blok.begin(); !i.atEnd(); ++i)
        if (i.fragment().contains(konum))
            return i.fragment().charFormat();
    QTextCursor once(document());
    once.setPosition(konum);
    return once.charFormat();
}

quint32 ZenginMetinKutusu::SelColor() const
{
    const QBrush firca = SecimBicimi().foreground();
    return Renkler::Deger(firca.style() == Qt::NoBrush ? palette().color(QPalette::Text) : firca.color());
}

void ZenginMetinKutusu::SelColorAyarla(quint32 renk)
{
    QTextCharFormat bicim;
    bicim.setForeground(Renkler::Renk(renk, palette()));
    mergeCurrentCharFormat(bicim);
}

bool ZenginMetinKutusu::SelBold() const
{
    // Judged over the box's font: text with no weight of its own is bold when the box is.
    return EtkinYazi(SecimBicimi(), document()->defaultFont()).bold();
}

void ZenginMetinKutusu::SelBoldAyarla(bool kalin)
{
    QTextCharFormat bicim;
    bicim.setFontWeight(kalin ? QFont::Bold : QFont::Normal);
    mergeCurrentCharFormat(bicim);
}

void ZenginMetinKutusu::Boya(const std::vector<std::pair<qsizetype, qsizetype>> &yerler, quint32 renk, bool kalin)
{
    if (yerler.empty())
        return;
    QTextCharFormat bicim;
    bicim.setForeground(Renkler::Renk(renk, palette()));
    bicim.setFontWeight(kalin ? QFont::Bold : QFont::Normal);
    // Painting is no edit the user could undo; one edit block lays the
    // text out once, not once for each range.
    const bool geriAl = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    const int son = document()->characterCount() - 1;
    QTextCursor imlec(document());
    imlec.beginEditBlock();
    for (const auto &[bas, boy] : yerler) {
        // Ranges reaching past the end are cut: in "hello" a start of 3 and length of 10 paint
        // from 3 to 5.
        imlec.setPosition(qBound(0, int(bas), son));
        imlec.setPosition(qBound(0, int(bas + boy), son), QTextCursor::KeepAnchor);
        imlec.mergeCharFormat(bicim);
    }
    imlec.endEditBlock();
    document()->setUndoRedoEnabled(geriAl);
}

// Puts the properties in several places, because each governs different text: the widget's and
// document's default font, the existing characters, the blocks' own formats, which TextRTF reads
// for line breaks, and the caret's format for what is typed next. Properties absent from bicim
// stay as they were.
void ZenginMetinKutusu::HepsineUygula(const QTextCharFormat &bicim)
{
    const QFont yazi = EtkinYazi(bicim, font());
    setFont(yazi);
    document()->setDefaultFont(yazi);
    QTextCursor hepsi(document());
    hepsi.select(QTextCursor::Document);
    hepsi.mergeCharFormat(bicim);
    hepsi.mergeBlockCharFormat(bicim);
    mergeCurrentCharFormat(bicim);
}

void ZenginMetinKutusu::YaziTipiAdiAyarla(const QString &ad)
{
    QTextCharFormat bicim;
    bicim.setFontFamilies(QStringList{ad});
    HepsineUygula(bicim);
}

void ZenginMetinKutusu::YaziBoyutuAyarla(double nokta)
{
    // Written so that NaN is refused too; nokta <= 0 would let it through.
    if (!(nokta > 0))
        throw Hata(HataNumarasi::GecersizOzellikDegeri, Dizge(Dz::GecersizOzellikDegeri));
    QTextCharFormat bicim;
    bicim.setFontPointSize(nokta);
    HepsineUygula(bicim);
}

void ZenginMetinKutusu::KalinAyarla(bool acik)
{
    QTextCharFormat bicim;
    bicim.setFontWeight(acik ? QFont::Bold : QFont::Normal);
    HepsineUygula(bicim);
}

void ZenginMetinKutusu::ItalikAyarla(bool acik)
{
    QTextCharFormat bicim;
    bicim.setFontItalic(acik);
    HepsineUygula(bicim);
}

void ZenginMetinKutusu::AltiCiziliAyarla(bool acik)
{
    QTextCharFormat bicim;
    bicim.setFontUnderline(acik);
    HepsineUygula(bicim);
}

void ZenginMetinKutusu::ZeminRengiAyarla(quint32 renk)
{
    Renkler::ZeminVer(this, renk);
}

void ZenginMetinKutusu::SaltOkunurAyarla(bool acik)
{
    setReadOnly(acik);
    // setReadOnly sets interaction flags of its own, so these have to come after it.
    if (acik)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ZenginMetinKutusu::LoadFile(const QString &yol)
{
    // These branches read and convert the file before TextAyarla is entered, so an exception from
    // reading leaves the box untouched.
    switch (BelgeOkuyucu::TuruBul(yol)) {
    case BelgeOkuyucu::Tur::Pdf: TextAyarla(BelgeOkuyucu::PdfMetni(MetinDosyasi::Baytlar(yol), yol)); return;
    case BelgeOkuyucu::Tur::Html: TextAyarla(BelgeOkuyucu::HtmlMetni(MetinDosyasi::Baytlar(yol), yol)); return;
    case BelgeOkuyucu::Tur::Ofis: TextAyarla(BelgeOkuyucu::OfisMetni(yol)); return;
    case BelgeOkuyucu::Tur::MetinYaDaRtf: break;
    }
    const QByteArray veri = MetinDosyasi::Baytlar(yol);
    if (!RtfOkuyucu::RtfMi(veri)) {
        const QString metin = MetinDosyasi::Coz(veri);
        TextAyarla(metin);
        return;
    }
    const RtfBelge belge = RtfOkuyucu::Oku(veri);
    bolmeler_.clear();
    const QFont kutuYazisi = document()->defaultFont();
    YenidenDoldur([&](QTextCursor &imlec) {
        for (const RtfParca &p : belge.parcalar) {
            const RtfBicim &b = p.bicim;
            QTextCharFormat bicim;
            bicim.setFontFamilies(QStringList{b.yaziTipi.isEmpty() ? kutuYazisi.family() : b.yaziTipi});
            bicim.setFontPointSize(b.boyut);
            bicim.setFontWeight(b.kalin ? QFont::Bold : QFont::Normal);
            bicim.setFontItalic(b.italik);
            bicim.setFontUnderline(b.altiCizili);
            if (b.renkVar)
                bicim.setForeground(Renkler::Renk(b.renk));
            imlec.insertText(p.metin, bicim);
        }
    });
}

void ZenginMetinKutusu::SelPrint(QPrinter &yazici) const
{
    const QTextCursor imlec = textCursor();
    // Printing works on a copy, because setting the paint device and page size lays the document
    // out anew and must not touch the one on screen.
    std::unique_ptr<QTextDocument> belge;
    if (imlec.hasSelection()) {
        belge = std::make_unique<QTextDocument>();
        belge->setDefaultFont(document()->defaultFont());
        QTextCursor(belge.get()).insertFragment(imlec.selection());
    } else {
        belge.reset(document()->clone());
        belge->setDefaultFont(document()->defaultFont());
    }
    QPainter boyaci;
    if (!boyaci.begin(&yazici))
        throw Hata(482, Dizge(Dz::YaziciHatasi));
    // Our own pages: the document's own printing would number them. Each
    // page ends after its last whole line, and the next begins with the
    // line that did not fit, so no line is cut by a page edge and none is
    // on two pages (not even hidden, where a PDF's text would keep it).
    belge->documentLayout()->setPaintDevice(&yazici);
    const QRectF sayfa = yazici.pageRect(QPrinter::DevicePixel);
    belge->setPageSize(sayfa.size());
    std::vector<std::pair<qreal, qreal>> satirlar;   // top and bottom of each line
    for (QTextBlock blok = belge->begin(); blok.isValid(); blok = blok.next()) {
        const QTextLayout *duzen = blok.layout();
        const qreal ust = belge->documentLayout()->blockBoundingRect(blok).top();
        for (int i = 0; duzen && i < duzen->lineCount(); ++i) {
            const QTextLine satir = duzen->lineAt(i);
            // A line's y counts from its block, so the block's top is added to get its place in
            // the whole document.
            satirlar.emplace_back(ust + satir.y(), ust + satir.y() + satir.height());
        }
    }
    size_t siradaki = 0;
    bool ilk = true;
    // ilk lets the loop run once even when there are no lines, so that one page is still printed.
    while (siradaki < satirlar.size() || ilk) {
        const qreal bas = siradaki < satirlar.size() ? satirlar[siradaki].first : 0;
        qreal son = bas + sayfa.height();
        size_t bitis = siradaki;
        // Takes lines while they fit: with a page of 100 and lines of 30, three end at 90 and the
        // next page begins at 90. The first line is taken even if it is taller than the page, or
        // the loop would never move on.
        while (bitis < satirlar.size() && (satirlar[bitis].second <= son || bitis == siradaki))
            ++bitis;
        if (bitis > siradaki)
            son = satirlar[bitis - 1].second;
        if (!ilk)
            yazici.newPage();
        ilk = false;
        boyaci.save();
        boyaci.translate(0, -bas);
        // Half a pixel in from each edge: a line that only touches the
        // page's edge is not drawn on it.
        belge->drawContents(&boyaci, QRectF(0, bas + 0.5, sayfa.width(), qMax<qreal>(son - bas - 1, 0)));
        boyaci.restore();
        siradaki = bitis;
    }
    boyaci.end();
}

void ZenginMetinKutusu::focusInEvent(QFocusEvent *olay)
{
    // The base class goes first, so receivers of the signal see the box with its focus already
    // handled.
    QPlainTextEdit::focusInEvent(olay);
    emit OdakAlindi();
}

void ZenginMetinKutusu::focusOutEvent(QFocusEvent *olay)
{
    QPlainTextEdit::focusOutEvent(olay);
    emit OdakKaybedildi();
}

void ZenginMetinKutusu::mouseReleaseEvent(QMouseEvent *olay)
{
    QPlainTextEdit::mouseReleaseEvent(olay);
    const int dugme = olay->button() == Qt::LeftButton ? 1 : olay->button() == Qt::RightButton ? 2
                    : olay->button() == Qt::MiddleButton ? 4 : 0;
    if (dugme)
        emit FareBirakildi(dugme);
}

QMimeData *ZenginMetinKutusu::createMimeDataFromSelection() const
{
    // The caller takes ownership of the returned object.
    auto *veri = new QMimeData;
    veri->setText(SelText());
    return veri;
}
