#pragma once
// The levels of the common base of knowledge and competences. The built-in
// levels are known by their codes "P1" to "P5" and "PP" (the table keeps no
// number of its own for them); the levels users add get "Palier" and a number.

#include "model/tables/decl/ReferentielCompetences.h"

namespace vsm {

class TXiPalier : public TXiPalier_Base {
public:
    using TXiPalier_Base::TXiPalier_Base;

    // By code, by order (case ignored for codes); 0 when none.
    uint32_t ChercherParCode(const QString& ACode);
    uint32_t ChercherParOrdre(int32_t AOrdre);

    uint32_t NumeroPalierP1();
    uint32_t NumeroPalierP2();
    uint32_t NumeroPalierP3();
    uint32_t NumeroPalierP4();
    uint32_t NumeroPalierP5();
    uint32_t NumeroPalierPP();
    // APalier is a live level and the one coded "P1" ("P2" ...); False for 0.
    bool EstPalierP1(uint32_t APalier);
    bool EstPalierP2(uint32_t APalier);
    bool EstPalierP3(uint32_t APalier);
    bool EstPalierP4(uint32_t APalier);
    bool EstPalierP1P2OuP3(uint32_t APalier);
    bool EstPalierP2P3OuP4(uint32_t APalier);

    // Every level, by order.
    void ListerParOrdre(TCardinalDynArray& ANumeros);
    // "Palier" and the first number from the next ident on that no level has as
    // its code. Nothing is reserved: two calls before a creation agree.
    QString NouveauCode();
    // What the level screens allow: the level exists and was not read from the
    // official framework, or is the "PP" level.
    bool EstPalierModifiable(uint32_t APalier);

    // A live level may be modified; a missing one not.
    bool EstModifiable(uint32_t ANumero) override { return ExisteArticle(ANumero); }

protected:
    TypeModeIndexation DeclIndexIdLPC(const TypePalier& AArticle) override;

private:
    bool EstPalierDeCode(uint32_t APalier, const char16_t* ACode);
};

} // namespace vsm
