/*
 * Fills, edits, colours, saves and prints the text of a plain-text edit whose characters carry
 * formats. New text goes in through the setters or LoadFile, which empty the document and refill
 * it as one edit block. When long paragraphs are split, bölmeler_ holds the positions of the
 * breaks that took a space's place; Düz and TextRTF read it to give the spaces back, so it must be
 * cleared or rebuilt whenever the text is replaced. A format may leave properties out, and these
 * then come from the box's font, which is why fonts are read through EtkinYazı.
 */
#include "controls/ZenginMetinKutusu.h"

#include "base/Hata.h"
#include "controls/Renkler.h"
#include "text/BelgeOkuyucu.h"
#include "text/MetinDosyası.h"
#include "text/RtfOkuyucu.h"
#include "text/RtfYazıcı.h"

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
QString DüzMetin(QString ham)
{
    ham.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return ham;
}

// The font a character is drawn in: its own format's properties over the
// box's font. QFont::resolve would lose the family of a format that sets
// families only.
QFont EtkinYazı(const QTextCharFormat &b, QFont yazı)
{
    // A format without families gives an empty list, and the box's family stays. Of several
    // families the first is taken.
    const QStringList aileler = b.fontFamilies().toStringList();
    if (!aileler.isEmpty())
        yazı.setFamily(aileler.first());
    // An unset size reads as 0, so the property is tested first and the box's size is kept.
    if (b.hasProperty(QTextFormat::FontPointSize))
        yazı.setPointSizeF(b.fontPointSize());
    // Weights from Bold up count as bold. A lighter weight that is set clears the bold of a bold
    // box, while an unset one leaves it.
    if (b.hasProperty(QTextFormat::FontWeight))
        yazı.setBold(b.fontWeight() >= QFont::Bold);
    if (b.hasProperty(QTextFormat::FontItalic))
        yazı.setItalic(b.fontItalic());
    // Underlining can be stored under either property. A format that sets it to none takes away
    // the box's own underline.
    if (b.hasProperty(QTextFormat::TextUnderlineStyle) || b.hasProperty(QTextFormat::FontUnderline))
        yazı.setUnderline(b.fontUnderline());
    return yazı;
}

} // namespace

ZenginMetinKutusu::ZenginMetinKutusu(QWidget *üst) : QPlainTextEdit(üst)
{
    // Tab moves on, as in every other box of the program's windows.
    setTabChangesFocus(true);
}

// The callable gets a cursor in the emptied document and inserts the new text there. What must be
// read from the old text, such as the caret's format, has to be read before the call, and
// bölmeler_ is left to the caller.
template <typename Doldur> void ZenginMetinKutusu::YenidenDoldur(Doldur doldur)
{
    // No undo across a whole replacement: it would keep the old text alive.
    document()->setUndoRedoEnabled(false);
    QTextCursor imleç(document());
    // Removal and insertion share one edit block, so the layout follows the change once and not
    // for the empty state in between.
    imleç.beginEditBlock();
    imleç.select(QTextCursor::Document);
    imleç.removeSelectedText();
    doldur(imleç);
    imleç.endEditBlock();
    document()->setUndoRedoEnabled(true);
    // A new cursor stands at position 0 with nothing selected, which drops the old caret and
    // selection.
    QTextCursor baş(document());
    setTextCursor(baş);
}

// Cuts the range out of the raw text and writes a space at each recorded break inside it. With baş
// 3000, uzunluk 2000 and breaks at 2048 and 4097, the search begins at 4097 and index 1097 of the
// result becomes a space.
QString ZenginMetinKutusu::Düz(qsizetype baş, qsizetype uzunluk) const
{
    // The raw text keeps no-break spaces, which toPlainText would turn into ordinary ones. A
    // length of -1 reaches to the end.
    QString metin = DüzMetin(document()->toRawText().mid(baş, uzunluk));
    const auto ilk = std::lower_bound(bölmeler_.begin(), bölmeler_.end(), baş);
    for (auto i = ilk; i != bölmeler_.end() && *i - baş < metin.size(); ++i)
        metin[*i - baş] = QLatin1Char(' ');
    return metin;
}

