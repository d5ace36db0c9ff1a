/*
 * Turns the store's growing list of changes into undo and redo steps and replays them on the
 * store. A counter marks how much of that list has been dealt with: gathering cuts the part beyond
 * it into one new step, and a replay moves it past its own writes so that they do not become
 * steps. Undo and redo both gather first, then move one step from one stack to the other. The
 * steps are altered as they are replayed, because the record and trash numbers they hold change
 * each time.
 */
#include "mainwindow/GeriAlmaGecmisi.h"

#include "base/DizgeTablosu.h"

#include <algorithm>

// Steps hold numbers that belong to the former store, so both stacks are emptied, and whatever the
// new store has already listed counts as seen.
void GeriAlmaGecmisi::DepoyuAyarla(MakaleDeposu *depo)
{
    depo_ = depo;
    geri_.clear();
    ileri_.clear();
    Gordum();
}

bool GeriAlmaGecmisi::Var() const
{
    return depo_ && depo_->Degisiklikler();
}

void GeriAlmaGecmisi::Gordum()
{
    const auto *d = depo_ ? depo_->Degisiklikler() : nullptr;
    gorulen_ = d ? d->size() : 0;
}

void GeriAlmaGecmisi::Topla()
{
    const auto *d = depo_ ? depo_->Degisiklikler() : nullptr;
    // Nothing new makes no step, so a stored step is never empty and Adi can use front().
    if (!d || d->size() <= gorulen_)
        return;
    // With 3 changes seen and 5 listed, the entries at 3 and 4 become the step. A new change also
    // ends the chance to redo.
    geri_.push_back({std::vector<Degisiklik>(d->begin() + qsizetype(gorulen_), d->end())});
    ileri_.clear();
    gorulen_ = d->size();
}

QString GeriAlmaGecmisi::Adi(const Adim &adim)
{
    const auto &d = adim.degisiklikler;
    if (d.size() != 1) {
        // A merge: each kept record's edit, then its duplicates' deletes.
        const auto duzeltilen = std::count_if(d.begin(), d.end(), [](const Degisiklik &g) { return g.tur == Degisiklik::Tur::Duzeltildi; });
        const bool birlesme = d.front().tur == Degisiklik::Tur::Duzeltildi && std::all_of(d.begin(), d.end(), [](const Degisiklik &g) {
            return g.tur == Degisiklik::Tur::Duzeltildi || g.tur == Degisiklik::Tur::Silindi;
        });
        // One edited record is named by its title; several are given as a count of the groups.
        if (birlesme)
            return duzeltilen == 1 ? Dizge(Dz::GeriAlmaBirlestirme).arg(d.front().baslik)
                                   : Dizge(Dz::GeriAlmaGruplariBirlestirme).arg(SayiMetni(qint64(duzeltilen)));
        const bool eklenen = std::all_of(d.begin(), d.end(), [](const Degisiklik &g) { return g.tur == Degisiklik::Tur::Eklendi; });
        return Dizge(eklenen ? Dz::GeriAlmaIceAktarma : Dz::GeriAlmaCokMakale).arg(SayiMetni(qint64(d.size())));
    }
    Dz ad = Dz::GeriAlmaEklenmesi;
    switch (d.front().tur) {
    case Degisiklik::Tur::Eklendi: ad = Dz::GeriAlmaEklenmesi; break;
    case Degisiklik::Tur::Duzeltildi: ad = Dz::GeriAlmaDuzeltilmesi; break;
    case Degisiklik::Tur::Silindi: ad = Dz::GeriAlmaSilinmesi; break;
    case Degisiklik::Tur::GeriYuklendi: ad = Dz::GeriAlmaGeriYuklenmesi; break;
    }
    return Dizge(ad).arg(d.front().baslik);
}

QString GeriAlmaGecmisi::GeriAlinacak() const
{
    return geri_.empty() ? QString() : Adi(geri_.back());
}

QString GeriAlmaGecmisi::Yinelenecek() const
{
    return ileri_.empty() ? QString() : Adi(ileri_.back());
}

void GeriAlmaGecmisi::Uygula(std::vector<Degisiklik> &d, bool geriye)
{
    using Tur = Degisiklik::Tur;
    // Undone last first, redone first first.
    std::vector<size_t> sira(d.size());
    for (size_t i = 0; i < d.size(); ++i)
        sira[i] = geriye ? d.size() - 1 - i : i;
    // Neighbouring changes of one kind go to the store in one call. Three adds followed by an edit
    // are undone as the edit first, then all three adds together.
    for (size_t bas = 0; bas < sira.size();) {
        const Tur tur = d[sira[bas]].tur;
        size_t son = bas;
        while (son < sira.size() && d[sira[son]].tur == tur)
            ++son;
        if (tur == Tur::Duzeltildi) {
            for (size_t i = bas; i < son; ++i) {
                Degisiklik &g = d[sira[i]];
                // An edit must carry both versions, since neither is checked before use.
                depo_->KimlikleGuncelle(g.kimlik, geriye ? *g.once : *g.sonra);
            }
        } else {
            // An add or a restore is undone into the trash; a delete out of it.
            const bool copa = (tur == Tur::Silindi) != geriye;
            std::vector<qint64> girdi;
            for (size_t i = bas; i < son; ++i)
                girdi.push_back(copa ? d[sira[i]].kimlik : d[sira[i]].copSira);
            const std::vector<qint64> cikti = copa ? depo_->KimlikleriCopeTasi(girdi) : depo_->CoptenGeriAl(girdi);
            // The store must answer with one number per input, in the same order. Each is written
            // back into the step, as the opposite replay looks the record up by it.
            for (size_t i = bas; i < son; ++i)
                (copa ? d[sira[i]].copSira : d[sira[i]].kimlik) = cikti[i - bas];
        }
        bas = son;
    }
    Gordum();   // what this wrote is no step of its own
}

void GeriAlmaGecmisi::GeriAl()
{
    Topla();
    if (geri_.empty())
        return;
    Adim a = std::move(geri_.back());
    geri_.pop_back();
    Uygula(a.degisiklikler, true);
    ileri_.push_back(std::move(a));
}

void GeriAlmaGecmisi::Yinele()
{
    // Gathering first matters here: a change made since the last undo empties ileri_, and there is
    // then nothing to redo.
    Topla();
    if (ileri_.empty())
        return;
    Adim a = std::move(ileri_.back());
    ileri_.pop_back();
    Uygula(a.degisiklikler, false);
    geri_.push_back(std::move(a));
}
