#pragma once
#include <QFont>
#include <QVariantMap>
#include <QWidget>
#include <functional>

class QLabel;

// The stored settings of a window's controls, by name; names are matched
// without regard to case.
class ÖzellikÇantası {
public:
    QVariant Oku(const QString &ad, const QVariant &varsayılan) const;
    // A value equal to its default is not stored (and a stored one goes).
    void Yaz(const QString &ad, const QVariant &değer, const QVariant &varsayılan);
    bool VarMı(const QString &ad) const { return değerler_.contains(ad.toLower()); }
    QStringList Adlar() const { return değerler_.keys(); }

private:
    QVariantMap değerler_;   // keys in lower case
};

// A caption that behaves like a web link: a hand pointer, its own size
// around the caption, a click opens Url, and mouse movement over the
// caption (not the margin) is passed on to the holding window.
class WebEtiketi : public QWidget {
public:
    explicit WebEtiketi(QWidget *üst = nullptr);

    QString Caption() const;
    void CaptionAyarla(const QString &metin);
    bool FontUnderline() const;
    void FontUnderlineAyarla(bool açık);
    quint32 ForeColor() const { return önRenk_; }
    void ForeColorAyarla(quint32 renk);
    QFont Font() const;
    void FontAyarla(const QFont &yazı);
    quint32 PasifRenk() const { return pasifRenk_; }
    void PasifRenkAyarla(quint32 renk) { pasifRenk_ = renk; }
    quint32 AktifRenk() const { return aktifRenk_; }
    void AktifRenkAyarla(quint32 renk);
    QString Url() const { return url_; }
    void UrlAyarla(const QString &adres) { url_ = adres; }
    bool RenkDeğiştir() const { return renkDeğiştir_; }
    void RenkDeğiştirAyarla(bool açık) { renkDeğiştir_ = açık; }

    // The settings kept with the holding window's definition.
    void ÖzellikleriOku(const ÖzellikÇantası &çanta);
    void ÖzellikleriYaz(ÖzellikÇantası &çanta) const;

    // Button and shift state, and the position in the caption's coordinates.
    std::function<void(int düğme, int shift, double x, double y)> MouseMove;

    QLabel *Etiket = nullptr;

protected:
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void BoyutKuralı();
    void Boya(quint32 renk);
    QFont OrtamYazısı() const;
    quint32 önRenk_;
    quint32 pasifRenk_ = 0x404080;
    quint32 aktifRenk_ = 0xFF0000;
    QString url_;
    bool renkDeğiştir_ = false;
    bool boyutlanıyor_ = false;
};
