#pragma once
#include <QString>

// A library loaded the first time one of its functions is wanted, not when
// the program starts: what only some uses need (the server, the printers,
// the stemmer, PDF) then costs no start any time or memory.
class GecikmeliKitaplik {
public:
    // A system library by its soname, or one of our modules by its file
    // name (looked for beside the program, in the build tree, then where
    // the package puts it). A Hata when it cannot be loaded.
    static GecikmeliKitaplik Sistem(const char *soname);
    static GecikmeliKitaplik Modul(const char *dosya);

    // The function of that name; a Hata when the library has none.
    void *Islev(const char *ad) const;
    template <typename T> T Islev(const char *ad) const { return reinterpret_cast<T>(Islev(ad)); }

private:
    GecikmeliKitaplik(void *tanitici, QString ad) : tanitici_(tanitici), ad_(std::move(ad)) {}
    void *tanitici_;
    QString ad_;
};

// A member holding a function of `kitaplık` (a member declared before it)
// under the function's own name and type, taken from the library's header.
#define DERVANA_GECIKMELI_ISLEV(ad) decltype(&::ad) ad = kitaplik.Islev<decltype(&::ad)>(#ad);