QString ZenginMetinKutusu::Text() const
{
    return Düz();
}

// The toolkit lays a paragraph out whole, in time that grows with its
// length; a view holds a long one as blocks of a few thousand characters,
// each ending where a space was.
QString ZenginMetinKutusu::Bölünmüş(QString metin)
{
    // Cleared even when splitting is off, or breaks of the previous text would turn real line ends
    // of the new one into spaces.
    bölmeler_.clear();
    if (!böl_)
        return metin;
    constexpr qsizetype Parça = 2048;
    qsizetype satırBaşı = 0;
    // A break goes to the first space at least 2048 characters after the line's start. With spaces
    // at 2040, 2050 and 4100 the first stays, 2050 is broken, and 4100 is too, being 2049 past the
    // new start 2051. A stretch without spaces is not split. Going from left to right leaves
    // bölmeler_ in ascending order, which the binary searches in Düz and TextRTF need.
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (c == QLatin1Char('\n')) {
            satırBaşı = i + 1;
        } else if (c == QLatin1Char(' ') && i - satırBaşı >= Parça) {
            metin[i] = QLatin1Char('\n');
            bölmeler_.push_back(i);
            satırBaşı = i + 1;
        }
    }
    return metin;
}

void ZenginMetinKutusu::TextAyarla(const QString &metin)
{
    // Read first, because refilling removes the text that carries the format and moves the caret.
    const QTextCharFormat biçim = textCursor().charFormat();
    // Splitting is the last change to the string, so the recorded positions are those of the text
    // inserted.
    const QString konan = Bölünmüş(MetinDosyası::SatırSonlarınıBirleştir(metin));
    YenidenDoldur([&](QTextCursor &imleç) {
        // An empty text has no fragment to hold the format, so the block's own character format
        // keeps it.
        imleç.setBlockCharFormat(biçim);
        imleç.insertText(konan, biçim);
    });
    setCurrentCharFormat(biçim);
}

void ZenginMetinKutusu::HtmlAyarla(const QString &html)
{
    bölmeler_.clear();
    YenidenDoldur([&](QTextCursor &imleç) { imleç.insertHtml(html); });
    // What is typed next starts in the box's font, not in a format of the fragment.
    setCurrentCharFormat(QTextCharFormat());
}

void ZenginMetinKutusu::DüzMetinAyarla(const QString &metin)
{
    bölmeler_.clear();
    YenidenDoldur([&](QTextCursor &imleç) {
        // The one block that remains in an emptied document may still hold an earlier format, so
        // it is reset by hand.
        imleç.setBlockCharFormat(QTextCharFormat());
        imleç.insertText(MetinDosyası::SatırSonlarınıBirleştir(metin), QTextCharFormat());
    });
    setCurrentCharFormat(QTextCharFormat());
}

void ZenginMetinKutusu::GeriAlınabilirAyarla(const QString &metin, bool biçimsiz)
{
    // YenidenDoldur cannot be used here, since turning undo off empties the history. The text goes
    // in unsplit, so no breaks are recorded.
    bölmeler_.clear();
    const QTextCharFormat biçim = biçimsiz ? QTextCharFormat() : textCursor().charFormat();
    const int yer = textCursor().position();
    QTextCursor imleç(document());
    imleç.beginEditBlock();
    imleç.select(QTextCursor::Document);
    imleç.removeSelectedText();
    imleç.setBlockCharFormat(biçim);
    imleç.insertText(MetinDosyası::SatırSonlarınıBirleştir(metin), biçim);
    imleç.endEditBlock();
    QTextCursor son(document());
    // characterCount includes the final paragraph end, so one less is the place after the last
    // character. A caret that stood at 120 goes to 50 when the new text has 50 characters.
    son.setPosition(qMin(yer, document()->characterCount() - 1));
    setTextCursor(son);
    setCurrentCharFormat(biçim);
}

