/*
 * Asks for a path through Qt's file dialog or, when an answerer is installed, takes its reply
 * without making a dialog. Saving and opening share one route: the kaydet flag in the request
 * picks the mode.
 */
#include "ui/DosyaIletisimKutusu.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
DosyaIletisimKutusu::Yanitlayici &Yanitlayan()
{
    static DosyaIletisimKutusu::Yanitlayici y;
    return y;
}
} // namespace

void DosyaIletisimKutusu::YanitlayiciKur(Yanitlayici yanitlayici)
{
    Yanitlayan() = std::move(yanitlayici);
}

namespace {
// "CSV (*.csv)" -> "csv"
QString SuzgecinUzantisi(const QString &suzgec)
{
    // Only the first pattern counts, up to the first character that is no letter or digit: "Resim
    // (*.png *.jpg)" gives "png", and "*.*" gives an empty suffix.
    const qsizetype yildiz = suzgec.indexOf(QStringLiteral("*."));
    if (yildiz < 0)
        return {};
    qsizetype son = yildiz + 2;
    while (son < suzgec.size() && suzgec[son].isLetterOrNumber())
        ++son;
    return suzgec.mid(yildiz + 2, son - yildiz - 2);
}
} // namespace

QString DosyaIletisimKutusu::KaydedilecekDosya(Istek istek)
{
    // The request came by value, so the caller's own copy keeps its flag.
    istek.kaydet = true;
    return AcilacakDosya(istek);
}

QString DosyaIletisimKutusu::AcilacakDosya(const Istek &istek)
{
    if (Yanitlayan())
        return Yanitlayan()(istek);
    QFileDialog iletisim(istek.sahip, istek.baslik);
    iletisim.setAcceptMode(istek.kaydet ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    iletisim.setFileMode(istek.kaydet ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    iletisim.setNameFilters(istek.suzgecler);
    if (!istek.suzgecler.isEmpty())
        iletisim.selectNameFilter(istek.suzgecler.first());
    if (istek.kaydet) {
        iletisim.setDefaultSuffix(SuzgecinUzantisi(istek.suzgecler.value(0)));
        // The default suffix has to follow the filter, or a name typed after switching filters
        // would get the first one's extension.
        QObject::connect(&iletisim, &QFileDialog::filterSelected, &iletisim,
                         [&iletisim](const QString &suzgec) { iletisim.setDefaultSuffix(SuzgecinUzantisi(suzgec)); });
    }
    const QFileInfo baslangic(istek.baslangic);
    if (!istek.baslangic.isEmpty()) {
        // A path that does not exist is no folder either, so it is taken as a file name to
        // preselect in its parent folder.
        if (baslangic.isDir()) {
            iletisim.setDirectory(baslangic.absoluteFilePath());
        } else {
            iletisim.setDirectory(baslangic.absolutePath());
            iletisim.selectFile(baslangic.fileName());
        }
    }
    if (iletisim.exec() != QDialog::Accepted || iletisim.selectedFiles().isEmpty())
        return {};
    return iletisim.selectedFiles().first();
}
