#pragma once
#include "store/MakaleDeposu.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// The titles of a list of row numbers, read as the list shows them. A
// store across a network is asked for a block of a screenful in one query;
// a file answers a row at once, and a search by first letters reads rows
// far apart, so a file is asked row by row.
class BaşlıkBlokları {
public:
    static constexpr size_t Boy = 64;

    // The row at `sıra` of `kimlikler`. `sürüm` must change whenever the
    // numbers do (another filling, a row taken out), so that a block read
    // for earlier numbers is never shown for these. What the store throws
    // goes to the caller, and nothing is kept of it.
    template <typename Dizi>
    std::optional<YazarVeBaşlık> Satır(MakaleDeposu &depo, const Dizi &kimlikler, size_t sıra, quint64 sürüm)
    {
        if (sıra >= kimlikler.size())
            return std::nullopt;
        const size_t boy = depo.Paylaşılan() ? Boy : 1;
        const std::pair<quint64, size_t> blok{sürüm, sıra / boy};
        if (!okunan_ || *okunan_ != blok) {
            okunan_.reset();
            satırlar_.clear();
            const size_t baş = blok.second * boy;
            std::vector<qint64> numaralar;
            for (size_t i = baş; i < std::min(baş + boy, kimlikler.size()); ++i)
                numaralar.push_back(kimlikler[i]);
            satırlar_ = depo.KimliklerinBaşlıkları(numaralar.data(), numaralar.size());
            okunan_ = blok;
        }
        const size_t i = sıra % boy;
        return i < satırlar_.size() ? satırlar_[i] : std::nullopt;
    }

private:
    std::optional<std::pair<quint64, size_t>> okunan_;   // (version, block)
    std::vector<std::optional<YazarVeBaşlık>> satırlar_;
};