// Walks blocks and their fragments, works out the font each is drawn in, and joins neighbours of
// equal format into one run.
QByteArray ZenginMetinKutusu::TextRTF() const
{
    RtfBelge belge;
    const QFont kutuYazısı = document()->defaultFont();
    const QColor metinRengi = palette().color(QPalette::Text);
    auto ekle = [&](const QString &metin, const QTextCharFormat &b) {
        const QFont y = EtkinYazı(b, kutuYazısı);
        RtfBiçim biçim;
        biçim.kalın = y.bold();
        biçim.italik = y.italic();
        biçim.altıÇizili = y.underline();
        // The family the system gives for the font ("Sans Serif" is only an
        // alias, which a word processor does not have), and a size that a
        // document is read at: a view's small size prints too small.
        biçim.yazıTipi = QFontInfo(y).family();
        // Sizes below 10 become 12, and 11.5 stays 11.5. A font sized in pixels reports -1 and so
        // becomes 12 too.
        biçim.boyut = y.pointSizeF() >= 10 ? y.pointSizeF() : 12;
        const QBrush fırça = b.foreground();
        // Text in the box's ordinary text colour is written without a colour, so that a dark
        // theme's light text does not end up light on white paper.
        biçim.renkVar = fırça.style() != Qt::NoBrush && fırça.color() != metinRengi;
        if (biçim.renkVar)
            biçim.renk = Renkler::Değer(fırça.color());
        if (!belge.parçalar.empty() && belge.parçalar.back().biçim == biçim)
            belge.parçalar.back().metin += metin;
        else
            belge.parçalar.push_back({metin, biçim});
    };
    for (QTextBlock blok = document()->begin(); blok.isValid(); blok = blok.next()) {
        for (auto i = blok.begin(); !i.atEnd(); ++i)
            ekle(i.fragment().text(), i.fragment().charFormat());
        if (blok.next().isValid()) {
            // A block's length counts its end, so this is the position of the break. A block at 0
            // with 2050 characters has length 2051 and its break at 2050, the number Bölünmüş
            // recorded.
            const qsizetype son = blok.position() + blok.length() - 1;
            const bool boşluk = std::binary_search(bölmeler_.begin(), bölmeler_.end(), son);
            ekle(boşluk ? QStringLiteral(" ") : QStringLiteral("\n"), blok.charFormat());
        }
    }
    return RtfYazıcı::Yaz(belge);
}

int ZenginMetinKutusu::SelStart() const
{
    // The lower end, whichever way the selection was made; the caret itself may stand at either
    // end.
    return textCursor().selectionStart();
}

int ZenginMetinKutusu::SelLength() const
{
    const QTextCursor imleç = textCursor();
    return imleç.selectionEnd() - imleç.selectionStart();
}

void ZenginMetinKutusu::SeçimiGöster(QTextCursor imleç)
{
    // The cursor is set first, because ensureCursorVisible scrolls to the caret the box has at
    // that moment.
    setTextCursor(imleç);
    ensureCursorVisible();
}

void ZenginMetinKutusu::SelStartAyarla(int başlangıç)
{
    QTextCursor imleç(document());
    // Numbers outside the text are drawn to its nearest end: in a text of 10 characters, -3 gives
    // 0 and 99 gives 10.
    imleç.setPosition(qBound(0, başlangıç, document()->characterCount() - 1));
    SeçimiGöster(imleç);
}

void ZenginMetinKutusu::SelLengthAyarla(int uzunluk)
{
    QTextCursor imleç = textCursor();
    const int baş = imleç.selectionStart();
    // Puts the anchor at the start and then moves the caret alone. With start 5 and length 10 in a
    // text of 12 characters the caret stops at 12, so 7 are selected. A negative length selects
    // nothing.
    imleç.setPosition(baş);
    imleç.setPosition(qBound(baş, baş + qMax(0, uzunluk), document()->characterCount() - 1), QTextCursor::KeepAnchor);
    SeçimiGöster(imleç);
}

QString ZenginMetinKutusu::SelText() const
{
    const QTextCursor imleç = textCursor();
    // Read through Düz and not from the cursor, whose selectedText has U+2029 for line breaks and
    // knows nothing of the split spaces.
    return Düz(imleç.selectionStart(), imleç.selectionEnd() - imleç.selectionStart());
}

