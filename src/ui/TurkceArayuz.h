#pragma once

// Turkish for the toolkit too, whatever the session's locale: numbers,
// dates and sizes in its dialogs, and its own texts where a translation
// is installed. Returns whether the translation was found.
bool TurkceArayuzKur();
