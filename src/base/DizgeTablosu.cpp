/*
 * Holds the program's Turkish texts in one table built at compile time and hands them out by name.
 * Dizge finds a text by binary search, which works only while the entries stand in the order of
 * the Dz values; the static_assert stops the build when they do not. Texts come back raw: callers
 * fill the numbered places with QString::arg, split lists at '|' and trim where they need to.
 * SayiMetni stands apart from the table and writes whole numbers the Turkish way, ready to be put
 * into such a text.
 */
#include "base/DizgeTablosu.h"

#include <QLocale>

#include <algorithm>
#include <iterator>

namespace {

// A plain pair of name and pointer, so the whole table can be constexpr and checked by the
// compiler. It owns nothing: the string literals live as long as the program. The check covers
// order only. Two neighbours with the same name pass it, because neither is less than the other,
// and the search then finds the first while the second is never shown. A name with no entry passes
// as well, and shows up only at run time as an empty text.
struct Kayit {
    // The sort key is the enumerator's value, so a new entry goes where its name stands in the Dz
    // enum, not where the alphabet or the subject would put it. Names are matched, never texts:
    // YazarAdiEtiketi and SilYazarAdiEtiketi read alike but for the '&', and changing one leaves
    // the other as it is.
    Dz ad;
    // Must end in a zero, as a literal does, because Dizge passes no length. Some marks in it are
    // for whoever uses the text. %1, %2 and so on are places for QString::arg, and one call fills
    // every copy of a number, so a text naming '%1' twice needs one value. '&' marks the shortcut
    // letter in menus and labels. '|' parts a list, so "Yazar|Başlık|Yayım Yeri|Yayım
    // Tarihi|Metin" splits into five. %p is no place for arg; a Qt progress bar puts its
    // percentage there. A translation or rewording has to keep these marks.
    const char16_t *metin;
};

// Sorted by the names' values; looked up by binary search.
constexpr Kayit Tablo[] = {
    {Dz::ProgramAdi, u"Dervana"},
    {Dz::AsagidakiHataNedeniyleProgram, u"Aşağıdaki hata nedeniyle program devam edemiyor!"},
    {Dz::HataKodu, u"Hata Kodu:"},
    {Dz::HataMesaji, u"Hata Mesajı:"},
    // Ours: the collection is held by a copy that does not answer.
    {Dz::BuKoleksiyonBaskaBir, u"Bu koleksiyon başka bir Dervana tarafından kullanılıyor, ama o program yanıt vermiyor:\n%1\n\nİkinci bir kopya koleksiyonu bozabileceği için program başlamıyor. Diğer kopyayı kapatıp tekrar deneyin."},
    {Dz::VeritabaniDosyanizaUlasilamadigiIcin, u"Veritabanı dosyanıza ulaşılamadığı için program başlayamıyor. Lütfen, kontrol edip tekrar deneyin."},
    // Ours: the missing file named, and the way back when a backup is there.
    {Dz::VeritabaniDosyasiBulunamadiProgram, u"Veritabanı dosyası bulunamadı:\n%1\n\nProgram başlayamıyor. Dosyayı yerine koyup tekrar deneyin."},
    {Dz::VeritabaniDosyasiBulunamadiEn, u"Veritabanı dosyası bulunamadı:\n%1\n\nEn yeni yedek %2 tarihli ve %3 makale içeriyor:\n%4\n\nBu yedek geri yüklensin mi?"},
    {Dz::YedekGeriYuklenemediProgram, u"Yedek geri yüklenemedi:\n%1\n\nProgram başlayamıyor."},
    {Dz::ProgramIcinGerekliBir, u"Program için gerekli bir dosyaya ulaşılamadığı için program başlayamıyor. Lütfen, kontrol edip tekrar deneyin."},
    // Ours: a collection's place that is not safe or cannot be written.
    {Dz::KoleksiyonunKlasoruneBaskaKullanicilar, u"Koleksiyonun klasörüne başka kullanıcılar da yazabiliyor:\n%1\n\nBu güvenli olmadığı için program bu koleksiyonu açmıyor. Klasörün izinlerini düzeltip (örneğin \"chmod go-w\") tekrar deneyin."},
    {Dz::KoleksiyonunBirDosyasiBaska, u"Koleksiyonun bir dosyası başka bir kullanıcıya ait:\n%1\n\nBu güvenli olmadığı için program bu koleksiyonu açmıyor."},
    {Dz::KoleksiyonunBirDosyasiSiradan, u"Koleksiyonun bir dosyası sıradan bir dosya değil (örneğin bir sembolik bağlantı):\n%1\n\nBu güvenli olmadığı için program bu koleksiyonu açmıyor."},
    {Dz::KoleksiyonaYazilamiyorSaltOkunur, u"Koleksiyona yazılamıyor (salt okunur):\n%1\n\nKaydedilen makaleler kaybolacağı için program bu koleksiyonu açmıyor. Yazma iznini verip tekrar deneyin."},
    {Dz::AyarlarinizKaydedilemeyecekKlasoruneYazilamiyor, u"Ayarlarınız kaydedilemeyecek: %1 klasörüne yazılamıyor (HOME tanımlı değil ya da klasör yazılamıyor). Program ayarları kaydetmeden çalışacak."},
    {Dz::PrograminKullanacagiBirKlasor, u"Programın kullanacağı bir klasör başka bir kullanıcıya ait ya da bir sembolik bağlantı:\n%1\n\nBu güvenli olmadığı için program bu klasörü kullanmıyor."},
    {Dz::AyarlarDosyasiYaDa, u"Ayarlar dosyası ya da klasörü başka bir kullanıcıya ait ya da başkaları da yazabiliyor:\n%1\n\nBu güvenli olmadığı için program bu ayarları okumuyor ve yazmıyor; varsayılan ayarlarla çalışıyor."},
    {Dz::KoleksiyonunBirDosyasininBaska, u"Koleksiyonun bir dosyasının başka bir adı da var (sabit bağlantı):\n%1\n\nİki koleksiyon bir dosyayı paylaşırsa makaleler kaybolabileceği için program bu koleksiyonu açmıyor. Koleksiyonun bir kopyası için dosyayı kopyalayın."},
    {Dz::BugununYedegiAlinamadiEski, u"Bugünün yedeği alınamadı:\n%1\n\nEski yedekler duruyor; program bir sonraki başlangıçta yeniden deneyecek."},
    {Dz::KoleksiyonunDiskindeHicYer, u"Koleksiyonun diskinde hiç yer kalmamış:\n%1\n\nKoleksiyon açıldı ve okunabilir; ama diskte yer açılana kadar değişiklikler kaydedilemeyecek."},
    // Ours: what an empty collection's window says.
    {Dz::KoleksiyondaHenuzMakaleYok, u"Koleksiyonda henüz makale yok. Makale eklemek için Makale menüsünden \"Listeye Makale Ekle...\" (Ctrl+E) komutunu, başka bir programın dosyasından makale almak için \"İçe Aktar...\" komutunu seçin."},
    {Dz::Makale, u"&Makale"},
    {Dz::ListeyeMakaleEkleMenusu, u"Listeye Makale &Ekle..."},
    {Dz::SeciliMakaleyiDegistir, u"Seçili Makaleyi &Değiştir"},
    {Dz::ListedenMakaleSilMenusu, u"Listeden Makale &Sil..."},
    {Dz::TumunuSec, u"Tümünü Seç"},
    {Dz::KopyalaMenusu, u"Kopyala"},
    {Dz::Yazdir, u"Yazdır"},
    {Dz::WordeYapistir, u"&Word'e Yapıştır"},
    {Dz::ReferansBilgisiOlustur, u"&Referans Bilgisi Oluştur..."},
    {Dz::YaziTipiAyarlariMenusu, u"&Yazı Tipi Ayarları..."},
    {Dz::IceAktarMenusu, u"İçe &Aktar..."},
    {Dz::DisaAktar, u"Dışa Ak&tar..."},
    {Dz::OkunabilenButunDosyalarMdb, u"Okunabilen Bütün Dosyalar (*.mdb *.mde *.accdb *.csv *.tsv *.bib *.ris)"},
    {Dz::JetVeAccessVeritabanlari, u"Jet ve Access Veritabanları (*.mdb *.mde *.accdb)"},
    {Dz::Yardim, u"Yardım"},
    {Dz::CSVDosyalariCsv, u"CSV Dosyaları (*.csv)"},
    {Dz::BibTeXDosyalariBib, u"BibTeX Dosyaları (*.bib)"},
    {Dz::RISDosyalariRis, u"RIS Dosyaları (*.ris)"},
    {Dz::MakalelerOkunuyor, u"Makaleler okunuyor..."},
    {Dz::Icindekiler, u"İç&indekiler..."},
    {Dz::MakalelerYaziliyor, u"Makaleler yazılıyor..."},
    {Dz::IceAktarmaBitti, u"İçe aktarma bitti.\n\n%1"},
    {Dz::IceAktarilamadiKoleksiyonDegismedi, u"İçe aktarılamadı:\n%1\n\nKoleksiyon değişmedi."},
    {Dz::DisaAktarilamadi, u"Dışa aktarılamadı:\n%1"},
    {Dz::Dizin, u"&Dizin..."},
    {Dz::HatalariBildirinMenusu, u"Hataları &Bildirin..."},
    {Dz::HakkindaMenusu, u"&Hakkında"},
    {Dz::Yazarlar, u"&Yazarlar"},
    {Dz::Toplam, u"Toplam:"},
    {Dz::YazarBul, u"Yazar B&ul"},
    {Dz::Makaleler, u"Ma&kaleler"},
    {Dz::MakaleBul, u"Makale Bu&l"},
    {Dz::MakaleMetniEtiketi, u"Makale Met&ni"},
    {Dz::BulunacakSozcuk, u"Bulunacak Söz&cük"},
    // Ours: what the search may ignore.
    {Dz::TurkceHarfleriAyirma, u"Türkçe &harfleri ayırma"},
    {Dz::Ekleriyle, u"Ekle&riyle"},
    {Dz::Bul, u"&Bul"},
    {Dz::Temizle, u"Temi&zle"},
    {Dz::TumMakalelerdeBul, u"&Tüm Makalelerde Bul"},
    {Dz::CikisEsc, u"Çıkış (Esc)"},
    {Dz::ProgramdanCikmakIstediginizdenEmin, u"Programdan çıkmak istediğinizden emin misiniz?"},
    {Dz::LutfenListedenBirMakale, u"Lütfen listeden bir makale seçiniz!"},
    {Dz::AranacakSozcukEnAz, u"Aranacak sözcük en az iki karakter olmalıdır!"},
    {Dz::AradiginizSozcukMetinIcinde, u"Aradığınız sözcük metin içinde bulunamadı!"},
    {Dz::MakaleBulundu, u"makale bulundu!"},
    {Dz::MakaleBulunamadi, u"makale bulunamadı!"},
    // Ours: a damaged search index is rebuilt from the bodies, not fatal.
    {Dz::AramaDiziniBozukBulundu, u"Arama dizini bozuk bulundu ve makale metinlerinden yeniden kuruldu. Arama sonuçları yeni dizinden alındı."},
    {Dz::BilgisayarinizdaMicrosoftWordKurulu, u"Bilgisayarınızda \"Microsoft Word\" kurulu olmadığı için işlem yapılamıyor!"},
    // Ours: the word processor the settings name cannot be started.
    {Dz::AyarlardaKelimeIslemciOlarak, u"Ayarlarda kelime işlemci olarak verilen \"%1\" komutu bulunamadı ya da pencere açamıyor; işlem yapılamıyor. Ayarlardaki \"Kelime Islemci\" değerini düzeltin ya da silin (LibreOffice Writer kullanılır)."},
    {Dz::AsagidakiHataNedeniyleWord, u"Aşağıdaki hata nedeniyle Word başlatılamadı!"},
    {Dz::YaziTipiAyarlariPencereBasligi, u"Yazı Tipi Ayarları..."},
    {Dz::YaziTipleri, u"Yazı &Tipleri"},
    {Dz::YaziTipiBoyutu, u"Yazı Tipi &Boyutu"},
    {Dz::ZeminRengi, u"Zemin &Rengi"},
    {Dz::EgerTamamDugmesineBasarsaniz, u"Eğer \"Tamam\" düğmesine basarsanız makale metni buradaki gibi görünecektir."},
    {Dz::IlkAyarlar, u"İlk Ayarlar"},
    {Dz::Tamam, u"Tamam"},
    {Dz::Iptal, u"İptal"},
    {Dz::EnKucuk, u"En Küçük"},
    {Dz::Kucuk, u"Küçük"},
    {Dz::Orta, u"Orta"},
    {Dz::Buyuk, u"Büyük"},
    {Dz::EnBuyuk, u"En Büyük"},
    {Dz::Beyaz, u"Beyaz"},
    {Dz::Turuncu, u"Turuncu"},
    {Dz::Turkuaz, u"Turkuaz"},
    {Dz::Yesil, u"Yeşil"},
    {Dz::Sari, u"Sarı"},
    {Dz::Gri, u"Gri"},
    {Dz::ListeyeMakaleEklePencereBasligi, u"Listeye Makale Ekle..."},
    {Dz::MakaleyiDegistir, u"Makaleyi Değiştir..."},
    {Dz::YazarAdiEtiketi, u"Yazar &Adı"},
    {Dz::MakaleBasligiEtiketi, u"Makale &Başlığı"},
    {Dz::YayimYeriEtiketi, u"&Yayım Yeri"},
    {Dz::YayimTarihiEtiketi, u"Yayım &Tarihi"},
    {Dz::MakaleEkle, u"Makale &Ekle"},
    {Dz::Kapat, u"Kapat"},
    {Dz::VazgecDugmesi, u"Vazgeç"},
    {Dz::PanodanYapistir, u"&Panodan Yapıştır"},
    {Dz::DosyadanYukle, u"D&osyadan Yükle"},
    {Dz::YazarAdiBosBirakilamaz, u"Yazar adı, boş bırakılamaz."},
    {Dz::YazarAdiTekSozcuk, u"Yazar adı, tek sözcük olamaz!"},
    {Dz::MakaleBasligiBosBirakilamaz, u"Makale başlığı, boş bırakılamaz."},
    {Dz::YayimYeriBosBirakilamaz, u"Yayım yeri, boş bırakılamaz."},
    {Dz::MakaleMetniBosBirakilamaz, u"Makale metni, boş bırakılamaz."},
    {Dz::Kaydet, u"Kayd&et"},
    // Ours: every kind the body can be loaded from, and each of the new kinds.
    {Dz::OkunabilenButunBelgelerTxt, u"Okunabilen Bütün Belgeler (*.txt *.rtf *.pdf *.html *.htm *.docx *.doc *.odt)"},
    {Dz::MetinDosyalariTxt, u"Metin Dosyaları (*.txt)"},
    {Dz::PDFBelgeleriPdf, u"PDF Belgeleri (*.pdf)"},
    {Dz::WebSayfalariHtmlHtm, u"Web Sayfaları (*.html *.htm)"},
    {Dz::WordVeOpenDocumentBelgeleri, u"Word ve OpenDocument Belgeleri (*.docx *.doc *.odt)"},
    {Dz::ZenginMetinBicimiRtf, u"Zengin Metin Biçimi (*.rtf)"},
    {Dz::DosyaAc, u"Dosya Aç..."},
    // Ours: the design leaves a file that is neither text nor RTF open.
    {Dz::SecilenDosyaOkunabilenBir, u"Seçilen dosya okunabilen bir belge değil (metin, RTF, PDF, web sayfası, Word ya da OpenDocument). Makale metni değiştirilmedi."},
    // Ours: the view cannot hold a body near 2 GB; the limit is told before reading.
    {Dz::SecilenDosyaMakaleMetni, u"Seçilen dosya makale metni için çok büyük: en çok 256 MB olabilir. Makale metni değiştirilmedi."},
    // Ours: office documents are read through LibreOffice.
    {Dz::BuTurBirBelgeyi, u"Bu tür bir belgeyi okumak için LibreOffice gerekiyor, ama bilgisayarda bulunamadı. Makale metni değiştirilmedi."},
    {Dz::LutfenTarihiDogruBicimde, u"Lütfen, tarihi doğru biçimde giriniz. Örneğin, \"Şubat 2003\" veya \"01 Şubat 2003\" gibi… \n"
          u"Eğer girdiğiniz biçimi korumak istiyorsanız lütfen, \"Evet\"i tıklayınız!"},
    {Dz::BelgeLibreOfficeIleMetne, u"Belge LibreOffice ile metne dönüştürülemedi:\n%1\n\nMakale metni değiştirilmedi."},
    // Ours: a document read in a child process, which may be stopped.
    {Dz::Okunuyor, u"'%1' okunuyor..."},
    // Ours: a failed save leaves the article in its window.
    {Dz::MakaleKaydedilemediYazdiklarinizPencerede, u"Makale kaydedilemedi:\n%1\n\nYazdıklarınız pencerede duruyor; sorunu giderip (örneğin diskte yer açıp) yeniden kaydedebilirsiniz."},
    {Dz::MakaleMetniDegistirilmedi, u"Makale metni değiştirilmedi."},
    {Dz::ListedenMakaleSilPencereBasligi, u"Listeden Makale Sil..."},
    {Dz::BelgeOkunuyor, u"Belge Okunuyor"},
    // Ours: a text file whose letters do not tell its code page.
    {Dz::KodSayfasi, u"Kod Sayfası"},
    {Dz::BuMetinDosyasininHangi, u"Bu metin dosyasının hangi kod sayfasıyla yazıldığı harflerinden anlaşılamadı. Aşağıda Türkçe harfleri doğru görünen kod sayfasını seçin; seçiminiz program kapanana kadar bu tür dosyalar için kullanılır."},
    {Dz::SilYazarAdiEtiketi, u"Yazar Adı"},
    {Dz::SilYayimYeriEtiketi, u"Yayım Yeri"},
    {Dz::SilYayimTarihiEtiketi, u"Yayım Tarihi"},
    {Dz::SeciliMakaleyiSil, u"Seçili Makaleyi &Sil"},
    {Dz::LutfenSilmekIstediginizMakaleyi, u"Lütfen, silmek istediğiniz makaleyi listeden seçiniz!"},
    {Dz::ListedeEnAzMakale, u"Listede en az (1) makale kalması gerekiyor!"},
    {Dz::SilmeIslemiGeriAlinamaz, u"Silme işlemi geri alınamaz! Seçtiğiniz makaleyi silmek istediğinizden emin misiniz?"},
    // Ours: what the print queue said.
    {Dz::YazicisiYazdirmaIsiniKabul, u"'%1' yazıcısı yazdırma işini kabul etmedi; hiçbir şey yazdırılmadı.\n\nYazıcının yanıtı: %2"},
    {Dz::YazicisinaGonderilenIsYazdirilamadi, u"'%1' yazıcısına gönderilen iş yazdırılamadı.\n\nYazıcının yanıtı: %2"},
    {Dz::IceAktarmaSecenekleri, u"İçe Aktarma Seçenekleri"},
    {Dz::Dosya, u"Dosya: %1"},
    {Dz::Tablo, u"Tab&lo:"},
    {Dz::YazarSutunu, u"&Yazar sütunu:"},
    {Dz::BaslikSutunu, u"&Başlık sütunu:"},
    {Dz::MetinSutunu, u"&Metin sütunu:"},
    {Dz::YayimYeriSutunu, u"Yayım y&eri sütunu:"},
    {Dz::YayimTarihiSutunu, u"Yayım &tarihi sütunu:"},
    {Dz::Yok, u"(yok)"},
    {Dz::SiniriAsanBaslikYer, u"Sınırı aşan başlık, yer ve tarihleri &keserek al"},
    {Dz::MetniOzetiOlmayanKayitlari, u"Metni (özeti) &olmayan kayıtları da al"},
    {Dz::KitapBildiriGibiMakale, u"Kitap, bildiri gibi makale olmayan kayıtları &da al"},
    {Dz::SaklanacaklariGibiIlkKayitlar, u"Saklanacakları gibi ilk kayıtlar:"},
    {Dz::YazarBaslikYayimYeri, u"Yazar|Başlık|Yayım Yeri|Yayım Tarihi|Metin"},
    {Dz::IceAktarDugmesi, u"İçe &Aktar"},
    {Dz::AktarimVazgecDugmesi, u"&Vazgeç"},
    {Dz::BuSeceneklerleAlinacakKayit, u"Bu seçeneklerle alınacak kayıt yok."},
    {Dz::IlkMakaleGosteriliyor, u"İlk %1 makale gösteriliyor."},
    {Dz::VeKayitDaha, u"… ve %1 kayıt daha: %2."},
    {Dz::BuTablodaSunlarIcin, u"Bu tabloda şunlar için sütun seçin: %1."},
    {Dz::ReferansBilgisiOlusturma, u"Referans Bilgisi Oluşturma..."},
    {Dz::HatalariBildirinPencereBasligi, u"Hataları Bildirin!"},
    {Dz::LutfenProgramdaGordugunuzHatalari, u"Lütfen, programda gördüğünüz hataları aşağıdaki yollardan biri ile bize iletiniz. İlginiz için şimdiden teşekkürler..."},
    {Dz::HatalariBildireceginizAdresler, u"Hataları Bildireceğiniz Adresler"},
    {Dz::HakkindaPencereBasligi, u"Hakkında"},
    {Dz::LutfenDegisiklikYapmakIstediginiz, u"Lütfen, değişiklik yapmak istediğiniz makaleyi listeden seçiniz!"},
    {Dz::Bicim, u"&Biçim:"},
    {Dz::DervanaBicimi, u"Dervana biçimi"},
    {Dz::DigerBicimler, u"Diğer biçimler..."},
    {Dz::MetinIci, u"Metin içi:"},
    {Dz::Dipnot, u"Dipnot:"},
    {Dz::Kaynakca, u"Kaynakça:"},
    {Dz::DergilerinIstedigiAtifBicimleri, u"Dergilerin istediği atıf biçimleri (ISNAD, APA, Chicago...) için pandoc ile citation-style-language-styles ve citation-style-language-locales paketleri gerekir; şimdilik yalnızca Dervana biçimi kullanılabilir.\n\nKurmak için: sudo apt install pandoc citation-style-language-styles citation-style-language-locales"},
    {Dz::BicimindeAtifOlusturulamadi, u"'%1' biçiminde atıf oluşturulamadı:\n%2"},
    {Dz::BicimSecin, u"Biçim Seçin"},
    {Dz::Ara, u"&Ara:"},
    {Dz::KopyalaDugmesi, u"Kop&yala"},
    {Dz::KaynakcaOlusturMenusu, u"&Kaynakça Oluştur..."},
    {Dz::KaynakcaOlusturPencereBasligi, u"Kaynakça Oluştur"},
    {Dz::SeciliYazarinMakaleleri, u"&Seçili yazarın makaleleri"},
    {Dz::AramaSonuclari, u"&Arama sonuçları"},
    {Dz::ButunKoleksiyon, u"Bütün &koleksiyon"},
    {Dz::KaynakcayaGirecekMakaleYok, u"Kaynakçaya girecek makale yok."},
    {Dz::KaynakcaOlusturuluyorMakale, u"Kaynakça oluşturuluyor (%1 makale)..."},
    {Dz::KaynakcaDosyasinaYazildiMakale, u"Kaynakça '%1' dosyasına yazıldı: %2 makale.\n\nKelime işlemcide açılsın mı?"},
    {Dz::KaynakcaYazilamadi, u"Kaynakça yazılamadı:\n%1"},
    {Dz::OpenDocumentMetniOdt, u"OpenDocument Metni (*.odt)"},
    {Dz::WordBelgesiDocx, u"Word Belgesi (*.docx)"},
    {Dz::WebSayfasiHtml, u"Web Sayfası (*.html)"},
    {Dz::DuzMetinTxt, u"Düz Metin (*.txt)"},
    {Dz::SunucuyaBaglanilamadi, u"Sunucuya bağlanılamadı (%1)."},
    {Dz::SunucuPostgreSQLSurumundeDervana, u"Sunucu PostgreSQL %1 sürümünde; Dervana en az PostgreSQL %2 ister."},
    {Dz::BuVeritabanindaDervanaKoleksiyonu, u"Bu veritabanında Dervana koleksiyonu yok. Bir koleksiyonu oraya 'dervana-kur --sunucuya-tasi' taşır."},
    {Dz::BuVeritabanindaBaskaBir, u"Bu veritabanında başka bir programın tabloları var (%1); Dervana onları okumaz."},
    {Dz::KoleksiyonYalnizBosBir, u"Koleksiyon yalnız boş bir veritabanına taşınır; bunda tablolar var (%1)."},
    {Dz::SunucuylaBaglantiKoptuKendiliginden, u"Sunucuyla bağlantı koptu; kendiliğinden yeniden bağlanılacak. Yazdıklarınız pencerede duruyor, kaydedilmedi."},
    {Dz::SunucuylaBaglantiKoptuYeniden, u"sunucuyla bağlantı koptu, yeniden bağlanılıyor"},
    {Dz::SunucuIslemiYapmadi, u"Sunucu işlemi yapmadı: %1"},
    {Dz::BuBaglantiKoleksiyonuYalniz, u"Bu bağlantı koleksiyonu yalnız okuyabilir (sunucudaki rolü okuma rolü)."},
    {Dz::MakaleBaskaKopyadaDegistirildi, u"Bu makale siz düzenlerken başka bir kopyada değiştirildi.\n\nÖbür sürümü görebilir, sizinkini yine de kaydedebilir ya da düzenlemeye dönebilirsiniz."},
    {Dz::MakaleBaskaKopyadaSilindi, u"Bu makale siz düzenlerken başka bir kopyada silindi.\n\nSizinkini yine de kaydedebilir (yeni bir makale olarak) ya da düzenlemeye dönebilirsiniz."},
    {Dz::OburSurumuGoster, u"Öbür Sürümü &Göster"},
    {Dz::YineDeKaydet, u"Yine de &Kaydet"},
    {Dz::DuzenlemeyeDon, u"&Düzenlemeye Dön"},
    {Dz::OburKopyadakiSurumYazar, u"Öbür kopyadaki sürüm:\n\nYazar: %1\nBaşlık: %2\nYayım Yeri: %3\nYayım Tarihi: %4\n\n%5"},
    {Dz::SunucusuParolaIstiyor, u"%1 sunucusu parola istiyor:"},
    {Dz::BuKoleksiyonunBicimiBu, u"Bu koleksiyonun biçimi (%1) bu sürümün bildiğinden yeni; Dervana'yı güncelleyin."},
    {Dz::DosyasiniBaskalariDaOkuyabiliyor, u"'%1' dosyasını başkaları da okuyabiliyor. Sunucu bağlantısı (parolası da olabilir) yalnız sizin okuyabileceğiniz bir dosyada durmalı: chmod 600 '%1'"},
    {Dz::AramaDiziniHazirlaniyorYuzde, u"Arama dizini hazırlanıyor: yüzde %p. Aramalar bu sırada bütün makaleleri okuyor."},
};

// The lookup is a binary search: a name out of order would be lost.
static_assert(std::is_sorted(std::begin(Tablo), std::end(Tablo), [](const Kayit &a, const Kayit &b) { return a.ad < b.ad; }));

} // namespace

