/*
 * Asks for one existing file, through an installed answering function if there is one, else
 * through a modal QFileDialog.
 */
#include "startup/DosyaİletişimKutusu.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
DosyaİletişimKutusu::Yanıtlayıcı &Yanıtlayan()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static DosyaİletişimKutusu::Yanıtlayıcı y;
    return y;
}
} // namespace

void DosyaİletişimKutusu::YanıtlayıcıKur(Yanıtlayıcı yanıtlayıcı)
{
    Yanıtlayan() = std::move(yanıtlayıcı);
}

QString DosyaİletişimKutusu::AçılacakDosya(const İstek &istek)
{
    if (Yanıtlayan())
        return Yanıtlayan()(istek);
    QFileDialog iletişim(istek.sahip, istek.başlık);
    iletişim.setAcceptMode(QFileDialog::AcceptOpen);
    iletişim.setFileMode(QFileDialog::ExistingFile);
    iletişim.setNameFilters(istek.süzgeçler);
    // first() needs a non-empty list.
    if (!istek.süzgeçler.isEmpty())
        iletişim.selectNameFilter(istek.süzgeçler.first());
    const QFileInfo başlangıç(istek.başlangıç);
    if (!istek.başlangıç.isEmpty()) {
        if (başlangıç.isDir()) {
            iletişim.setDirectory(başlangıç.absoluteFilePath());
        } else {
            // A path that is no existing folder is split: "/a/b.mde" opens "/a" with "b.mde"
            // selected.
            iletişim.setDirectory(başlangıç.absolutePath());
            iletişim.selectFile(başlangıç.fileName());
        }
    }
    if (iletişim.exec() != QDialog::Accepted || iletişim.selectedFiles().isEmpty())
        return {};
    return iletişim.selectedFiles().first();
}
