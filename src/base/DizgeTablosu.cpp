#include "base/DizgeTablosu.h"

#include <QLocale>

#include <algorithm>
#include <iterator>

namespace {

struct Kayit {
    int numara;
    const char16_t *metin;
};

// Sorted by number; looked up by binary search.
constexpr Kayit Tablo[] = {
    {5, u"Dervana"},
    {10, u"Aşağıdaki hata nedeniyle program devam edemiyor!"},
    {15, u"Hata Kodu:"},
    {20, u"Hata Mesajı:"},
    // Ours: the collection is held by a copy that does not answer.
    {36, u"Bu koleksiyon başka bir Dervana tarafından kullanılıyor, ama o program yanıt vermiyor:\n%1\n\nİkinci bir kopya koleksiyonu bozabileceği için program başlamıyor. Diğer kopyayı kapatıp tekrar deneyin."},
    {40, u"Veritabanı dosyanıza ulaşılamadığı için program başlayamıyor. Lütfen, kontrol edip tekrar deneyin."},
    // Ours: the missing file named, and the way back when a backup is there.
    {41, u"Veritabanı dosyası bulunamadı:\n%1\n\nProgram başlayamıyor. Dosyayı yerine koyup tekrar deneyin."},
    {42, u"Veritabanı dosyası bulunamadı:\n%1\n\nEn yeni yedek %2 tarihli ve %3 makale içeriyor:\n%4\n\nBu yedek geri yüklensin mi?"},
    {43, u"Yedek geri yüklenemedi:\n%1\n\nProgram başlayamıyor."},
    {45, u"Program için gerekli bir dosyaya ulaşılamadığı için program başlayamıyor. Lütfen, kontrol edip tekrar deneyin."},
    // Ours: a collection's place that is not safe or cannot be written.
    {46, u"Koleksiyonun klasörüne başka kullanıcılar da yazabiliyor:\n%1\n\nBu güvenli olmadığı için program bu koleksiyonu açmıyor. Klasörün izinlerini düzeltip (örneğin \"chmod go-w\") tekrar deneyin."},
    {47, u"Koleksiyonun bir dosyası başka bir kullanıcıya ait:\n%1\n\nBu güvenli olmadığı için program bu koleksiyonu açmıyor."},
    {48, u"Koleksiyonun bir dosyası sıradan bir dosya değil (örneğin bir sembolik bağlantı):\n%1\n\nBu güvenli olmadığı için program bu koleksiyonu açmıyor."},
    {49, u"Koleksiyona yazılamıyor (salt okunur):\n%1\n\nKaydedilen makaleler kaybolacağı için program bu koleksiyonu açmıyor. Yazma iznini verip tekrar deneyin."},
    {50, u"Ayarlarınız kaydedilemeyecek: %1 klasörüne yazılamıyor (HOME tanımlı değil ya da klasör yazılamıyor). Program ayarları kaydetmeden çalışacak."},
    {51, u"Programın kullanacağı bir klasör başka bir kullanıcıya ait ya da bir sembolik bağlantı:\n%1\n\nBu güvenli olmadığı için program bu klasörü kullanmıyor."},
    {52, u"Ayarlar dosyası ya da klasörü başka bir kullanıcıya ait ya da başkaları da yazabiliyor:\n%1\n\nBu güvenli olmadığı için program bu ayarları okumuyor ve yazmıyor; varsayılan ayarlarla çalışıyor."},
    {53, u"Koleksiyonun bir dosyasının başka bir adı da var (sabit bağlantı):\n%1\n\nİki koleksiyon bir dosyayı paylaşırsa makaleler kaybolabileceği için program bu koleksiyonu açmıyor. Koleksiyonun bir kopyası için dosyayı kopyalayın."},
    {54, u"Bugünün yedeği alınamadı:\n%1\n\nEski yedekler duruyor; program bir sonraki başlangıçta yeniden deneyecek."},
    {55, u"Koleksiyonun diskinde hiç yer kalmamış:\n%1\n\nKoleksiyon açıldı ve okunabilir; ama diskte yer açılana kadar değişiklikler kaydedilemeyecek."},
    // Ours: what an empty collection's window says.
    {57, u"Koleksiyonda henüz makale yok. Makale eklemek için Makale menüsünden \"Listeye Makale Ekle...\" (Ctrl+E) komutunu, başka bir programın dosyasından makale almak için \"İçe Aktar...\" komutunu seçin."},
    {65, u"&Makale"},
    {70, u"Listeye Makale &Ekle..."},
    {72, u"Seçili Makaleyi &Değiştir"},
    {75, u"Listeden Makale &Sil..."},
    {85, u"Tümünü Seç"},
    {90, u"Kopyala"},
    {95, u"Yazdır"},
    {100, u"&Word'e Yapıştır"},
    {110, u"&Referans Bilgisi Oluştur..."},
    {115, u"&Yazı Tipi Ayarları..."},
    {116, u"İçe &Aktar..."},
    {117, u"Dışa Ak&tar..."},
    {118, u"Okunabilen Bütün Dosyalar (*.mdb *.mde *.accdb *.csv *.tsv *.bib *.ris)"},
    {119, u"Jet ve Access Veritabanları (*.mdb *.mde *.accdb)"},
    {120, u"Yardım"},
    {121, u"CSV Dosyaları (*.csv)"},
    {122, u"BibTeX Dosyaları (*.bib)"},
    {123, u"RIS Dosyaları (*.ris)"},
    {124, u"Makaleler okunuyor..."},
    {125, u"İç&indekiler..."},
    {126, u"Makaleler yazılıyor..."},
    {127, u"İçe aktarma bitti.\n\n%1"},
    {128, u"İçe aktarılamadı:\n%1\n\nKoleksiyon değişmedi."},
    {129, u"Dışa aktarılamadı:\n%1"},
    {130, u"&Dizin..."},
    {135, u"Hataları &Bildirin..."},
    {140, u"&Hakkında"},
    {145, u"&Yazarlar"},
    {150, u"Toplam:"},
    {155, u"Yazar B&ul"},
    {160, u"Ma&kaleler"},
    {165, u"Makale Bu&l"},
    {170, u"Makale Met&ni"},
    {175, u"Bulunacak Söz&cük"},
    // Ours: what the search may ignore.
    {176, u"Türkçe &harfleri ayırma"},
    {177, u"Ekle&riyle"},
    {180, u"&Bul"},
    {185, u"Temi&zle"},
    {190, u"&Tüm Makalelerde Bul"},
    {195, u"Çıkış (Esc)"},
    {200, u"Programdan çıkmak istediğinizden emin misiniz?"},
    {205, u"Lütfen listeden bir makale seçiniz!"},
    {206, u"Aranacak sözcük en az iki karakter olmalıdır!"},
    {210, u"Aradığınız sözcük metin içinde bulunamadı!"},
    {215, u"makale bulundu!"},
    {220, u"makale bulunamadı!"},
    // Ours: a damaged search index is rebuilt from the bodies, not fatal.
    {223, u"Arama dizini bozuk bulundu ve makale metinlerinden yeniden kuruldu. Arama sonuçları yeni dizinden alındı."},
    {230, u"Bilgisayarınızda \"Microsoft Word\" kurulu olmadığı için işlem yapılamıyor!"},
    // Ours: the word processor the settings name cannot be started.
    {231, u"Ayarlarda kelime işlemci olarak verilen \"%1\" komutu bulunamadı ya da pencere açamıyor; işlem yapılamıyor. Ayarlardaki \"Kelime Islemci\" değerini düzeltin ya da silin (LibreOffice Writer kullanılır)."},
    {235, u"Aşağıdaki hata nedeniyle Word başlatılamadı!"},
    {240, u"Yazı Tipi Ayarları..."},
    {245, u"Yazı &Tipleri"},
    {250, u"Yazı Tipi &Boyutu"},
    {255, u"Zemin &Rengi"},
    {260, u"Eğer \"Tamam\" düğmesine basarsanız makale metni buradaki gibi görünecektir."},
    {270, u"İlk Ayarlar"},
    {275, u"Tamam"},
    {280, u"İptal"},
    {285, u"En Küçük"},
    {290, u"Küçük"},
    {295, u"Orta"},
    {300, u"Büyük"},
    {305, u"En Büyük"},
    {310, u"Beyaz"},
    {315, u"Turuncu"},
    {320, u"Turkuaz"},
    {325, u"Yeşil"},
    {330, u"Sarı"},
    {335, u"Gri"},
    {340, u"Listeye Makale Ekle..."},
    {342, u"Makaleyi Değiştir..."},
    {345, u"Yazar &Adı"},
    {350, u"Makale &Başlığı"},
    {355, u"&Yayım Yeri"},
    {360, u"Yayım &Tarihi"},
    {370, u"Makale &Ekle"},
    {375, u"Kapat"},
    {377, u"Vazgeç"},
    {380, u"&Panodan Yapıştır"},
    {385, u"D&osyadan Yükle"},
    {390, u"Yazar adı, boş bırakılamaz."},
    {393, u"Yazar adı, tek sözcük olamaz!"},
    {395, u"Makale başlığı, boş bırakılamaz."},
    {400, u"Yayım yeri, boş bırakılamaz."},
    {405, u"Makale metni, boş bırakılamaz."},
    {410, u"Kayd&et"},
    // Ours: every kind the body can be loaded from, and each of the new kinds.
    {414, u"Okunabilen Bütün Belgeler (*.txt *.rtf *.pdf *.html *.htm *.docx *.doc *.odt)"},
    {415, u"Metin Dosyaları (*.txt)"},
    {416, u"PDF Belgeleri (*.pdf)"},
    {417, u"Web Sayfaları (*.html *.htm)"},
    {418, u"Word ve OpenDocument Belgeleri (*.docx *.doc *.odt)"},
    {420, u"Zengin Metin Biçimi (*.rtf)"},
    {425, u"Dosya Aç..."},
    // Ours: the design leaves a file that is neither text nor RTF open.
    {427, u"Seçilen dosya okunabilen bir belge değil (metin, RTF, PDF, web sayfası, Word ya da OpenDocument). Makale metni değiştirilmedi."},
    // Ours: the view cannot hold a body near 2 GB; the limit is told before reading.
    {428, u"Seçilen dosya makale metni için çok büyük: en çok 256 MB olabilir. Makale metni değiştirilmedi."},
    // Ours: office documents are read through LibreOffice.
    {429, u"Bu tür bir belgeyi okumak için LibreOffice gerekiyor, ama bilgisayarda bulunamadı. Makale metni değiştirilmedi."},
    {430, u"Lütfen, tarihi doğru biçimde giriniz. Örneğin, \"Şubat 2003\" veya \"01 Şubat 2003\" gibi… \n"
          u"Eğer girdiğiniz biçimi korumak istiyorsanız lütfen, \"Evet\"i tıklayınız!"},
    {431, u"Belge LibreOffice ile metne dönüştürülemedi:\n%1\n\nMakale metni değiştirilmedi."},
    // Ours: a document read in a child process, which may be stopped.
    {432, u"'%1' okunuyor..."},
    // Ours: a failed save leaves the article in its window.
    {433, u"Makale kaydedilemedi:\n%1\n\nYazdıklarınız pencerede duruyor; sorunu giderip (örneğin diskte yer açıp) yeniden kaydedebilirsiniz."},
    {434, u"Makale metni değiştirilmedi."},
    {435, u"Listeden Makale Sil..."},
    {436, u"Belge Okunuyor"},
    // Ours: a text file whose letters do not tell its code page.
    {437, u"Kod Sayfası"},
    {438, u"Bu metin dosyasının hangi kod sayfasıyla yazıldığı harflerinden anlaşılamadı. Aşağıda Türkçe harfleri doğru görünen kod sayfasını seçin; seçiminiz program kapanana kadar bu tür dosyalar için kullanılır."},
    {440, u"Yazar Adı"},
    {445, u"Yayım Yeri"},
    {450, u"Yayım Tarihi"},
    {455, u"Seçili Makaleyi &Sil"},
    {460, u"Lütfen, silmek istediğiniz makaleyi listeden seçiniz!"},
    {465, u"Listede en az (1) makale kalması gerekiyor!"},
    {470, u"Silme işlemi geri alınamaz! Seçtiğiniz makaleyi silmek istediğinizden emin misiniz?"},
    // Ours: what the print queue said.
    {476, u"'%1' yazıcısı yazdırma işini kabul etmedi; hiçbir şey yazdırılmadı.\n\nYazıcının yanıtı: %2"},
    {477, u"'%1' yazıcısına gönderilen iş yazdırılamadı.\n\nYazıcının yanıtı: %2"},
    {480, u"İçe Aktarma Seçenekleri"},
    {481, u"Dosya: %1"},
    {482, u"Tab&lo:"},
    {483, u"&Yazar sütunu:"},
    {484, u"&Başlık sütunu:"},
    {485, u"&Metin sütunu:"},
    {486, u"Yayım y&eri sütunu:"},
    {487, u"Yayım &tarihi sütunu:"},
    {488, u"(yok)"},
    {489, u"Sınırı aşan başlık, yer ve tarihleri &keserek al"},
    {490, u"Metni (özeti) &olmayan kayıtları da al"},
    {491, u"Kitap, bildiri gibi makale olmayan kayıtları &da al"},
    {492, u"Saklanacakları gibi ilk kayıtlar:"},
    {493, u"Yazar|Başlık|Yayım Yeri|Yayım Tarihi|Metin"},
    {494, u"İçe &Aktar"},
    {495, u"&Vazgeç"},
    {496, u"Bu seçeneklerle alınacak kayıt yok."},
    {497, u"İlk %1 makale gösteriliyor."},
    {498, u"… ve %1 kayıt daha: %2."},
    {499, u"Bu tabloda şunlar için sütun seçin: %1."},
    {505, u"Referans Bilgisi Oluşturma..."},
    {510, u"Hataları Bildirin!"},
    {515, u"Lütfen, programda gördüğünüz hataları aşağıdaki yollardan biri ile bize iletiniz. İlginiz için şimdiden teşekkürler..."},
    {520, u"Hataları Bildireceğiniz Adresler"},
    {530, u"Hakkında"},
    {550, u"Lütfen, değişiklik yapmak istediğiniz makaleyi listeden seçiniz!"},
    {560, u"&Biçim:"},
    {561, u"Dervana biçimi"},
    {562, u"Diğer biçimler..."},
    {563, u"Metin içi:"},
    {564, u"Dipnot:"},
    {565, u"Kaynakça:"},
    {566, u"Dergilerin istediği atıf biçimleri (ISNAD, APA, Chicago...) için pandoc ile citation-style-language-styles ve citation-style-language-locales paketleri gerekir; şimdilik yalnızca Dervana biçimi kullanılabilir.\n\nKurmak için: sudo apt install pandoc citation-style-language-styles citation-style-language-locales"},
    {567, u"'%1' biçiminde atıf oluşturulamadı:\n%2"},
    {568, u"Biçim Seçin"},
    {569, u"&Ara:"},
    {570, u"Kop&yala"},
    {575, u"&Kaynakça Oluştur..."},
    {576, u"Kaynakça Oluştur"},
    {577, u"&Seçili yazarın makaleleri"},
    {578, u"&Arama sonuçları"},
    {579, u"Bütün &koleksiyon"},
    {580, u"Kaynakçaya girecek makale yok."},
    {581, u"Kaynakça oluşturuluyor (%1 makale)..."},
    {582, u"Kaynakça '%1' dosyasına yazıldı: %2 makale.\n\nKelime işlemcide açılsın mı?"},
    {583, u"Kaynakça yazılamadı:\n%1"},
    {585, u"OpenDocument Metni (*.odt)"},
    {586, u"Word Belgesi (*.docx)"},
    {587, u"Web Sayfası (*.html)"},
    {588, u"Düz Metin (*.txt)"},
    {590, u"Sunucuya bağlanılamadı (%1)."},
    {591, u"Sunucu PostgreSQL %1 sürümünde; Dervana en az PostgreSQL %2 ister."},
    {592, u"Bu veritabanında Dervana koleksiyonu yok. Bir koleksiyonu oraya 'dervana-kur --sunucuya-tasi' taşır."},
    {593, u"Bu veritabanında başka bir programın tabloları var (%1); Dervana onları okumaz."},
    {594, u"Koleksiyon yalnız boş bir veritabanına taşınır; bunda tablolar var (%1)."},
    {595, u"Sunucuyla bağlantı koptu; kendiliğinden yeniden bağlanılacak. Yazdıklarınız pencerede duruyor, kaydedilmedi."},
    {596, u"sunucuyla bağlantı koptu, yeniden bağlanılıyor"},
    {597, u"Sunucu işlemi yapmadı: %1"},
    {598, u"Bu bağlantı koleksiyonu yalnız okuyabilir (sunucudaki rolü okuma rolü)."},
    {599, u"Bu makale siz düzenlerken başka bir kopyada değiştirildi.\n\nÖbür sürümü görebilir, sizinkini yine de kaydedebilir ya da düzenlemeye dönebilirsiniz."},
    {600, u"Bu makale siz düzenlerken başka bir kopyada silindi.\n\nSizinkini yine de kaydedebilir (yeni bir makale olarak) ya da düzenlemeye dönebilirsiniz."},
    {601, u"Öbür Sürümü &Göster"},
    {602, u"Yine de &Kaydet"},
    {603, u"&Düzenlemeye Dön"},
    {604, u"Öbür kopyadaki sürüm:\n\nYazar: %1\nBaşlık: %2\nYayım Yeri: %3\nYayım Tarihi: %4\n\n%5"},
    {605, u"%1 sunucusu parola istiyor:"},
    {606, u"Bu koleksiyonun biçimi (%1) bu sürümün bildiğinden yeni; Dervana'yı güncelleyin."},
    {607, u"'%1' dosyasını başkaları da okuyabiliyor. Sunucu bağlantısı (parolası da olabilir) yalnız sizin okuyabileceğiniz bir dosyada durmalı: chmod 600 '%1'"},
    {608, u"Arama dizini hazırlanıyor: yüzde %p. Aramalar bu sırada bütün makaleleri okuyor."},
};

// The lookup is a binary search: a number out of order would be lost.
static_assert(std::is_sorted(std::begin(Tablo), std::end(Tablo), [](const Kayit &a, const Kayit &b) { return a.numara < b.numara; }));

const Kayit *Bul(int numara)
{
    auto it = std::lower_bound(std::begin(Tablo), std::end(Tablo), numara,
                               [](const Kayit &k, int n) { return k.numara < n; });
    return (it != std::end(Tablo) && it->numara == numara) ? it : nullptr;
}

} // namespace

QString Dizge(int numara)
{
    const Kayit *k = Bul(numara);
    return k ? QString::fromUtf16(k->metin) : QString();
}

bool DizgeVarMi(int numara)
{
    return Bul(numara) != nullptr;
}

QString SayiMetni(qint64 sayi)
{
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    return turkce.toString(sayi);
}
