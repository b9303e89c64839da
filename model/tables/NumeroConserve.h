#pragma once
// An article number that a table keeps beside its articles (its default or
// principal article) and that follows the table's transactions: the table
// forwards the start, validation and cancellation of each transaction level,
// and a cancelled level gives back the number it started with.

#include <cstdint>
#include <vector>

namespace vsm {

class TNumeroConserve {
public:
    uint32_t Valeur() const { return FValeur; }
    void Definir(uint32_t AValeur) { FValeur = AValeur; }

    void DebuterTransaction() { FSauvegardes.push_back(FValeur); }
    void Valider() {
        if (!FSauvegardes.empty())
            FSauvegardes.pop_back();
    }
    void Annuler() {
        if (FSauvegardes.empty())
            return;
        FValeur = FSauvegardes.back();
        FSauvegardes.pop_back();
    }

private:
    uint32_t FValeur = 0;
    std::vector<uint32_t> FSauvegardes;
};

} // namespace vsm