// A cursor reports the format of the character before it, which at a selection's start lies
// outside the selection. The fragments are searched for this reason, and the cursor is asked only
// when none holds the position.
QTextCharFormat ZenginMetinKutusu::SeçimBiçimi() const
{
    const QTextCursor imleç = textCursor();
    if (!imleç.hasSelection())
        return imleç.charFormat();
    // The first selected character; a line break has the format before it.
    const int konum = imleç.selectionStart();
    const QTextBlock blok = document()->findBlock(konum);
    for (auto i = blok.begin(); !i.atEnd(); ++i)
        if (i.fragment().contains(konum))
            return i.fragment().charFormat();
    QTextCursor önce(document());
    önce.setPosition(konum);
    return önce.charFormat();
}

quint32 ZenginMetinKutusu::SelColor() const
{
    const QBrush fırça = SeçimBiçimi().foreground();
    // Text without a foreground is drawn in the palette's text colour, so that is the answer for
    // it.
    return Renkler::Değer(fırça.style() == Qt::NoBrush ? palette().color(QPalette::Text) : fırça.color());
}

void ZenginMetinKutusu::SelColorAyarla(quint32 renk)
{
    // Holds the foreground alone, so merging leaves font, weight and the rest as they are.
    QTextCharFormat biçim;
    biçim.setForeground(Renkler::Renk(renk, palette()));
    mergeCurrentCharFormat(biçim);
}

bool ZenginMetinKutusu::SelBold() const
{
    // Text whose format says nothing of weight counts as bold in a box with a bold font.
    return EtkinYazı(SeçimBiçimi(), document()->defaultFont()).bold();
}

void ZenginMetinKutusu::SelBoldAyarla(bool kalın)
{
    QTextCharFormat biçim;
    // Normal is set outright. An empty property would change nothing in a merge, and the box's
    // bold would show through.
    biçim.setFontWeight(kalın ? QFont::Bold : QFont::Normal);
    mergeCurrentCharFormat(biçim);
}

void ZenginMetinKutusu::Boya(const std::vector<std::pair<qsizetype, qsizetype>> &yerler, quint32 renk, bool kalın)
{
    // Leaving here keeps the undo history, which the steps below empty.
    if (yerler.empty())
        return;
    QTextCharFormat biçim;
    biçim.setForeground(Renkler::Renk(renk, palette()));
    biçim.setFontWeight(kalın ? QFont::Bold : QFont::Normal);
    // Painting is no edit the user could undo; one edit block lays the
    // text out once, not once for each range.
    const bool geriAl = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    const int son = document()->characterCount() - 1;
    // A cursor of its own, so the box's caret and selection are not touched.
    QTextCursor imleç(document());
    imleç.beginEditBlock();
    for (const auto &[baş, boy] : yerler) {
        // Both ends are held inside the text: the range 95 with length 10 in 100 characters covers
        // 95 to 100, and one wholly past the end selects nothing.
        imleç.setPosition(qBound(0, int(baş), son));
        imleç.setPosition(qBound(0, int(baş + boy), son), QTextCursor::KeepAnchor);
        imleç.mergeCharFormat(biçim);
    }
    imleç.endEditBlock();
    document()->setUndoRedoEnabled(geriAl);
}

// The new property must reach the box's font, the document's default, existing characters, block
// formats and the caret. Existing characters need it because their own property would win over the
// box's font.
void ZenginMetinKutusu::HepsineUygula(const QTextCharFormat &biçim)
{
    const QFont yazı = EtkinYazı(biçim, font());
    setFont(yazı);
    document()->setDefaultFont(yazı);
    QTextCursor hepsi(document());
    hepsi.select(QTextCursor::Document);
    hepsi.mergeCharFormat(biçim);
    // Line breaks and empty paragraphs have their format on the block, and TextRTF writes breaks
    // with it.
    hepsi.mergeBlockCharFormat(biçim);
    mergeCurrentCharFormat(biçim);
}

