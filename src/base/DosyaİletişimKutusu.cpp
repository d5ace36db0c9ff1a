/*
 * Turns a request into one path, for opening and for saving alike; saving is the same request with
 * kaydet set. An installed answerer gets the request before a QFileDialog is built, and its result
 * is returned as it is.
 */
#include "base/DosyaİletişimKutusu.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
DosyaİletişimKutusu::Yanıtlayıcı &Yanıtlayan()
{
    // Built on first use, so an answerer can be installed even during static start-up.
    static DosyaİletişimKutusu::Yanıtlayıcı y;
    return y;
}
} // namespace

void DosyaİletişimKutusu::YanıtlayıcıKur(Yanıtlayıcı yanıtlayıcı)
{
    Yanıtlayan() = std::move(yanıtlayıcı);
}

namespace {
// "CSV (*.csv)" -> "csv"
QString SüzgecinUzantısı(const QString &süzgeç)
{
    // Takes letters and digits after the first "*.": "Arşiv (*.tar.gz)" gives "tar", and "(*)"
    // gives an empty suffix.
    const qsizetype yıldız = süzgeç.indexOf(QStringLiteral("*."));
    if (yıldız < 0)
        return {};
    qsizetype son = yıldız + 2;
    while (son < süzgeç.size() && süzgeç[son].isLetterOrNumber())
        ++son;
    return süzgeç.mid(yıldız + 2, son - yıldız - 2);
}
} // namespace

QString DosyaİletişimKutusu::KaydedilecekDosya(İstek istek)
{
    istek.kaydet = true;
    return AçılacakDosya(istek);
}

QString DosyaİletişimKutusu::AçılacakDosya(const İstek &istek)
{
    if (Yanıtlayan())
        return Yanıtlayan()(istek);
    QFileDialog iletişim(istek.sahip, istek.başlık);
    iletişim.setAcceptMode(istek.kaydet ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    iletişim.setFileMode(istek.kaydet ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    iletişim.setNameFilters(istek.süzgeçler);
    if (!istek.süzgeçler.isEmpty())
        iletişim.selectNameFilter(istek.süzgeçler.first());
    if (istek.kaydet) {
        iletişim.setDefaultSuffix(SüzgecinUzantısı(istek.süzgeçler.value(0)));
        // The user may switch filters while the dialog is open, so the suffix has to follow.
        QObject::connect(&iletişim, &QFileDialog::filterSelected, &iletişim,
                         [&iletişim](const QString &süzgeç) { iletişim.setDefaultSuffix(SüzgecinUzantısı(süzgeç)); });
    }
    const QFileInfo başlangıç(istek.başlangıç);
    if (!istek.başlangıç.isEmpty()) {
        // A path that is not a folder need not exist: "/a/b.csv" opens "/a" with "b.csv" filled
        // in.
        if (başlangıç.isDir()) {
            iletişim.setDirectory(başlangıç.absoluteFilePath());
        } else {
            iletişim.setDirectory(başlangıç.absolutePath());
            iletişim.selectFile(başlangıç.fileName());
        }
    }
    if (iletişim.exec() != QDialog::Accepted || iletişim.selectedFiles().isEmpty())
        return {};
    return iletişim.selectedFiles().first();
}
