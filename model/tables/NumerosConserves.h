#pragma once
// Article numbers that a table keeps beside its articles (its principal,
// default or built-in articles). They are part of the table's state: 0 when
// the table is created and after Vider, and a transaction cancelled on the
// table gives back the numbers it found when it began, whether or not the
// table's articles changed in it.

#include "store/xi/Xi.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vsm {

// Base: the generated class of the table; N: how many numbers it keeps.
template <class Base, std::size_t N>
class TXiAvecNumerosConserves : public Base {
public:
    using Base::Base;

    TXi_* DebuterTransaction() override {
        FSauvegardes.push_back(FNumeros);
        return Base::DebuterTransaction();
    }
    void Valider() override {
        Base::Valider();
        if (!FSauvegardes.empty())
            FSauvegardes.pop_back();
    }
    void Annuler() override {
        Base::Annuler();
        if (!FSauvegardes.empty()) {
            FNumeros = FSauvegardes.back();
            FSauvegardes.pop_back();
        }
    }
    void Vider() override {
        Base::Vider();
        FNumeros.fill(0);
    }

protected:
    uint32_t NumeroConserve(std::size_t AIndice) const { return AIndice < N ? FNumeros[AIndice] : 0; }
    void SetNumeroConserve(std::size_t AIndice, uint32_t ANumero) {
        if (AIndice < N)
            FNumeros[AIndice] = ANumero;
    }
    // Whether ANumero (not 0) is one of the kept numbers.
    bool EstNumeroConserve(uint32_t ANumero) const {
        if (ANumero == 0)
            return false;
        for (uint32_t n : FNumeros)
            if (n == ANumero)
                return true;
        return false;
    }

private:
    std::array<uint32_t, N> FNumeros{};
    std::vector<std::array<uint32_t, N>> FSauvegardes;
};

} // namespace vsm
