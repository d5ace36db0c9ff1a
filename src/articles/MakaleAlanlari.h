#pragma once
#include "store/Makale.h"

#include <QDialog>
#include <array>
#include <functional>

class MakaleDeposu;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ZenginMetinKutusu;

// The controls of MakaleAlanlari, by the design's names; tests reach them through AlanDenetimleri().
struct MakaleAlanlariDenetimleri {
    std::array<QLabel *, 5> Etiket{};
    QComboBox *YazarAdiListesi = nullptr;
    QLineEdit *MakaleBasligiKutusu = nullptr;
    QLineEdit *YayimYeriKutusu = nullptr;
    QLineEdit *YayimTarihiKutusu = nullptr;
    ZenginMetinKutusu *MakaleMetniKutusu = nullptr;
    QPushButton *KunyeDugmesi = nullptr;
};

// What the add and the edit windows share: the five fields of an article
// with their labels, their key, leave and date rules, the save checks,
// loading the body from a file and pasting it.
class MakaleAlanlari : public QDialog, protected MakaleAlanlariDenetimleri {
    Q_OBJECT
public:
    // Without a store (null) the window edits, and saves nothing.
    MakaleAlanlari(MakaleDeposu *depo, QWidget *ust, double istemciGenisligi, double istemciYuksekligi);
    // The controls, for tests.
    const MakaleAlanlariDenetimleri &AlanDenetimleri() const { return *this; }
    ~MakaleAlanlari() override;

    // Runs the save checks in order; the first that fails is told and
    // gets the focus.
    bool KayitDenetimleri();
    // False only when the user answered No to an unrecognised date.
    bool TarihDenetimi();
    Makale Girilen() const;
    void AlanlariBosalt();

signals:
    // An article was stored with this author and title.
    void Kaydedildi(const QString &yazar, const QString &baslik);

protected:
    // Captions, Turkish character set and the author list.
    void AlanlariYukle();
    void DosyadanYukle(bool olaylariIsle);
    void PanodanYapistir();
    // Runs the store's save; a store that fails (a full disk, a file that
    // cannot be written) is told, and the window keeps what was typed so
    // that it can be saved again. True when it was stored.
    bool KaydetVeyaBildir(const std::function<void()> &kaydet);
    // A button of the window at its design place; none is a default button.
    QPushButton *Dugme(const char *ad, double sol, double ust, double genislik);
    // The button that leaves the date field without its check.
    virtual QPushButton *IptalDugmesi() const = 0;
    // True while a refused date keeps the focus in its field; the click
    // that tried to leave it has no effect.
    bool TarihReddedildi() const { return tarihReddedildi_; }
    // What a click on the button does first, for every way of pressing it
    // (an access key leaves the focus where it was): the field in use is
    // left for the button, so its leave rule and the date check run. False
    // when the date was refused and the press must have no effect.
    bool AlandanDugmeye(QPushButton *dugme);

    MakaleDeposu *depo_;
    // An article that came without a body (from a bibliography) may stay so.
    bool metinsizOlabilir_ = false;
    // The stored author of the article edited: a one-word or corporate name
    // that came with an import stays as it is.
    QString kaydedilenYazar_;
    // The rest of the record (its JSON), and whether the author field names
    // a body: the record window's, kept until the save.
    QString ayrintilar_;
    bool kurum_ = false;
    // The author field as shown, and whether it names a body.
    void YazariGoster(const QString &yazarAdi);
    void KunyeyiAc();

private:
    void Ayrildi(QWidget *alan);
    friend class AlanSuzgeci;
    QObject *suzgec_ = nullptr;
    bool tarihReddedildi_ = false;
};
