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
class BaslikBloklari {
public:
    static constexpr size_t Boy = 64;

    // The row at `sıra` of `kimlikler`. `sürüm` must change whenever the
    // numbers do (another filling, a row taken out), so that a block read
    // for earlier numbers is never shown for these. What the store throws
    // goes to the caller, and nothing is kept of it.
    template <typename Dizi>
    std::optional<YazarVeBaslik> Satir(MakaleDeposu &depo, const Dizi &kimlikler, size_t sira, quint64 surum)
    {
        if (sira >= kimlikler.size())
            return std::nullopt;
        const size_t boy = depo.Paylasilan() ? Boy : 1;
        const std::pair<quint64, size_t> blok{surum, sira / boy};
        if (!okunan_ || *okunan_ != blok) {
            okunan_.reset();
            satirlar_.clear();
            const size_t bas = blok.second * boy;
            std::vector<qint64> numaralar;
            for (size_t i = bas; i < std::min(bas + boy, kimlikler.size()); ++i)
                numaralar.push_back(kimlikler[i]);
            satirlar_ = depo.KimliklerinBasliklari(numaralar.data(), numaralar.size());
            okunan_ = blok;
        }
        const size_t i = sira % boy;
        return i < satirlar_.size() ? satirlar_[i] : std::nullopt;
    }

private:
    std::optional<std::pair<quint64, size_t>> okunan_;   // (version, block)
    std::vector<std::optional<YazarVeBaslik>> satirlar_;
};