void ZenginMetinKutusu::YazıTipiAdıAyarla(const QString &ad)
{
    QTextCharFormat biçim;
    biçim.setFontFamilies(QStringList{ad});
    HepsineUygula(biçim);
}

void ZenginMetinKutusu::YazıBoyutuAyarla(double nokta)
{
    // Written as a negation so that NaN is refused as well. The check comes before any change.
    if (!(nokta > 0))
        throw Hata(HataNumarası::GeçersizÖzellikDeğeri, QStringLiteral("Geçersiz özellik değeri"));
    QTextCharFormat biçim;
    biçim.setFontPointSize(nokta);
    HepsineUygula(biçim);
}

void ZenginMetinKutusu::KalınAyarla(bool açık)
{
    QTextCharFormat biçim;
    biçim.setFontWeight(açık ? QFont::Bold : QFont::Normal);
    HepsineUygula(biçim);
}

void ZenginMetinKutusu::İtalikAyarla(bool açık)
{
    QTextCharFormat biçim;
    biçim.setFontItalic(açık);
    HepsineUygula(biçim);
}

void ZenginMetinKutusu::AltıÇiziliAyarla(bool açık)
{
    QTextCharFormat biçim;
    biçim.setFontUnderline(açık);
    HepsineUygula(biçim);
}

void ZenginMetinKutusu::ZeminRengiAyarla(quint32 renk)
{
    Renkler::ZeminVer(this, renk);
}

