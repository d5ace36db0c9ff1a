// The PDF reader as a module of its own, loaded only by the process that
// reads a PDF (a child of ours), so that poppler and what it pulls in cost
// no start anything.
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <cstddef>
#include <memory>

extern "C" {

// Hands each page's text (UTF-8, in reading order, one line break a line,
// as pdftotext gives it) to `sayfa`. 0: read; 1: not a document it can
// read; 2: locked with a password.
__attribute__((visibility("default"))) int dervana_pdf_metni(const char *veri, int uzunluk,
                                                             void (*sayfa)(void *baglam, const char *utf8, size_t n),
                                                             void *baglam)
{
    std::unique_ptr<poppler::document> belge(poppler::document::load_from_raw_data(veri, uzunluk));
    if (!belge)
        return 1;
    if (belge->is_locked())
        return 2;
    for (int i = 0; i < belge->pages(); ++i) {
        std::unique_ptr<poppler::page> p(belge->create_page(i));
        if (!p)
            continue;
        const poppler::byte_array utf8 = p->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout).to_utf8();
        sayfa(baglam, utf8.data(), utf8.size());
    }
    return 0;
}

}
