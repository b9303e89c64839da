#include "model/tables/TableAmb_ContrainteMatiereClasse.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Matiere.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TypeContrainteMatiereClasse Cle(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                TypeIncompatibiliteMatiereClasse AIncompatibilite) {
    TypeContrainteMatiereClasse c;
    c.NumeroClasse = AClasse;
    c.NumeroMatiere1 = AMatiere1;
    c.NumeroMatiere2 = AMatiere2;
    c.Incompatibilite = AIncompatibilite;
    return c;
}

} // namespace

// --- Base: lookups

void TXiContrainteMatiereClasse_Base::GetNumerosParNumeroClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) {
    TypeContrainteMatiereClasse cle;
    cle.NumeroClasse = ANumeroClasse;
    ANumeros = FIndexClasseMatiere2Incompatibilite->ChercherNumeros(cle, 1);
}

void TXiContrainteMatiereClasse_Base::GetNumerosParNumeroMatiere1(uint32_t ANumeroMatiere,
                                                                  TCardinalDynArray& ANumeros) {
    TypeContrainteMatiereClasse cle;
    cle.NumeroMatiere1 = ANumeroMatiere;
    ANumeros = FIndexMatieresClasse->ChercherNumeros(cle, 1);
}

void TXiContrainteMatiereClasse_Base::GetNumerosParNumeroMatiere2(uint32_t ANumeroMatiere,
                                                                  TCardinalDynArray& ANumeros) {
    TypeContrainteMatiereClasse cle;
    cle.NumeroMatiere2 = ANumeroMatiere;
    ANumeros = FIndexMatiere2->ChercherNumeros(cle, 1);
}

bool TXiContrainteMatiereClasse_Base::Chercher(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                               TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t& ANumero) {
    ANumero =
        FIndexClasseMatieresIncompatibilite->ChercherPremier(Cle(AClasse, AMatiere1, AMatiere2, AIncompatibilite));
    return ANumero != 0;
}

bool TXiContrainteMatiereClasse_Base::Existe(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                             TypeIncompatibiliteMatiereClasse AIncompatibilite) {
    uint32_t numero = 0;
    return Chercher(AClasse, AMatiere1, AMatiere2, AIncompatibilite, numero);
}

bool TXiContrainteMatiereClasse_Base::ChercherSymetrique(const TypeContrainteMatiereClasse& ARecord,
                                                         uint32_t& ANumero) {
    ANumero = 0;
    if (ARecord.NumeroMatiere1 == ARecord.NumeroMatiere2 || IncompatibilitesOrdonnees.Contient(ARecord.Incompatibilite))
        return false;
    return Chercher(ARecord.NumeroClasse, ARecord.NumeroMatiere2, ARecord.NumeroMatiere1, ARecord.Incompatibilite,
                    ANumero);
}

// --- Table

void TXiContrainteMatiereClasse::InitialiserArticleVide(TypeContrainteMatiereClasse& AArticle) {
    TXiContrainteMatiereClasse_Base::InitialiserArticleVide(AArticle);
    AArticle.Incompatibilite = TypeIncompatibiliteMatiereClasse::Rien;
    AArticle.GenreSuccessionImposee = gsiAucune;
}

void TXiContrainteMatiereClasse::DeclarerValeursInterdites() {
    TXiContrainteMatiereClasse_Base::DeclarerValeursInterdites();
    DeclarerValeurInterdite(QStringLiteral("NumeroClasse"), XiClasse()->NumeroClasseVide());
    const uint32_t matiere = XiMatiere()->GetNumeroMatiereParDefaut();
    DeclarerValeurInterdite(QStringLiteral("NumeroMatiere1"), matiere);
    DeclarerValeurInterdite(QStringLiteral("NumeroMatiere2"), matiere);
}

void TXiContrainteMatiereClasse::GetNumerosParMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) {
    TCardinalDynArray comme1, comme2;
    GetNumerosParNumeroMatiere1(ANumeroMatiere, comme1);
    GetNumerosParNumeroMatiere2(ANumeroMatiere, comme2);
    std::vector<uint32_t> numeros(comme1.begin(), comme1.end());
    numeros.insert(numeros.end(), comme2.begin(), comme2.end());
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

} // namespace vsm
