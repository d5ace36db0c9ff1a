#pragma once
#include <QFont>
#include <QVariantMap>
#include <QWidget>
#include <functional>

class QLabel;

// The stored settings of a window's controls, by name; names are matched
// without regard to case.
class OzellikCantasi {
public:
    QVariant Oku(const QString &ad, const QVariant &varsayilan) const;
    // A value equal to its default is not stored (and a stored one goes).
    void Yaz(const QString &ad, const QVariant &deger, const QVariant &varsayilan);
    bool VarMi(const QString &ad) const { return degerler_.contains(ad.toLower()); }
    QStringList Adlar() const { return degerler_.keys(); }

private:
    QVariantMap degerler_;   // keys in lower case
};

// A caption that behaves like a web link: a hand pointer, its own size
// around the caption, a click opens Url, and mouse movement over the
// caption (not the margin) is passed on to the holding window.
class WebEtiketi : public QWidget {
    Q_OBJECT
public:
    explicit WebEtiketi(QWidget *ust = nullptr);

    QString Caption() const;
    void CaptionAyarla(const QString &metin);
    bool FontUnderline() const;
    void FontUnderlineAyarla(bool acik);
    quint32 ForeColor() const { return onRenk_; }
    void ForeColorAyarla(quint32 renk);
    QFont Font() const;
    void FontAyarla(const QFont &yazi);
    quint32 PasifRenk() const { return pasifRenk_; }
    void PasifRenkAyarla(quint32 renk) { pasifRenk_ = renk; }
    quint32 AktifRenk() const { return aktifRenk_; }
    void AktifRenkAyarla(quint32 renk);
    QString Url() const { return url_; }
    void UrlAyarla(const QString &adres) { url_ = adres; }
    bool RenkDegistir() const { return renkDegistir_; }
    void RenkDegistirAyarla(bool acik) { renkDegistir_ = acik; }

    // The settings kept with the holding window's definition.
    void OzellikleriOku(const OzellikCantasi &canta);
    void OzellikleriYaz(OzellikCantasi &canta) const;

    QLabel *Etiket = nullptr;

signals:
    // Button and shift state, and the position in the caption's coordinates.
    void MouseMove(int dugme, int shift, double x, double y);

protected:
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void BoyutKurali();
    void Boya(quint32 renk);
    QFont OrtamYazisi() const;
    quint32 onRenk_;
    quint32 pasifRenk_ = 0x404080;
    quint32 aktifRenk_ = 0xFF0000;
    QString url_;
    bool renkDegistir_ = false;
    bool boyutlaniyor_ = false;
};
