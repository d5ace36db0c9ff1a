#pragma once
#include <QtGlobal>
#include <cstdint>
#include <limits>
#include <vector>

// Row numbers in an order of their own, as many as a collection holds:
// four bytes each while every number fits, eight only once one does not.
class KimlikDizisi {
public:
    void push_back(qint64 kimlik)
    {
        if (genis_.empty() && kimlik >= 0 && kimlik <= qint64(std::numeric_limits<std::uint32_t>::max())) {
            dar_.push_back(std::uint32_t(kimlik));
            return;
        }
        if (genis_.empty()) {
            genis_.assign(dar_.begin(), dar_.end());
            dar_ = {};
        }
        genis_.push_back(kimlik);
    }
    size_t size() const { return genis_.empty() ? dar_.size() : genis_.size(); }
    bool empty() const { return size() == 0; }
    qint64 operator[](size_t i) const { return genis_.empty() ? qint64(dar_[i]) : genis_[i]; }
    void erase(size_t i)
    {
        if (genis_.empty())
            dar_.erase(dar_.begin() + std::ptrdiff_t(i));
        else
            genis_.erase(genis_.begin() + std::ptrdiff_t(i));
    }

    struct Gezgin {
        const KimlikDizisi *dizi;
        size_t i;
        qint64 operator*() const { return (*dizi)[i]; }
        Gezgin &operator++() { ++i; return *this; }
        bool operator==(const Gezgin &) const = default;
    };
    Gezgin begin() const { return {this, 0}; }
    Gezgin end() const { return {this, size()}; }

private:
    std::vector<std::uint32_t> dar_;
    std::vector<qint64> genis_;
};