// Returns the text with its places still open. Each arg call fills the lowest number left, so for
// "'%1' biçiminde atıf oluşturulamadı:\n%2" the first value is the style and the second the
// reason; swapping the calls swaps them in the message. A name without an entry gives a null
// QString, not an error: a label made from it is blank, and splitting it at '|' gives a list of
// one empty string.
QString Dizge(Dz ad)
{
    // lower_bound stops at the first entry whose name is not less than ad, in about eight
    // comparisons for some two hundred entries. The comparison takes an entry on the left and a
    // bare name on the right, the order in which lower_bound calls it, so no dummy Kayit has to be
    // made for the search. It must sort exactly as the static_assert does; if the two differed,
    // the build would pass and lookups would miss.
    auto it = std::lower_bound(std::begin(Tablo), std::end(Tablo), ad, [](const Kayit &k, Dz a) { return k.ad < a; });
    // Both tests are needed, in this order. A name above the last entry gives the end of the
    // table, which must not be dereferenced. A name that falls in a gap gives the next larger
    // entry: with values 5 and 8 in the table, asking for 7 lands on 8, and without the equality
    // test the user would read some other message. fromUtf16 reads up to the closing zero and
    // copies, so the caller may change its QString freely without touching the table.
    return (it != std::end(Tablo) && it->ad == ad) ? QString::fromUtf16(it->metin) : QString();
}

// Groups the digits in threes with a dot: 999 stays "999", 12345 becomes "12.345" and 1234567
// becomes "1.234.567". The result is for reading only, since QString::toInt follows the C locale
// and rejects the dots. Passed to arg as a finished string, as DurumuYaz does with its group
// count, it goes into the message unchanged, whereas arg given the bare number would write a plain
// %1 without grouping.
QString SayiMetni(qint64 sayi)
{
    // The locale is named outright, so numbers match the Turkish texts around them even on a
    // system set to another language. Being static, it is built on the first call and shared by
    // later ones; C++ guarantees that this happens once even if two threads arrive together, and
    // const keeps it the same for all of them afterwards.
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    return turkce.toString(sayi);
}
