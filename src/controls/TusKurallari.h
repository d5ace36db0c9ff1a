#pragma once
#include <QWidget>
#include <functional>

// One mechanism for the rules that change a typed character before it
// enters a box: one-line boxes, editable combo boxes and the rich-text box.
// Keys and input-method text are both typed; pasted (or dropped) text goes
// through the rule only where the box asks for it.
namespace TusKurallari {
inline constexpr char32_t Yut = 0;       // the rule swallows the character
inline constexpr char32_t Sekme = 9;     // Tab: moves the focus on
inline constexpr char32_t Enter = 13;

// Returns the character to enter, Yut to drop it.
using Kural = std::function<char32_t(char32_t)>;

// A later call replaces the box's rule. `yapıştırılanaDa`: a one-line box
// (or a combo box's) applies the rule to pasted text as well; the rule must
// then give the same for what it already gave (capitals stay capitals).
void Kur(QWidget *kutu, Kural kural, bool yapistirilanaDa = false);

// The program's rules, to be combined in the order a box needs them.
char32_t EnterSekmeOlur(char32_t c);
char32_t KesmeAksanOlur(char32_t c);    // ' becomes ´
char32_t BuyukHarfOlur(char32_t c);     // ı -> I, i -> İ, others to their capital
// Applies the rules in turn; one that swallows ends the chain.
Kural Zincir(std::initializer_list<char32_t (*)(char32_t)> kurallar);
}
