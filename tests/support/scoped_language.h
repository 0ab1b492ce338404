// Speaks a language for the life of the object and puts back the one spoken
// before.
#pragma once

#include "language.h"

class TScopedLanguage {
public:
    explicit TScopedLanguage(TLanguage language) : Saved(CurrentLanguage()) {
        UseLanguage(language);
    }
    ~TScopedLanguage() { UseLanguage(Saved); }
    TScopedLanguage(const TScopedLanguage&) = delete;
    TScopedLanguage& operator=(const TScopedLanguage&) = delete;

private:
    TLanguage Saved;
};