void ZenginMetinKutusu::SaltOkunurAyarla(bool açık)
{
    setReadOnly(açık);
    // setReadOnly chooses interaction flags itself, so these must be set after it. Turning
    // read-only off needs no such step.
    if (açık)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ZenginMetinKutusu::LoadFile(const QString &yol)
{
    // Each reader finishes before TextAyarla is entered, so an exception from one leaves the old
    // text in place.
    switch (BelgeOkuyucu::TürüBul(yol)) {
    case BelgeOkuyucu::Tür::Pdf: TextAyarla(BelgeOkuyucu::PdfMetni(MetinDosyası::Baytlar(yol), yol)); return;
    case BelgeOkuyucu::Tür::Html: TextAyarla(BelgeOkuyucu::HtmlMetni(MetinDosyası::Baytlar(yol), yol)); return;
    case BelgeOkuyucu::Tür::Ofis: TextAyarla(BelgeOkuyucu::OfisMetni(yol)); return;
    case BelgeOkuyucu::Tür::MetinYaDaRtf: break;
    }
    const QByteArray veri = MetinDosyası::Baytlar(yol);
    // Rich text is known by the file's content here, not by its name.
    if (!RtfOkuyucu::RtfMi(veri)) {
        const QString metin = MetinDosyası::Çöz(veri);
        TextAyarla(metin);
        return;
    }
    const RtfBelge belge = RtfOkuyucu::Oku(veri);
    // Only after the file has been read whole, as the old text and its breaks must stay together
    // if reading throws. Rich text is not split.
    bölmeler_.clear();
    const QFont kutuYazısı = document()->defaultFont();
    YenidenDoldur([&](QTextCursor &imleç) {
        for (const RtfParça &p : belge.parçalar) {
            const RtfBiçim &b = p.biçim;
            QTextCharFormat biçim;
            biçim.setFontFamilies(QStringList{b.yazıTipi.isEmpty() ? kutuYazısı.family() : b.yazıTipi});
            biçim.setFontPointSize(b.boyut);
            biçim.setFontWeight(b.kalın ? QFont::Bold : QFont::Normal);
            biçim.setFontItalic(b.italik);
            biçim.setFontUnderline(b.altıÇizili);
            // Without a colour of its own the text follows the palette.
            if (b.renkVar)
                biçim.setForeground(Renkler::Renk(b.renk));
            imleç.insertText(p.metin, biçim);
        }
    });
}

void ZenginMetinKutusu::SelPrint(QPrinter &yazıcı) const
{
    // Layout and painting are done on a second document, so the box keeps its own layout for the
    // screen.
    const QTextCursor imleç = textCursor();
    std::unique_ptr<QTextDocument> belge;
    if (imleç.hasSelection()) {
        belge = std::make_unique<QTextDocument>();
        belge->setDefaultFont(document()->defaultFont());
        QTextCursor(belge.get()).insertFragment(imleç.selection());
    } else {
        belge.reset(document()->clone());
        belge->setDefaultFont(document()->defaultFont());
    }
    QPainter boyacı;
    if (!boyacı.begin(&yazıcı))
        throw Hata(482, QStringLiteral("Yazıcı hatası"));
    // Our own pages: the document's own printing would number them. Each
    // page ends after its last whole line, and the next begins with the
    // line that did not fit, so no line is cut by a page edge and none is
    // on two pages (not even hidden, where a PDF's text would keep it).
    belge->documentLayout()->setPaintDevice(&yazıcı);
    const QRectF sayfa = yazıcı.pageRect(QPrinter::DevicePixel);
    belge->setPageSize(sayfa.size());
    std::vector<std::pair<qreal, qreal>> satırlar;   // top and bottom of each line
    for (QTextBlock blok = belge->begin(); blok.isValid(); blok = blok.next()) {
        const QTextLayout *düzen = blok.layout();
        // A line's y counts from its block, so the block's top is added to get a place in the
        // whole document.
        const qreal üst = belge->documentLayout()->blockBoundingRect(blok).top();
        for (int i = 0; düzen && i < düzen->lineCount(); ++i) {
            const QTextLine satır = düzen->lineAt(i);
            satırlar.emplace_back(üst + satır.y(), üst + satır.y() + satır.height());
        }
    }
    size_t sıradaki = 0;
    bool ilk = true;
    // A document without lines still passes once and gives one empty page.
    while (sıradaki < satırlar.size() || ilk) {
        const qreal baş = sıradaki < satırlar.size() ? satırlar[sıradaki].first : 0;
        qreal son = baş + sayfa.height();
        size_t bitiş = sıradaki;
        // On a page 1000 high, lines of 300 end at 300, 600, 900 and 1200: three fit, and the next
        // page starts at 900. The first line is taken whatever its height, or a line taller than
        // the page would keep the loop from moving on.
        while (bitiş < satırlar.size() && (satırlar[bitiş].second <= son || bitiş == sıradaki))
            ++bitiş;
        if (bitiş > sıradaki)
            son = satırlar[bitiş - 1].second;
        // The painter's start has already opened the first page.
        if (!ilk)
            yazıcı.newPage();
        ilk = false;
        boyacı.save();
        boyacı.translate(0, -baş);
        // Half a pixel in from each edge: a line that only touches the
        // page's edge is not drawn on it.
        belge->drawContents(&boyacı, QRectF(0, baş + 0.5, sayfa.width(), qMax<qreal>(son - baş - 1, 0)));
        boyacı.restore();
        sıradaki = bitiş;
    }
    boyacı.end();
}

void ZenginMetinKutusu::focusInEvent(QFocusEvent *olay)
{
    QPlainTextEdit::focusInEvent(olay);
    // An empty std::function throws when called, so each callback is tested first.
    if (OdakAlındı)
        OdakAlındı();
}

void ZenginMetinKutusu::focusOutEvent(QFocusEvent *olay)
{
    QPlainTextEdit::focusOutEvent(olay);
    if (OdakKaybedildi)
        OdakKaybedildi();
}

void ZenginMetinKutusu::mouseReleaseEvent(QMouseEvent *olay)
{
    // The base class goes first, so the callback finds the selection as the release left it.
    QPlainTextEdit::mouseReleaseEvent(olay);
    const int düğme = olay->button() == Qt::LeftButton ? 1 : olay->button() == Qt::RightButton ? 2
                    : olay->button() == Qt::MiddleButton ? 4 : 0;
    if (düğme && FareBırakıldı)
        FareBırakıldı(düğme);
}

QMimeData *ZenginMetinKutusu::createMimeDataFromSelection() const
{
    auto *veri = new QMimeData;
    // SelText gives the spaces back where a long paragraph was split. The caller takes ownership
    // of the object.
    veri->setText(SelText());
    return veri;
}
